#!/usr/bin/env bash
# Keeps the floors of the program, read from the includes of its own code (tests are
# free): the frame (app/) may include anything and nothing includes the frame; a
# subsystem's window includes no other subsystem's window header, except the games'
# windows on the shared table window and the backgammon board on the card window; the
# shared widgets include no window; the plain units (core/ and every subsystem's own
# folder) include neither windows nor widgets, and core/ has no windows at all. Prints
# every include that breaks them and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
subsystems=(lobby chat tables cards tiles backgammon moderation)
status=0
fail() { echo "floors: $1: includes $2 ($3)"; status=1; }
allowed_across() { # $1 the including subsystem, $2 the included one
    [ "$1" = "$2" ] && return 0
    case "$1:$2" in
        cards:tables | tiles:tables | backgammon:tables | backgammon:cards) return 0 ;;
    esac
    return 1
}
if [ -d core/ui ]; then
    echo "floors: core/ui: the frame lives in app/, and core/ holds only plain units"
    status=1
fi
while IFS= read -r file; do
    dir=${file%%/*}
    while IFS= read -r inc; do
        case "$file" in
            app/*) ;; # the frame composes the program and may include any window
            */ui/*)
                if [[ "$inc" == app/* ]]; then
                    fail "$file" "$inc" "the frame"
                elif [[ "$inc" == */ui/* ]] && ! allowed_across "$dir" "${inc%%/*}"; then
                    fail "$file" "$inc" "another subsystem's window"
                fi ;;
            widgets/*)
                [[ "$inc" != app/* ]] || fail "$file" "$inc" "the frame, from the widgets"
                [[ "$inc" != */ui/* ]] || fail "$file" "$inc" "a window, from the widgets" ;;
            *)
                [[ "$inc" != app/* ]] || fail "$file" "$inc" "the frame, from a plain unit"
                [[ "$inc" != */ui/* ]] || fail "$file" "$inc" "a window, from a plain unit"
                [[ "$inc" != widgets/* ]] || fail "$file" "$inc" "a widget, from a plain unit" ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find app core widgets "${subsystems[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
