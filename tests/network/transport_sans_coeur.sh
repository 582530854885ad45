#!/bin/sh
# The transport library needs nothing of the core library: none of the symbols it leaves
# undefined is one the core defines (no interpreter, no cup state). Arguments: the two archives.
set -u
transport=$1
coeur=$2
dossier=$(mktemp -d) || exit 2
trap 'rm -rf "$dossier"' EXIT
nm --undefined-only "$transport" > "$dossier/u" || exit 2
nm --defined-only "$coeur" > "$dossier/d" || exit 2
awk '{print $NF}' "$dossier/u" | sort -u > "$dossier/indefinis"
awk 'NF == 3 && $2 ~ /^[TWDBRVu]$/ {print $3}' "$dossier/d" | sort -u > "$dossier/definis"
if [ ! -s "$dossier/indefinis" ] || [ ! -s "$dossier/definis" ]; then
    echo "transport: unreadable archives" >&2
    exit 2
fi
comm -12 "$dossier/indefinis" "$dossier/definis" > "$dossier/communs"
if [ -s "$dossier/communs" ]; then
    c++filt < "$dossier/communs" | sed 's/^/transport: needs from the core: /'
    exit 1
fi
echo "transport: needs nothing of the core ($(wc -l < "$dossier/indefinis") undefined symbols, none defined there)"
