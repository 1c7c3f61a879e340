#!/usr/bin/env bash
# Counts every mutable process-wide variable of the editor's sources (tests, benchmarks and
# tools left out). Run from anywhere: tools/hook-census.sh [-v] [source root]
#
# A variable is process-wide when one copy lives for the whole run: defined at namespace scope
# (in a named or unnamed namespace, "static" or not, "inline" in a header), a static data
# member of a class, or a function-local "static". It is mutable unless it is const or
# constexpr (a reference is not counted: it names a variable counted where it is defined).
# Each is counted once, however many headers declare it.
#
#   std::function slots    process-wide variables of a std::function type (or an alias of
#                          one), and the std::function members of the objects held by a
#                          process-wide variable, followed through members held by value
#                          (a singleton's services struct, a module's State, GridDrag's
#                          Exchanger); each member is a slot of its own
#   mutable globals        every other mutable process-wide variable: module State objects,
#                          file-scope variables, static members, function-local statics
#                          (a singleton's instance, a window kept in a static QPointer)
# With -v each counted variable is listed with the place it is defined.
set -euo pipefail
verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
dirs=()
for d in base platform model midi edit controls sequencer banks library generators piano ui models app; do
    [ -d "$d" ] && dirs+=("$d")
done

find "${dirs[@]}" \( -name '*.h' -o -name '*.cpp' \) | sort \
    | ctags --output-format=json --c++-kinds=+lx --kinds-C++=cstvlmx --fields=+nKzSetE \
        --extras=-q --language-force=C++ \
        -D "Q_GLOBAL_STATIC(T,N)=static T N;" -D "Q_GLOBAL_STATIC_WITH_ARGS(T,N,A)=static T N;" \
        -D "Q_APPLICATION_STATIC(T,N)=static T N;" -L - -f - \
    | VERBOSE=$verbose python3 -c '
import json, os, re, sys

tags = [json.loads(l) for l in sys.stdin if l.startswith("{")]

def typename(t):
    return t.get("typeref", "").removeprefix("typename:").strip()

def text(t):
    return t.get("pattern", "").strip("/^$")

def head(t):
    """The declaration up to the variable'"'"'s name."""
    decl = text(t)
    m = re.search(r"(?<![A-Za-z_0-9])" + re.escape(t["name"]) + r"(?![A-Za-z_0-9])", decl)
    return decl[:m.start()] if m else decl

def constant(t):
    head_ = head(t)
    ty = typename(t)
    if re.search(r"\bconstexpr\b|\bconsteval\b|\bconstinit\s+const\b", head_):
        return True
    # "const T x" and "T const x" are constants; "const char* x" is a pointer that can be set.
    top = ty.rstrip()
    if top.endswith("*"):
        return bool(re.search(r"\*\s*const\s*$", head_.strip()))
    # The last statement of the line is the declaration ("... { static const T x").
    decl = re.split(r"[{;]", head_)[-1].strip()
    return bool(re.match(r"(static\s+|inline\s+|extern\s+|thread_local\s+)*const\b", decl)) \
        or bool(re.search(r"\bconst\s*$", decl))

def reference(t):
    ty = typename(t)
    return ty.endswith("&") and not ty.endswith("&&")

def stateless_lambda(t):
    """"auto f = [] ..." holds no state: a lambda that captures nothing."""
    decl = text(t)
    return typename(t) in ("auto", "") and bool(
        re.search(r"\b" + re.escape(t["name"]) + r"\s*=\s*\[\s*\]", decl))

anon = re.compile(r"__anon[0-9a-f]+")
def where(t):
    return t.get("scope", "")

# Classes and structs by their last name, and their members.
classes = {}
members = {}
aliases = {}
for t in tags:
    k = t["kind"]
    full = (where(t) + "::" if where(t) else "") + t["name"]
    if k in ("class", "struct"):
        classes.setdefault(t["name"], []).append(full)
    elif k == "member":
        members.setdefault(where(t), []).append(t)
    elif k == "typedef":
        aliases[t["name"]] = typename(t)

def is_function_type(ty, seen=()):
    ty = re.sub(r"^(static|inline|mutable|const)\s+", "", ty.strip())
    if ty.startswith("std::function<"):
        return True
    last = ty.split("::")[-1]
    if last in aliases and last not in seen:
        return is_function_type(aliases[last], seen + (last,))
    return False

def resolve(ty, scope):
    """The full name of the class a by-value type names, looked up from scope outwards."""
    ty = re.sub(r"^(static|inline|mutable|const)\s+", "", ty.strip())
    if not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9:]*", ty):
        return None
    last = ty.split("::")[-1]
    found = classes.get(last, [])
    if not found:
        return None
    parts = scope.split("::") if scope else []
    while True:
        want = "::".join(parts + [ty]) if parts else ty
        for f in found:
            if anon.sub("", f).replace("::::", "::").strip(":") == anon.sub("", want).replace("::::", "::").strip(":") or f == want:
                return f
        if not parts:
            break
        parts.pop()
    return found[0] if len(found) == 1 else None

def slots_in(cls, path, seen):
    out = []
    for m in members.get(cls, []):
        if re.search(r"\bstatic\b", text(m)):
            continue  # counted as a static member on its own
        ty = typename(m)
        if is_function_type(ty):
            out.append((path + "." + m["name"], m))
        else:
            inner = resolve(ty, cls)
            if inner and inner not in seen:
                out += slots_in(inner, path + "." + m["name"], seen | {inner})
    return out

def place(t):
    return "%s:%s" % (t["path"], t["line"])

variables = {}
for t in tags:
    k = t["kind"]
    decl = text(t)
    if k == "local":
        # The last statement before the name: "f() { static T x" is one, "static f() { T x" is not.
        # A thread_local is one per thread, alive as long as its thread: counted like a static.
        if not re.match(r"\s*(static|thread_local)\s", re.split(r"[{;]", head(t))[-1]):
            continue
        key = ("local", t["path"], where(t), t["name"])
        kind = "function-local static"
    elif k in ("variable", "externvar"):
        sk = t.get("scopeKind", "")
        if sk in ("class", "struct"):
            kind = "static member"
        elif sk in ("function",):
            continue
        else:
            kind = "namespace scope"
        scope = where(t)
        # An unnamed namespace is its file'"'"'s own.
        key = ("var", t["path"] if anon.search(scope) or re.match(r"\s*static\b", decl) else "", anon.sub("", scope), t["name"])
    elif k == "member":
        if not re.search(r"^\s*(inline\s+)?static\b", head(t)):
            continue
        kind = "static member"
        key = ("var", "", where(t), t["name"])
    else:
        continue
    if reference(t) or constant(t) or stateless_lambda(t):
        continue
    have = variables.get(key)
    # The definition (a source file) is the place shown; a declaration stands until one is seen.
    if have is None or (k in ("variable", "local") and have[0]["kind"] not in ("variable", "local")):
        variables[key] = (t, kind)

slots = []
globals_ = []
for key, (t, kind) in sorted(variables.items(), key=lambda kv: place(kv[1][0])):
    name = (anon.sub("", where(t)).strip(":") + "::" if where(t) and not anon.fullmatch(where(t)) else "") + t["name"]
    name = re.sub(r"::+", "::", name)
    ty = typename(t)
    if is_function_type(ty):
        slots.append((kind, name, t))
        continue
    globals_.append((kind, name, t))
    cls = resolve(re.sub(r"^(static|inline)\s+", "", ty), where(t).rsplit("::", 1)[0] if kind == "function-local static" else where(t))
    if cls:
        for path, m in slots_in(cls, name, {cls}):
            slots.append(("member of a process-wide object", path, m))

verbose = os.environ.get("VERBOSE") == "1"
def show(title, items):
    print("%-34s %5d" % (title, len(items)))
    if verbose:
        for kind, name, t in items:
            print("    %-48s %s" % (name, place(t)))

def by(items, kind):
    return [i for i in items if i[0] == kind]

show("std::function slots", slots)
for kind in ("namespace scope", "static member", "function-local static", "member of a process-wide object"):
    show("  " + kind, by(slots, kind))
show("mutable globals", globals_)
for kind in ("namespace scope", "static member", "function-local static"):
    show("  " + kind, by(globals_, kind))
print("%-34s %5d" % ("all process-wide mutable state", len(slots) + len(globals_)))
'
