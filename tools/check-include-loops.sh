#!/usr/bin/env bash
# Fails, naming the modules, on any new include loop among the product sources.
# A module is a header and its sources: X.h, X.cpp and X_Part.cpp (when X.h exists beside it).
# Module A depends on module B when one of A's files includes B's header; a loop is a set of
# modules that reach each other that way (the strongly connected components of that graph).
set -u
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root" || exit 2

folders="base platform model midi edit controls sequencer banks library generators piano ui models app"
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'

declare -A edges=()   # module -> space-separated modules it includes
declare -A known=()   # module -> 1

# Sets mod to the module of file $1.
module_of() {
    local f="${1%.*}" base
    mod="$f"
    [[ "$1" == *.cpp && ! -f "$f.h" ]] || return 0
    base="${f%_*}"
    while [[ "$base" != "$f" ]]; do
        [[ -f "$base.h" ]] && { mod="$base"; return 0; }
        f="$base"
        base="${f%_*}"
    done
}

existing=()
for top in $folders; do [[ -d "$top" ]] && existing+=("$top"); done
while IFS= read -r -d '' file; do
    module_of "$file"
    known[$mod]=1
done < <(find "${existing[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0)

# file:line pairs of every quoted include, in one pass.
while IFS= read -r hit; do
    file="${hit%%:*}"
    line="${hit#*:}"
    [[ "$line" =~ $include_re ]] || continue
    inc="${BASH_REMATCH[1]}"
    [[ "$inc" == */* ]] || inc="${file%/*}/$inc"
    dst="${inc%.*}"
    [[ -n "${known[$dst]:-}" ]] || continue
    module_of "$file"
    [[ "$dst" == "$mod" ]] && continue
    case " ${edges[$mod]:-} " in *" $dst "*) ;; *) edges[$mod]="${edges[$mod]:-} $dst" ;; esac
done < <(grep -rH --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${existing[@]}")

# The one loop left from before this check came: the MIDI layer's, being rebuilt. It may
# shrink or go, not grow, and no other loop may appear.
known_loops=(
    "midi/InstrumentGlobals midi/InstrumentLink midi/InstrumentSysex midi/MIDI_IO midi/MIDI_IO_Core midi/MidiSetup midi/PortWatch midi/ProgramReceive"
)

# True when every module of the loop lies inside one known loop.
known_loop() {
    local known m inside
    for known in "${known_loops[@]}"; do
        inside=1
        for m in "$@"; do
            case " $known " in *" $m "*) ;; *) inside=0; break ;; esac
        done
        (( inside )) && return 0
    done
    return 1
}

# Tarjan's strongly connected components.
declare -A index=() low=() onstack=()
stack=()
next=0
loops=0

visit() {
    local v="$1" w
    index[$v]=$next
    low[$v]=$next
    next=$((next + 1))
    stack+=("$v")
    onstack[$v]=1
    for w in ${edges[$v]:-}; do
        if [[ -z "${index[$w]:-}" ]]; then
            visit "$w"
            (( low[$w] < low[$v] )) && low[$v]=${low[$w]}
        elif [[ -n "${onstack[$w]:-}" ]]; then
            (( index[$w] < low[$v] )) && low[$v]=${index[$w]}
        fi
    done
    if (( low[$v] == index[$v] )); then
        local component=() top
        while :; do
            top="${stack[-1]}"
            unset 'stack[-1]'
            unset "onstack[$top]"
            component+=("$top")
            [[ "$top" == "$v" ]] && break
        done
        if (( ${#component[@]} > 1 )) && ! known_loop "${component[@]}"; then
            loops=$((loops + 1))
            echo "include loop: $(printf '%s\n' "${component[@]}" | sort | tr '\n' ' ')"
        fi
    fi
}

for v in $(printf '%s\n' "${!known[@]}" | sort); do
    [[ -z "${index[$v]:-}" ]] && visit "$v"
done

if (( loops > 0 )); then
    echo "include loop check failed"
    exit 1
fi
echo "include loop check passed"
