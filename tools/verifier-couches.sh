#!/bin/sh
# Checks the layering of the source tree (default: src/ beside this script):
#  - core code never includes anything from app/: the core library must build and be tested
#    without the main window;
#  - only the window files (feuille.cpp, feuille_*.cpp) include the window's header
#    app/feuille.h or its form's header ui_feuillemain.h;
#  - a room's part (feuille_*.h) includes no other room's part: the rooms reach one another
#    only through what the window wires between them (and, as any file but the window's,
#    never app/feuille.h).
# Window-side files are those of src/app and those named feuille.* or feuille_*.* in the
# subsystem folders; every other file is core, and the sources each folder gives to orvik_core
# must be core files;
#  - the core library never sees a widget: no source it builds, nor any header of src/ they
#    include (followed from include to include), includes a Qt Widgets header or a form.
# Prints every breach and exits 1, or prints a summary and exits 0.
set -u
src=${1:-$(dirname "$0")/../src}
src=${src%/}
[ -d "$src" ] || { echo "layers: no source folder at $src" >&2; exit 2; }
cd "$src" || exit 2

fenetre() {  # window-side file?
    case "$1" in
        app/*) return 0 ;;
        */feuille.*|*/feuille_*) return 0 ;;
        *) return 1 ;;
    esac
}

breches=0
fichiers=0
for f in $(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort); do
    fichiers=$((fichiers + 1))
    nom=$(basename "$f")
    if ! fenetre "$f"; then
        for ligne in $(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/' "$f" | cut -d: -f1); do
            inclus=$(sed -n "${ligne}p" "$f" | sed 's/.*"\(.*\)".*/\1/')
            echo "layers: $src/$f:$ligne: core file includes \"$inclus\"; core code must not depend on src/app (move what it needs into a core folder)"
            breches=$((breches + 1))
        done
    fi
    case "$nom" in
        feuille_*.h)
            for ligne in $(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/feuille_[^"/]*\.h"' "$f" | cut -d: -f1); do
                inclus=$(sed -n "${ligne}p" "$f" | sed 's/.*"\(.*\)".*/\1/')
                [ "$(dirname "$inclus")" = "$(dirname "$f")" ] && continue
                echo "layers: $src/$f:$ligne: a room's part includes \"$inclus\", another room's part; the rooms reach one another only through signals or hooks the window connects"
                breches=$((breches + 1))
            done
            ;;
        feuille.cpp|feuille_*.cpp) continue ;;
    esac
    for ligne in $(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(app/feuille\.h\|ui_feuillemain\.h\)"' "$f" | cut -d: -f1); do
        inclus=$(sed -n "${ligne}p" "$f" | sed 's/.*"\(.*\)".*/\1/')
        echo "layers: $src/$f:$ligne: includes \"$inclus\"; only the window files (feuille.cpp, feuille_*.cpp) may include app/feuille.h or ui_feuillemain.h"
        breches=$((breches + 1))
    done
done

# What each folder gives to the core library, from its target_sources(orvik_core ...) block.
for liste in */CMakeLists.txt; do
    dossier=$(dirname "$liste")
    for source in $(tr '\n' ' ' < "$liste" | grep -o 'target_sources(orvik_core[^)]*)' | tr ' ()' '\n\n\n' \
                    | grep '\.cpp$'); do
        if fenetre "$dossier/$source"; then
            echo "layers: $src/$liste: $source is a window file but goes to orvik_core; window files go to orvik_gui"
            breches=$((breches + 1))
        fi
    done
done

# The core library's sources, then every header of src/ they reach through quoted includes.
coeur=$(for liste in */CMakeLists.txt; do
    dossier=$(dirname "$liste")
    tr '\n' ' ' < "$liste" | grep -o 'target_sources(orvik_core[^)]*)' | tr ' ()' '\n\n\n' \
        | grep '\.\(cpp\|h\)$' | sed "s|^|$dossier/|"
done | sort -u)
vus=""
while [ -n "$coeur" ]; do
    vus=$(printf '%s\n%s\n' "$vus" "$coeur" | grep -v '^$' | sort -u)
    suivants=""
    for f in $coeur; do
        [ -f "$f" ] || continue
        for inclus in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f"); do
            for candidat in "$inclus" "$(dirname "$f")/$inclus"; do
                [ -f "$candidat" ] && suivants="$suivants $candidat"
            done
        done
    done
    coeur=$(for f in $suivants; do printf '%s\n' "${f#./}"; done | sort -u | while read -r f; do
        printf '%s\n' "$vus" | grep -qx "$f" || printf '%s\n' "$f"
    done)
done
widgets=$(ls -d /usr/include/*/qt5/QtWidgets /usr/include/qt5/QtWidgets 2>/dev/null | head -n 1)
if [ -z "$widgets" ]; then
    echo "layers: no Qt Widgets headers found on this machine to check the core library against" >&2
    exit 2
fi
for f in $vus; do
    [ -f "$f" ] || continue
    for ligne in $(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$f" | cut -d: -f1); do
        inclus=$(sed -n "${ligne}p" "$f" | sed 's/.*[<"]\(.*\)[>"].*/\1/')
        case "$inclus" in
            QtWidgets/*|QtWidgets|ui_*.h) ;;
            Q*) [ -f "$widgets/$inclus" ] || continue ;;
            *) continue ;;
        esac
        echo "layers: $src/$f:$ligne: the core library reaches \"$inclus\", a widget header; widgets belong to the window files (orvik_gui)"
        breches=$((breches + 1))
    done
done

if [ "$breches" -gt 0 ]; then
    echo "layers: $breches breach(es) of the layering" >&2
    exit 1
fi
echo "layers: ok ($fichiers files)"
