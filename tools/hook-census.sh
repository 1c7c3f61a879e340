#!/usr/bin/env bash
# Counts the process-wide connections and state of the editor's sources (tests, benchmarks
# and tools left out). Run from anywhere: tools/hook-census.sh [source root]
#
#   namespace hook slots   std::function variables at namespace scope: "extern std::function"
#                          in headers, plus namespace-scope definitions in sources that no
#                          header declares (file-local slots)
#   static hook members    "static std::function" members of classes
#   hook-struct members    std::function members of the structs reached through a
#                          parameterless accessor returning one instance ("Hooks& hooks();")
#   mutable globals        namespace-scope variables that can be written: module State fields
#                          exposed by reference ("inline T& X = state.X;"), other inline or
#                          extern non-const variables in headers, and non-const static data
#                          members of classes, and the two below
#     singletons           classes handing out their one instance: a static "Instance(...)"
#                          accessor declared in a header (one a class)
#     file-local pointers  pointers kept in a source file between calls: namespace-scope raw,
#                          QPointer and smart pointers, and function-local "static T* x"; a
#                          pointer to the file's own class (or its base) that backs its
#                          Instance() is the singleton's storage and is counted there only
# With -v each counted line is listed.
set -euo pipefail
verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
dirs=()
for d in base platform model midi edit controls sequencer banks library generators piano ui models app; do
    [ -d "$d" ] && dirs+=("$d")
done

show() { # title, lines
    local n
    n=$(printf '%s' "$2" | grep -c . || true)
    printf '%-22s %5d\n' "$1" "$n"
    if [ $verbose = 1 ] && [ "$n" -gt 0 ]; then printf '%s\n' "$2" | sed 's/^/    /'; fi
}

headers=$(find "${dirs[@]}" -name '*.h' | sort)
sources=$(find "${dirs[@]}" -name '*.cpp' | sort)

# Namespace-scope slots: declared extern in a header, or defined at column 0 in a source
# under a plain name (a "Class::Name" definition is a static member, counted below).
ns_extern=$(grep -HnE '^\s*extern\s+std::function<' $headers || true)
ns_local=$(grep -HnE '^(static\s+)?std::function<.*>\s+[A-Za-z_][A-Za-z_0-9]*\s*(=[^;]*)?;' $sources \
    | while IFS= read -r line; do
        name=$(printf '%s' "$line" | sed -E 's/.*>\s+([A-Za-z_][A-Za-z_0-9]*)\s*(=.*)?;.*/\1/')
        grep -qE "extern\s+std::function<.*>\s+$name\s*;" $headers || printf '%s\n' "$line"
      done || true)
show "namespace hook slots" "$(printf '%s\n%s' "$ns_extern" "$ns_local" | grep . || true)"

show "static hook members" "$(grep -HnE '^\s+static\s+(inline\s+)?std::function<' $headers || true)"

# Types handed out by a parameterless accessor returning a reference: "Hooks& hooks();".
singletons=$(grep -hoE '^\s*(static\s+)?[A-Za-z_:]+&\s*[A-Za-z_]+\(\);' $headers \
    | sed -E 's/^\s*(static\s+)?([A-Za-z_:]+)&.*/\2/; s/.*:://' | sort -u | tr '\n' ' ')
hook_members=$(awk -v types="$singletons" '
    BEGIN { n = split(types, t, " "); for (i = 1; i <= n; i++) want[t[i]] = 1 }
    FNR == 1 { depth = 0; top = 0 }
    {
        line = $0
        if (match(line, /^[ \t]*(struct|class)[ \t]+[A-Za-z_][A-Za-z_0-9]*[^;]*$/)) {
            split(substr(line, RSTART), w, /[ \t:{]+/)
            name = (w[1] == "" ? w[3] : w[2])
            pending = name
        }
        opens = gsub(/\{/, "{", line); closes = gsub(/\}/, "}", line)
        if (pending != "" && opens > 0) { top++; stack[top] = pending; sdepth[top] = depth + 1; pending = "" }
        cur = top > 0 ? stack[top] : ""
        if (cur in want && depth + 0 == sdepth[top] - 1 + 1 && $0 ~ /^[ \t]+std::function<[^;]*>[ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*(=[^;]*)?;/)
            print FILENAME ":" FNR ": [" cur "] " $0
        depth += opens - closes
        while (top > 0 && depth < sdepth[top]) top--
    }' $headers || true)
show "hook-struct members" "$hook_members"

state_refs=$(grep -HnE '^\s*inline\s+[^=()]*&\s*[A-Za-z_][A-Za-z_0-9]*\s*=\s*state\.' $headers || true)
other_inline=$(grep -HnE '^\s*inline\s+[A-Za-z_:<>, ]+\s+[A-Za-z_][A-Za-z_0-9]*\s*(=[^;(]*|\{[^;]*\})?;' $headers \
    | grep -vE 'inline\s+(constexpr|const)\b|&' || true)
externs=$(grep -HnE '^\s*extern\s+' $headers | grep -vE 'extern\s+(const|constexpr)\b|std::function<|\(' || true)
static_members=$(grep -HnE '^\s+static\s+(inline\s+)?[A-Za-z_:<>, *]+\s+[A-Za-z_][A-Za-z_0-9]*\s*(=[^;(]*|\{[^;]*\})?;' $headers \
    | grep -vE 'static\s+(inline\s+)?(constexpr|const)\b|std::function<' || true)
variables=$(printf '%s\n%s\n%s\n%s' "$state_refs" "$other_inline" "$externs" "$static_members" | grep . || true)

singleton_lines=$(grep -HnE '^\s+static\s+[A-Za-z_0-9:<>]+\s*[*&]\s*Instance\(' $headers || true)
# Classes with an Instance() accessor, as "file-stem:Class" of the header that declares it.
singleton_classes=$(printf '%s\n' "$singleton_lines" | grep . | sed -E 's#^([^:]*)\.h:[0-9]+:\s+static\s+([A-Za-z_0-9]+).*#\1:\2#' || true)
file_pointers=$( { grep -HnE '^(static\s+)?[A-Za-z_:<>]+\s*\*\s*[A-Za-z_][A-Za-z_0-9]*\s*(=\s*nullptr\s*)?;' $sources
                   grep -HnE '^(static\s+)?(std::unique_ptr|std::shared_ptr|QPointer)<[^;]*>\s+[A-Za-z_][A-Za-z_0-9]*\s*(=[^;]*|\{[^;]*\})?;' $sources
                   grep -HnE '^\s+static\s+[A-Za-z_:<>]+\s*\*\s*[A-Za-z_][A-Za-z_0-9]*\s*(=\s*nullptr\s*)?;' $sources; } \
    | while IFS= read -r line; do
        file=${line%%:*}
        type=$(printf '%s' "$line" | sed -E 's/^[^:]*:[0-9]+:\s*(static\s+)?(QPointer<|std::unique_ptr<|std::shared_ptr<)?([A-Za-z_:]+).*/\3/')
        header=${file%.cpp}.h
        if grep -q "^${file%.cpp}:" <<<"$singleton_classes" \
            && { [ "$type" = "$(basename "${file%.cpp}")" ] || grep -qE "public\s+$type\b" "$header"; }; then
            continue
        fi
        printf '%s\n' "$line"
      done || true)
show "  state and variables" "$variables"
show "  singletons" "$singleton_lines"
show "  file-local pointers" "$file_pointers"
all=$(printf '%s\n%s\n%s' "$variables" "$singleton_lines" "$file_pointers" | grep . || true)
printf '%-22s %5d\n' "mutable globals" "$(printf '%s' "$all" | grep -c . || true)"
