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
# must be core files. Prints every breach and exits 1, or prints a summary and exits 0.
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

if [ "$breches" -gt 0 ]; then
    echo "layers: $breches breach(es) of the layering" >&2
    exit 1
fi
echo "layers: ok ($fichiers files)"
