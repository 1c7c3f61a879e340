#!/usr/bin/env python3
"""Counts how the editor's parts still find each other at run time instead of being handed
what they need when made. Reports; with --ceilings FILE it fails (exit 1) when a figure
named there is above its ceiling, so a figure that fell cannot drift back.

Usage: tools/wiring-census.py [--list] [--ceilings FILE] [source root]

A ceilings file holds one figure a line, its title as printed, a tab and the highest count
allowed; '#' starts a comment.

Counted over every top-level folder of the root but tests/, bench/, tools/, docs/, build
folders and hidden ones, in .h and .cpp files. Comments, string and character literals and
preprocessor lines are blanked first (keeping line numbers), so a name in a comment or a
text is never counted, and a call written over several lines is counted once. With --list
each figure lists its places (file:line and what stands there).

  Part< uses                every `Part<` in code: the session's bag keyed by type
  SessionLink               every `SessionLink` token (the template, forward declarations,
                            members, makes, `SessionLink<T>::Of` calls); below it the linked
                            types and the includes of model/SessionLink.h, then the same for
                            `SessionConnection`, the slot a SessionLink fills
  Of accessors              functions named `Of` whose first parameter is an `EditSession&`,
                            each once however often declared (a template such as
                            `SessionWindow<W>::Of` is one); those of other names that reach
                            the bag show among the Part< uses
  Of calls                  calls of `Of(` that reach such an accessor: a qualified call whose
                            owner (`X` in `X::Of`, `SessionWindow<W>` as `SessionWindow`)
                            has one; an unqualified call inside a scope (or a member function
                            of a class) that has one; any
                            other whose first argument is a session (`session`, `session_`,
                            `*session_`, `app.Session()`, ...); then the files with a call
                            and the accessors most called
  collaborator setters      functions and calls of `SetSession`, `Attach`, `Use`, `SetModel`,
                            `UseView`, `SetHomeLists`, `SetSurface` (every function of these
                            names, whoever owns it, and every call, also one made in its own
                            class's constructor), and two-step `Constructor(` calls: on
                            another object, or from anywhere but its own class's constructor
  pointers written into parts
                            `X::Of(s).M = ...` where a member M is declared with a pointer
                            type (raw, shared_ptr, unique_ptr, weak_ptr, QPointer): a
                            collaborator put into the session after it exists
  window-list scans         calls of QApplication's `topLevelWidgets()` / `allWidgets()` (and
                            QGuiApplication's `topLevelWindows()` / `allWindows()`), and uses
                            of the `OpenWindow<W>()` / `WindowShowing<W>()` helpers
  window finders            static member functions named `Existing`, `Current` or `Showing`
                            that scan the window list (directly, through a helper above or
                            through another finder), each once; those of these names that
                            reach the session instead are listed beside them
  window finder calls       calls of such a finder, qualified or from inside its class, and
                            the files with one
  window parts found by downcast or name
                            every dynamic_cast / qobject_cast, findChild / findChildren and
                            comparison of an objectName(): a part a window or the wiring made
                            found again by type or name; below it those allowed (LOOKUP_ALLOWED:
                            file, what is cast, why) and those reading the session, which the
                            session's figures count
  ModelId:: outside models/ every `ModelId::` outside models/, its `case` labels and files
  layout asked by name outside models/
                            `ProgramLayout::Desktop` / `::Keyboard` and calls of
                            `DesktopLayout(` / `KeyboardLayout(` outside models/
  per-model variants        files outside models/ with a name (identifier or file name) that
                            has a model's token as a word of its own: `X4` anywhere not
                            followed by a digit (`X4Controls`, `SplashPicture`, `facX4`, but not
                            `0x41` or `X40`); `KB`, `Kb`, `DK`, `Dk` that begin the name or
                            follow a lower-case letter, digit or `_`, and end it or are
                            followed by `_`, a digit or a capital that begins a word
                            (`KBWindow`, `LayoutDK`, `InitGeneratorKb`, but not `Kbd`,
                            `portKbd_`, `currentSourceKBD_` or `MOKBox`)
  classes mixing public data and private state
                            classes and structs with public non-static data members and also
                            private or protected members or virtual functions
                            (tools/mixed-classes.py, read with Universal Ctags)
"""
import importlib.util
import os
import re
import sys

LEFT_OUT = {"tests", "bench", "tools", "docs"}
IDENT = r"[A-Za-z_][A-Za-z_0-9]*"
KEYWORDS = {"return", "else", "co_return", "throw", "case", "new", "delete", "do", "goto", "typename"}
CONTROL = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
           "static_assert", "defined"}


def product_files(root):
    out = []
    for top in sorted(os.listdir(root)):
        full = os.path.join(root, top)
        if not os.path.isdir(full) or top.startswith(".") or top in LEFT_OUT or top.startswith("build"):
            continue
        for d, dirs, files in os.walk(full):
            dirs[:] = sorted(x for x in dirs if not x.startswith("."))
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    out.append(os.path.relpath(os.path.join(d, f), root))
    return out


def blank(text):
    """The code of a file with comments, literals' contents and preprocessor lines as spaces."""
    out = list(text)
    n = len(text)
    i = 0
    line_start = True

    def wipe(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if c == "\n":
            line_start = True
            i += 1
            continue
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            # A directive runs to its line's end, over escaped line ends.
            j = i
            while j < n and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n and text[j + 1] == "\n":
                    j += 2
                    continue
                if text.startswith("/*", j):
                    e = text.find("*/", j + 2)
                    j = n if e < 0 else e + 2
                    continue
                j += 1
            wipe(i, j)
            i = j
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            wipe(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            wipe(i, j)
            i = j
        elif c == '"':
            raw = None
            for back in (1, 2, 3):
                if i - back >= 0:
                    mm = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(').match(text, i - back)
                    if mm and mm.start() + len(mm.group(0)) > i and (mm.start() == 0 or not re.match(r"\w", text[mm.start() - 1])):
                        raw = mm
                        break
            if raw:
                end = text.find(")" + raw.group(1) + '"', raw.end())
                end = n if end < 0 else end + len(raw.group(1)) + 1
                wipe(i + 1, end - 1)
                i = end
                continue
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            wipe(i + 1, min(j, n))
            i = j + 1
        elif c == "'":
            # A digit separator (1'000) is not a literal.
            k = i - 1
            while k >= 0 and re.match(r"[0-9A-Za-z_]", text[k]):
                k -= 1
            if k + 1 < i and text[k + 1].isdigit():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            wipe(i + 1, min(j, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


class Source:
    """One file: its blanked code, line numbers and the scope of each brace."""

    def __init__(self, root, path):
        self.path = path
        self.text = open(os.path.join(root, path), encoding="utf-8", errors="replace").read()
        self.code = blank(self.text)
        self.lines = [0]
        for m in re.finditer("\n", self.code):
            self.lines.append(m.end())
        self._braces()

    def line(self, pos):
        lo, hi = 0, len(self.lines) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.lines[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def where(self, pos):
        return "%s:%d" % (self.path, self.line(pos))

    def _braces(self):
        code = self.code
        self.match = {}
        stack = []
        for m in re.finditer(r"[{}]", code):
            if m.group(0) == "{":
                stack.append(m.start())
            elif stack:
                self.match[stack.pop()] = m.start()
        self.closing = {v: k for k, v in self.match.items()}
        # Each block: (open, close, kind, name); kind is namespace, class, function or other.
        self.blocks = []
        for o, c in sorted(self.match.items()):
            kind, name = self._classify(self.header(o))
            self.blocks.append((o, c, kind, name))

    def header(self, o):
        """The text before a brace back to the last statement's end; a brace initializer of a
        constructor's member list ("a_{1}, b_(2) {") is stepped over."""
        code = self.code
        j = o - 1
        while j >= 0:
            ch = code[j]
            if ch == ";" or ch == "{":
                break
            if ch == "}":
                op = self.closing.get(j)
                before = code[:op].rstrip() if op is not None else ""
                after = code[j + 1:o].lstrip()
                if op is not None and re.search(r"[\w>]$", before) and not re.search(r"\b(else|try|do)$", before) \
                        and (after.startswith(",") or after == ""):
                    if re.search(r"\)\s*(const\s*)?(noexcept\s*)?(override\s*)?(final\s*)?$", before) is None:
                        j = op - 1
                        continue
                break
            j -= 1
        h = code[j + 1:o]
        # An access label is not part of the declaration after it.
        h = re.sub(r"^\s*(public|private|protected|signals|public\s+slots|private\s+slots|protected\s+slots)\s*:(?!:)", " ", h)
        return " ".join(h.split())

    @staticmethod
    def _classify(h):
        h = re.sub(r"^template\s*<.*?>\s*(?=class|struct|union|\w)", "", h)
        m = re.fullmatch(r"(?:inline\s+)?namespace\s*(" + IDENT + r"(?:::" + IDENT + r")*)?(?:\s*\[\[.*\]\])?", h)
        if m:
            return "namespace", m.group(1) or "(unnamed)"
        m = re.match(r"(?:class|struct|union)\s+(?:\[\[.*?\]\]\s*)?(?:" + IDENT + r"\s+)*?(" + IDENT + r")\s*(?:final\s*)?(?::(?!:).*)?$", h)
        if m and "(" not in h.split(":")[0] and "=" not in h:
            return "class", m.group(1)
        if h.startswith("enum"):
            return "other", ""
        # A function: a name chain before the first parenthesis, the parameters' ")" and its
        # qualifiers, or a constructor's member list.
        m = re.match(r"(?:[\w:<>,*&\s~]*?[\s*&>])?(~?" + IDENT + r"(?:\s*<[^()]*?>)?(?:\s*::\s*~?" + IDENT + r")*)\s*\(", h)
        if m and "]" not in h[:m.end()]:
            name = re.sub(r"\s+", "", m.group(1))
            last = name.split("::")[-1]
            if last not in CONTROL and not h.startswith(("return ", "else ")) and "=" not in h[:m.start(1)]:
                return "function", name
        return "other", ""

    def scopes(self, pos):
        """The blocks around pos, outermost first."""
        return [b for b in self.blocks if b[0] < pos < b[1]]

    def scope_names(self, pos):
        """Enclosing namespace and class names, outermost first (unnamed namespaces left out)."""
        out = []
        for o, c, kind, name in self.scopes(pos):
            if kind == "namespace" and name != "(unnamed)":
                out += name.split("::")
            elif kind == "class":
                out.append(name)
        return out

    def function_at(self, pos):
        """(function name as written, enclosing class names) of the innermost function around pos."""
        inner = None
        for b in self.scopes(pos):
            if b[2] == "function":
                inner = b
        if inner is None:
            return None, []
        return inner[3], [n for (o, c, k, n) in self.scopes(inner[0] + 1) if k == "class" and o < inner[0]]


def args_at(code, open_paren):
    """The arguments of the call whose "(" is at open_paren, split at top-level commas, and the end."""
    depth = 0
    parts, cur = [], []
    i = open_paren
    pairs = {"(": ")", "[": "]", "{": "}"}
    while i < len(code):
        ch = code[i]
        if ch in "([{":
            depth += 1
            if depth > 1:
                cur.append(ch)
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                parts.append("".join(cur))
                return [" ".join(p.split()) for p in parts], i
            cur.append(ch)
        elif ch == "," and depth == 1:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
        i += 1
    return [" ".join("".join(cur).split())], len(code)


QUALIFIED = re.compile(r"((?:" + IDENT + r"\s*(?:<[^;{}()]*?>)?\s*::\s*)*)(" + IDENT + r")\s*\(")


def calls_named(src, names):
    """Each occurrence "name(" of the given names: (pos, qualifier list, name, args, before)."""
    out = []
    pat = re.compile(r"(?<![\w])(" + "|".join(map(re.escape, names)) + r")\s*\(")
    for m in pat.finditer(src.code):
        start = m.start()
        # The qualifier written before the name ("A::B<C>::"), read backwards.
        qual = []
        j = start
        while True:
            k = j
            while k > 0 and src.code[k - 1].isspace():
                k -= 1
            if not src.code.startswith("::", k - 2):
                break
            k -= 2
            while k > 0 and src.code[k - 1].isspace():
                k -= 1
            if k > 0 and src.code[k - 1] == ">":
                depth = 0
                while k > 0:
                    k -= 1
                    if src.code[k] == ">":
                        depth += 1
                    elif src.code[k] == "<":
                        depth -= 1
                        if depth == 0:
                            break
                    elif src.code[k] in ";{}()":
                        break
                while k > 0 and src.code[k - 1].isspace():
                    k -= 1
            e = k
            while k > 0 and re.match(r"\w", src.code[k - 1]):
                k -= 1
            if k == e:
                break
            qual.insert(0, src.code[k:e])
            j = k
        before = src.code[max(0, j - 120):j].rstrip()
        args, _ = args_at(src.code, m.end() - 1)
        out.append((start, qual, m.group(1), args, before))
    return out


def is_declaration(before, args):
    """A declaration or definition: a type stands before the name, or the parameters have types."""
    tail = re.search(r"(" + IDENT + r"|[*&>])\s*$", before)
    if not tail:
        return False
    word = tail.group(1)
    if word in KEYWORDS:
        return False
    if word in ("*", "&"):
        return bool(re.search(r"[\w>]\s*[*&]+\s*$", before)) and not re.search(r"[=(,]\s*[*&]+\s*$", before)
    if word == ">":
        # "std::unique_ptr<T> Name(" declares; "a > Name(" compares.
        return bool(re.search(r"<[^<>;]*>\s*$", before)) and not re.search(r"\w\s+>\s*$", before)
    return True


SESSION_ARG = re.compile(r"^(?:\*\s*)?(?:[\w.]+(?:\(\))?\s*(?:\.|->)\s*)*(?:\w*[sS]ession_?|Session\(\))$")


def first_param_is_session(args):
    return bool(args) and bool(re.match(r"(?:const\s+)?EditSession\s*&", args[0]))


def main(argv):
    listing = "--list" in argv
    rest = [a for a in argv if a != "--list"]
    ceilings = {}
    if "--ceilings" in rest:
        at = rest.index("--ceilings")
        with open(rest[at + 1]) as f:
            for line in f:
                line = line.split("#", 1)[0].rstrip()
                if line:
                    title, limit = line.rsplit("\t", 1)
                    ceilings[title.strip()] = int(limit)
        del rest[at:at + 2]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    sources = [Source(root, p) for p in product_files(root)]
    figures = []  # (title, count, places, sub-lines)

    def figure(title, places, count=None, subs=()):
        figures.append((title, len(places) if count is None else count, places, list(subs)))

    # ---- the session's bag ----
    part = []
    for s in sources:
        for m in re.finditer(r"(?<![\w])Part\s*<", s.code):
            part.append(s.where(m.start()) + "  " + s.code[m.start():m.start() + 60].split(";")[0].strip())
    figure("Part< uses", part)

    for token in ("SessionLink", "SessionConnection"):
        uses, linked, including = [], {}, []
        for s in sources:
            for m in re.finditer(r"(?<![\w])" + token + r"(?![\w])", s.code):
                uses.append(s.where(m.start()) + "  " + " ".join(s.code[m.start():m.start() + 70].split(";")[0].split()))
                t = re.match(token + r"\s*<\s*([\w:]+)\s*>", s.code[m.start():])
                if t and t.group(1) != "T":
                    linked.setdefault(t.group(1).split("::")[-1], s.where(m.start()))
            for m in re.finditer(r'^\s*#\s*include\s*[<"]([^">]*)[">]', s.text, re.M):
                if m.group(1).endswith("/" + token + ".h"):
                    including.append("%s:%d  #include %s" % (s.path, s.text.count("\n", 0, m.start()) + 1, m.group(1)))
        figure(token, uses, subs=[("types linked", ["%s  %s" % (w, t) for t, w in sorted(linked.items())]),
                                  ("files including %s.h" % token, including)])

    # ---- Of(session) accessors and their calls ----
    of_sites = []
    accessors = {}   # full name -> first place
    other_of = {}    # owners of an Of that does not take the session
    returns = {}     # owner of an accessor -> the classes it may return (as written)
    for s in sources:
        for pos, qual, name, args, before in calls_named(s, ["Of"]):
            if re.search(r"(\.|->)\s*$", before):
                of_sites.append((s, pos, qual, args, before, "member"))
                continue
            if is_declaration(before, args):
                owner = s.scope_names(pos) + qual
                key = "::".join(owner + ["Of"])
                if not [o for o in s.scopes(pos) if o[2] == "namespace" and o[3] == "(unnamed)"] == []:
                    key += " (" + s.path + ")"
                if first_param_is_session(args):
                    accessors.setdefault(key, s.where(pos))
                    ret = re.search(r"(" + IDENT + r")\s*(?:>\s*)?[&*]\s*$", before)
                    if ret:
                        returns.setdefault(owner[-1] if owner else "", set()).add("::".join(owner + [ret.group(1)]))
                else:
                    other_of.setdefault(owner[-1] if owner else "", s.where(pos))
                continue
            of_sites.append((s, pos, qual, args, before, "call"))
    owners = {}
    for key in accessors:
        parts = key.split(" (")[0].split("::")
        if len(parts) >= 2:
            owners.setdefault(parts[-2], key)
    calls, files, per_owner, left = [], set(), {}, []
    for s, pos, qual, args, before, kind in of_sites:
        arg0 = args[0] if args else ""
        counted = False
        owner = None
        if qual and kind == "call":
            owner = qual[-1]
            counted = owner in owners
        elif kind == "call":
            fn, _ = s.function_at(pos)
            for scope in reversed(s.scope_names(pos) + (fn or "").split("::")[:-1]):
                if scope in owners:
                    owner, counted = scope, True
                    break
                if scope in other_of:
                    owner = scope
                    break
        if not counted and owner is None and SESSION_ARG.match(arg0):
            counted, owner = True, (qual[-1] if qual else "(unqualified)")
        if counted:
            calls.append(s.where(pos) + "  " + ("::".join(qual) + "::" if qual else "") + "Of(" + ", ".join(args) + ")")
            files.add(s.path)
            per_owner[owner] = per_owner.get(owner, 0) + 1
        else:
            left.append(s.where(pos) + "  " + ("::".join(qual) + "::" if qual else "") + "Of(" + ", ".join(args) + ")")
    figure("Of accessors", ["%s  %s" % (w, k) for k, w in sorted(accessors.items(), key=lambda kv: kv[1])])
    top = sorted(per_owner.items(), key=lambda kv: (-kv[1], kv[0]))
    figure("Of calls", calls, subs=[("files with a call", sorted(files)),
                                    ("accessors called", ["%-28s %d" % (o + "::Of", c) for o, c in top]),
                                    ("Of( calls not on the session, left out", left)])

    # ---- collaborators handed in after the object is made ----
    setter_names = ["SetSession", "Attach", "Use", "SetModel", "UseView", "SetHomeLists", "SetSurface"]
    setter_calls, setter_defs, per_name = [], {}, {n: [0, set()] for n in setter_names + ["Constructor"]}
    constructor_fns, in_construction = {}, []
    for s in sources:
        for pos, qual, name, args, before in calls_named(s, setter_names + ["Constructor"]):
            if re.search(r"(\.|->)\s*$", before):
                decl = False
            else:
                decl = is_declaration(before, args)
            if decl:
                owner = "::".join(s.scope_names(pos) + qual) or "(free)"
                if name == "Constructor":
                    constructor_fns.setdefault(owner + "::Constructor", s.where(pos))
                else:
                    setter_defs.setdefault(owner + "::" + name, s.where(pos))
                    per_name[name][1].add(owner)
                continue
            text = s.where(pos) + "  " + " ".join(src_snip(s, pos).split())
            if name == "Constructor" and not re.search(r"(\.|->)\s*$", before):
                fn, classes = s.function_at(pos)
                parts = (fn or "").split("::")
                own_class = parts[-2] if len(parts) >= 2 else (classes[-1] if classes else None)
                if fn and own_class and parts[-1] == own_class:
                    in_construction.append(text)
                    continue
            setter_calls.append(text)
            per_name[name][0] += 1
    subs = []
    for n in setter_names + ["Constructor"]:
        calls_n, defs_n = per_name[n]
        label = "two-step Constructor( calls" if n == "Constructor" else "%s( calls" % n
        subs.append((label, [c for c in setter_calls if re.search(r"\b%s\s*\(" % n, c.split("  ", 1)[1])]))
    figure("collaborator setter calls", setter_calls, subs=subs + [
        ("setter functions", ["%s  %s" % (w, k) for k, w in sorted(setter_defs.items(), key=lambda kv: kv[1])]),
        ("Constructor() functions", ["%s  %s" % (w, k) for k, w in sorted(constructor_fns.items(), key=lambda kv: kv[1])]),
        ("Constructor( calls in its own constructor, left out", in_construction)])

    pointer_members = {}  # class (with its namespaces and classes) -> members of pointer type
    pointer_type = re.compile(r"(?:\*|\b(?:std::)?(?:shared_ptr|unique_ptr|weak_ptr)\s*<[^;{}()]*>|\bQPointer\s*<[^;{}()]*>)\s*(" + IDENT + r")\s*(?:=[^=]|;|\{)")
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind != "class":
                continue
            full = "::".join(s.scope_names(o) + [name])
            body = s.code[o + 1:c]
            members = pointer_members.setdefault(full, set())
            for m in pointer_type.finditer(body):
                members.add(m.group(1))

    def held_pointers(owner):
        """The pointer members of what the owner's accessor returns, looked up from its scope out."""
        out = set()
        for written in returns.get(owner, ()):
            parts = written.split("::")
            scope, name = parts[:-1], parts[-1]
            for i in range(len(scope), -1, -1):
                full = "::".join(scope[:i] + [name])
                if full in pointer_members:
                    out |= pointer_members[full]
                    break
        return out

    writes = []
    for s in sources:
        for pos, qual, name, args, before in calls_named(s, ["Of"]):
            if is_declaration(before, args) and not re.search(r"(\.|->)\s*$", before):
                continue
            _, end = args_at(s.code, s.code.index("(", pos))
            m = re.match(r"\s*\.\s*(" + IDENT + r")\s*=(?!=)", s.code[end + 1:end + 120])
            if not m:
                continue
            owner = qual[-1] if qual else None
            if owner is None:
                fn, _ = s.function_at(pos)
                for scope in reversed(s.scope_names(pos) + (fn or "").split("::")[:-1]):
                    if scope in owners:
                        owner = scope
                        break
            if owner in owners and m.group(1) in held_pointers(owner):
                writes.append(s.where(pos) + "  " + ("::".join(qual) + "::" if qual else "") + "Of(" + ", ".join(args) + ")." + m.group(1) + " =")
    figure("pointers written into parts", writes)

    # ---- windows found by scanning Qt's window list ----
    scans, helpers = [], []
    for s in sources:
        for m in re.finditer(r"(?<![\w])(topLevelWidgets|allWidgets|topLevelWindows|allWindows)\s*\(", s.code):
            scans.append(s.where(m.start()) + "  " + m.group(1) + "()")
        for m in re.finditer(r"(?<![\w])(OpenWindow|WindowShowing)\s*<", s.code):
            if re.search(r"\b(class|typename)\s+\w+\s*(,\s*(class|typename)\s+\w+\s*)*>\s*\w[\w*\s]*$", s.code[max(0, m.start() - 80):m.start()]):
                continue  # the helper's own definition
            helpers.append(s.where(m.start()) + "  " + m.group(1) + "<...>")
    finder_names = ["Existing", "Current", "Showing"]
    declared, bodies = {}, {}
    for s in sources:
        for pos, qual, name, args, before in calls_named(s, finder_names):
            if re.search(r"(\.|->)\s*$", before) or not is_declaration(before, args):
                continue
            cls = (s.scope_names(pos) + qual)
            if not cls:
                continue
            key = (cls[-1], name)
            if re.search(r"\bstatic\b[^;{}()]*$", before):
                declared.setdefault(key, s.where(pos))
            _, end = args_at(s.code, s.code.index("(", pos))
            nxt = re.match(r"[^;{]*\{", s.code[end + 1:])
            if nxt:
                o = end + 1 + nxt.end() - 1
                bodies.setdefault(key, s.code[o:s.match.get(o, o) + 1])
    scanning = {k for k in declared if re.search(r"\b(OpenWindow|WindowShowing)\s*<|\b(topLevelWidgets|allWidgets|topLevelWindows|allWindows)\s*\(", bodies.get(k, ""))}
    grew = True
    while grew:
        grew = False
        for k in declared:
            if k not in scanning and any(re.search(r"(?<![\w])(%s::)?%s\s*\(" % (c, n), bodies.get(k, "")) for c, n in scanning if c == k[0]):
                scanning.add(k)
                grew = True
    finder_calls, finder_files = [], set()
    for s in sources:
        for pos, qual, name, args, before in calls_named(s, finder_names):
            if re.search(r"(\.|->)\s*$", before) or is_declaration(before, args):
                continue
            if qual:
                cls = qual[-1]
            else:
                fn, classes = s.function_at(pos)
                parts = (fn or "").split("::")
                cls = parts[-2] if len(parts) >= 2 else (classes[-1] if classes else None)
            if (cls, name) in scanning:
                finder_calls.append(s.where(pos) + "  " + (cls + "::" if qual else "") + name + "(" + ", ".join(args) + ")")
                finder_files.add(s.path)
    figure("window-list scans", scans + helpers, subs=[("direct calls", scans), ("OpenWindow/WindowShowing uses", helpers)])
    figure("window finders", ["%s  %s::%s" % (declared[k], *k) for k in sorted(scanning, key=lambda k: declared[k])],
           subs=[("static Existing/Current/Showing reaching the session instead",
                  ["%s  %s::%s" % (declared[k], *k) for k in sorted(set(declared) - scanning, key=lambda k: declared[k])])])
    figure("window finder calls", finder_calls, subs=[("files with a call", sorted(finder_files))])

    found, allowed, on_session = window_parts_found(sources)
    figure("window parts found by downcast or name", found,
           subs=[("allowed, with why", allowed), ("on the session, left to the session's figures", on_session)])

    # ---- what differs between models, outside models/ ----
    model_ids, cases, id_files = [], [], set()
    for s in sources:
        if s.path.startswith("models/"):
            continue
        for m in re.finditer(r"(?<![\w])ModelId\s*::\s*(" + IDENT + ")", s.code):
            text = s.where(m.start()) + "  ModelId::" + m.group(1)
            model_ids.append(text)
            id_files.add(s.path)
            if re.search(r"\bcase\s*$", s.code[max(0, m.start() - 20):m.start()]):
                cases.append(text)
    figure("ModelId:: outside models/", model_ids, subs=[("case labels", cases), ("files", sorted(id_files))])

    # Which layout a model has is its own business: outside models/ a part asks the model's
    # capability interfaces, never the layout by name.
    layout_asks = []
    for s in sources:
        if s.path.startswith("models/"):
            continue
        for m in re.finditer(r"(?<![\w])(?:ProgramLayout\s*::\s*(?:Desktop|Keyboard)\b|(?:Desktop|Keyboard)Layout\s*\()", s.code):
            layout_asks.append(s.where(m.start()) + "  " + m.group(0))
    figure("layout asked by name outside models/", layout_asks)

    variant = re.compile(r"X4(?!\d)|(?:(?<=^)|(?<=[a-z0-9_]))(?:KB|Kb|DK|Dk)(?=$|[_0-9]|[A-Z][a-z])")
    var_files, var_names, var_uses, ending = [], [], 0, []
    for s in sources:
        if s.path.startswith("models/"):
            continue
        seen = {}
        stem = os.path.splitext(os.path.basename(s.path))[0]
        if any(variant.search(w) for w in stem.split("_")) or variant.search(stem):
            seen[os.path.basename(s.path)] = s.path + ":1"
        for m in re.finditer(r"(?<![\w.])" + IDENT, s.code):
            w = m.group(0)
            if w[0].isdigit():
                continue
            if variant.search(w) and w not in ("X4", "KB", "Kb", "DK", "Dk"):
                var_uses += 1
                seen.setdefault(w, s.where(m.start()))
        if seen:
            var_files.append(s.path)
            if any(re.search(r"(?:X4|(?<=[a-z0-9_])(?:KB|Kb|DK|Dk))$", os.path.splitext(n)[0]) for n in seen):
                ending.append(s.path)
            var_names += ["%s  %s" % (w, n) for n, w in sorted(seen.items(), key=lambda kv: (kv[1].split(":")[0], int(kv[1].split(":")[1])))]
    figure("per-model variants: files", var_files, subs=[("files with a name ending in one", ending),
                                                         ("names (first place in each file)", var_names),
                                                         ("uses", [None] * var_uses)])

    # ---- classes that are neither a plain struct nor keep their state private ----
    spec = importlib.util.spec_from_file_location("mixed_classes", os.path.join(os.path.dirname(os.path.abspath(__file__)), "mixed-classes.py"))
    mixed_classes = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mixed_classes)
    figure("classes mixing public data and private state",
           ["%s  %s (%d public data; %s)" % (where, name, n, why) for n, name, where, why in mixed_classes.census(root)])

    for title, count, places, subs in figures:
        print("%-40s %5d" % (title, count))
        if listing:
            for p in places:
                print("    " + p)
        for sub, items in subs:
            print("  %-38s %5d" % (sub, len(items)))
            if listing:
                for p in items:
                    if p is not None:
                        print("      " + p)
    over = 0
    counted = {title: count for title, count, _, _ in figures}
    for title, limit in ceilings.items():
        if title not in counted:
            print("ceiling for a figure the census does not have: %s" % title)
            over += 1
        elif counted[title] > limit:
            print("%s: %d, above its ceiling of %d" % (title, counted[title], limit))
            over += 1
    return 1 if over else 0


# Casts and child searches that are not a look-up of a window's part: each file, what is
# cast or searched (a regular expression over the written argument, or over the receiver of a
# child search) and why it stays.
LOOKUP_ALLOWED = [
    ("controls/view/WindowSight.cpp", "qobject_cast", r"^watched$",
     "an event filter: the object watched comes as a QObject"),
    ("model/view/TextFit.cpp", "", r"",
     "text fitted by widget kind: a label, a button and a menu each measure their text their own way"),
    ("midi/view/PortListView.cpp", "dynamic_cast", r"\.device\(\)$",
     "the painter's device, a widget or a picture"),
    ("midi/view/KeyStateFilter.cpp", "qobject_cast", r"instance\(\)$",
     "the application instance, which has a GUI or not"),
    ("app/view/ShippedFileDialogs.cpp", "findChild", r"treeView",
     "the file dialog's own list, which Qt names and keeps to itself"),
    ("edit/view/EditorWindow.cpp", "findChildren<QWidget*>", r"^$", "every child repainted, none picked out"),
    ("edit/view/SectionPopupWindow.cpp", "findChildren<QWidget*>", r"^$", "every child repainted, none picked out"),
    ("edit/view/GlobalsWindow.cpp", "findChildren<QWidget*>", r"^$", "every child's text fitted, none picked out"),
]


def window_parts_found(sources):
    """Each dynamic_cast / qobject_cast, findChild / findChildren and comparison of an
    objectName() in product code: (counted, allowed, on the session)."""
    found, allowed, on_session = [], [], []
    reads_session = re.compile(r"\b[Ss]ession\w*\b")
    for s in sources:
        places = []
        for m in re.finditer(r"(?<![\w])(dynamic_cast|qobject_cast|findChildren|findChild)\s*<", s.code):
            depth, j = 1, m.end()
            while j < len(s.code) and depth:
                depth += {"<": 1, ">": -1}.get(s.code[j], 0)
                j += 1
            kind = m.group(1) + "<" + " ".join(s.code[m.end():j - 1].split()) + ">"
            paren = re.match(r"\s*\(", s.code[j:])
            if not paren:
                continue
            open_at = j + paren.end() - 1
            _, close_at = args_at(s.code, open_at)
            written = " ".join(s.text[open_at + 1:close_at].split())
            receiver = ""
            if m.group(1).startswith("findChild"):
                r = re.search(r"([\w.>()\-*]*?)\s*(?:\.|->)\s*$", s.code[max(0, m.start() - 80):m.start()])
                receiver = r.group(1) if r else ""
            places.append((m.start(), kind, written, receiver))
        for m in re.finditer(r"objectName\s*\(\s*\)\s*(?:==|!=)|(?:==|!=)\s*[\w.>\-]*objectName\s*\(\s*\)", s.code):
            places.append((m.start(), "objectName", " ".join(s.text[m.start():m.end()].split()), ""))
        for pos, kind, written, receiver in sorted(places):
            shown = written if kind == "objectName" else "%s(%s)" % (kind, written)
            text = "%s  %s%s" % (s.where(pos), shown, "  on " + receiver if receiver else "")
            if reads_session.search(written) or reads_session.search(receiver):
                on_session.append(text)
                continue
            why = next((w for f, k, pattern, w in LOOKUP_ALLOWED
                        if f == s.path and kind.startswith(k) and re.search(pattern, written)), None)
            if why:
                allowed.append(text + "  -- " + why)
            else:
                found.append(text)
    return found, allowed, on_session


def src_snip(s, pos):
    end = s.code.find(";", pos)
    return s.code[pos:end if 0 <= end < pos + 160 else pos + 160]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
