#!/usr/bin/env bash
# Fails, listing file:line, on any include that runs against the layer order:
#   base < platform < model < midi < feature engines < app
# Feature engines do not include each other's folders (their views may include controls/),
# and engine files (outside view/) include no view header and no Qt Widgets/Gui header.
set -u
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root" || exit 2

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
folders="base platform model midi edit controls sequencer banks library generators piano ui models app"

declare -A rank=([base]=0 [platform]=1 [model]=2 [midi]=3 [edit]=4 [controls]=4 [sequencer]=4 [banks]=4
            [library]=4 [generators]=4 [piano]=4 [ui]=4 [models]=4 [app]=5)

bad=0
report() {
    echo "$1: $2"
    bad=1
}

for top in $folders; do
    [[ -d "$top" ]] || continue
    while IFS= read -r -d '' file; do
        src_rank=${rank[$top]}
        src_view=0
        [[ "$file" == */view/* ]] && src_view=1
        lineno=0
        while IFS= read -r line; do
            lineno=$((lineno + 1))
            [[ "$line" =~ $include_re ]] || continue
            kind="${BASH_REMATCH[1]}"
            inc="${BASH_REMATCH[2]}"
            why=""
            if [[ "$kind" == "<" ]]; then
                if [[ $src_view == 0 && "$inc" =~ ^(QtWidgets|QtGui)/ ]]; then
                    why="engine file includes $inc"
                fi
            else
                dst="${inc%%/*}"
                [[ "$inc" == */* ]] || dst="$top"
                [[ -n "${rank[$dst]:-}" ]] || continue
                dst_rank=${rank[$dst]}
                if [[ $src_view == 0 && "$inc" == */view/* ]]; then
                    why="engine file includes view header $inc"
                elif [[ $dst_rank -gt $src_rank ]]; then
                    why="$top includes higher layer $inc"
                elif [[ $src_rank == 4 && $dst_rank == 4 && "$dst" != "$top" ]]; then
                    if ! [[ $src_view == 1 && "$dst" == controls ]]; then
                        why="$top includes another feature's $inc"
                    fi
                fi
            fi
            [[ -z "$why" ]] && continue
            report "$file:$lineno" "$why"
        done < "$file"
    done < <(find "$top" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

if [[ $bad != 0 ]]; then
    echo "layer check failed"
    exit 1
fi
echo "layer check passed"
