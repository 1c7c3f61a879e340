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
  collaborator setters      member functions of any name, constructors left out, that keep a
                            handle handed to them after the object is made: a parameter that
                            is a pointer, smart pointer, std::function (through a `using` or
                            `typedef` too) or reference, stored in a member (`m_ = p`,
                            `m_ = std::move(p)`, `m_ = &p`, `m_.reset(p)`, `other->m_ = &p`;
                            a member is `this->x`, a name ending in `_` or a declared data
                            member); a reference copied into a value is no handle. Kept
                            too: such a parameter captured into a lambda (a reference by
                            reference, a pointer, smart pointer or std::function by reference
                            or copy, also through `[&]` / `[=]`) that is handed to another
                            object's function (`x->OnPacket([&p] {...})`), to `connect`, or
                            stored in a member, directly or through a local name (`auto f =
                            [p] {...}; m_ = f;`); a lambda run where it is handed (a free
                            function's argument) is not kept. Each
                            function once, split into collaborators, data-supplying
                            callbacks (a std::function that answers) and void callbacks not
                            named On...; then the named setters the rule misses, if any, and
                            two-step `Constructor(` calls (on another object, or from anywhere
                            but its own class's constructor). Below: the named setters' calls
                            and functions (`SetSession`, `Attach`, `Use`, `SetModel`, `UseView`,
                            `SetHomeLists`, `SetSurface`: every function of these names and
                            every call, also one made in its own class's constructor)
  event callbacks set after construction
                            the kept std::function parameters that return void and are named
                            On... (the function or the member): they only report an event,
                            and are allowed
  data-supplying callback fields set after construction
                            writes (`x.F = `, `x->F = `, `x.On().F = `) of a data member F
                            declared as a std::function that returns a value, anywhere but in
                            a constructor of its class: an answer handed in after the object
                            is made (a name some class also declares returning void counts
                            when the lambda written returns a value)
  pointers written into parts
                            `X::Of(s).M = ...` where a member M is declared with a pointer
                            type (raw, shared_ptr, unique_ptr, weak_ptr, QPointer): a
                            collaborator put into the session after it exists; and the same
                            written into a part the session holds (the type an accessor of
                            EditSession returns), reached as `session.X().M = `,
                            `session_->X().M = ` or through a name bound to such a part (a
                            reference or pointer made from `session.X()`, or a parameter,
                            member or local declared with the part's type). A new object or
                            null written there (`std::make_shared`, `nullptr`, `reset()`) is
                            the part's own data: listed apart, not counted
  parts found by name or type on the session
                            `findChild` / `findChildren` called on a session, and
                            `qobject_cast` / `dynamic_cast` of a pointer read from one
  window-list scans         calls of QApplication's `topLevelWidgets()` / `allWidgets()` (and
                            QGuiApplication's `topLevelWindows()` / `allWindows()`), and uses
                            of the `OpenWindow<W>()` / `WindowShowing<W>()` helpers
  window finders            static member functions named `Existing`, `Current` or `Showing`
                            that scan the window list (directly, through a helper above or
                            through another finder), each once; those of these names that
                            reach the session instead are listed beside them
  window finder calls       calls of such a finder, qualified or from inside its class, and
                            the files with one
  writes into On() event structs
                            `x.On().F = `, `x->On().F = `, `On().F = ` and the whole struct
                            (`x.On() = {}`), a clear (`= nullptr`, `= {}`) too, and the same
                            through a reference or pointer bound to `On()` (`auto& e =
                            x.On(); e.F = `): a handler put into an object after it is made
  callback fields of other objects written
                            `x.F = ` / `x->F = ` (any value, a clear too) where F is a public
                            data member of std::function type (through a `using` or `typedef`
                            too) of some class, outside that class's member functions; the
                            writes through `On()` are the figure above. A local value filled
                            and then handed to a `new` / `make_unique` / `make_shared` is
                            listed apart, not counted. A name some class also gives a plain
                            datum counts only when a lambda, `nullptr`, `{}`, `std::bind` or
                            `&f` is written
  windows downcast by static_cast
                            `static_cast<X*>` / `static_cast<X&>` where X is a window: Qt's
                            widget classes, QWindow, and every product class deriving from one
                            directly or not. One whose argument is known to be of X or a class
                            deriving from it (`this`, a call of a function every declaration
                            of which returns such a pointer, a name declared as one) is an
                            upcast, listed apart; qobject_cast / dynamic_cast of windows are
                            listed below it and counted among the window parts found
  nullable look-ups on App  calls of App's member functions that return a raw or smart pointer
                            by value (`Library()`, `PhantomStore()`, `DragController()`,
                            `Wiring()`, ...) on a name declared as `App&` / `App*`, or from
                            App's own member functions; then the files with one
  null checks of App's look-ups
                            those look-ups whose result is tested: the call as an operand of
                            `!`, `&&`, `||`, `?`, `== nullptr` / `!= nullptr` or as a whole
                            condition, or bound to a name in a condition (`if (T* p =
                            app.X())`) or to a local the same function tests
  activeWindow() uses       calls of `activeWindow()` (`QApplication::activeWindow()`, on
                            `qApp` or any object): a box or window placed over whichever
                            window happens to be active instead of the one handed to it
  window flags and arguments in the session's state
                            the public data members of the structs EditSession's accessors
                            hand out by non-const reference (`Run()`, `Setup()`, `PathFlags()`,
                            `Reception()`, ...), reached as `session.X().F`, through a name
                            bound to such a struct (a reference or pointer made from
                            `session.X()` or declared with its type) or through another
                            function of no arguments returning one; a write is `=`, a
                            compound assignment, `++` / `--` or a mutating call (`push_back`,
                            `clear`, ..., or a non-const function of the field's own class:
                            a `Take()` that answers writes and reads), anything else a read.
                            A state class the accessors hand out (one without virtual
                            functions; an interface is a part, not state) counts the same
                            through its public functions: `SetX(` writes `X()`, which its
                            getter reads; another non-const function writes a value of its
                            own name. Counted: a field named for a
                            window (`Window`, `Popup` or `Dialog` in its name, or ending in
                            `Open`, `Opened`, `Exists`, `Shown`, `Visible`, `Showing`), and
                            one written in 2 or more files and read somewhere: an argument
                            parked for whoever reads it next. Every field is listed with the
                            files that write and read it
  functions taking the whole EditSession
                            functions and constructors with a parameter of type
                            `EditSession&`, `const EditSession&` or `EditSession*`, each once
                            however often declared (its scope, name and parameter types);
                            deleted ones left out, lambdas listed apart
  window parts found by downcast or name
                            every dynamic_cast / qobject_cast, findChild / findChildren and
                            comparison of an objectName(): a part a window or the wiring made
                            found again by type or name, the allowed ones (LOOKUP_ALLOWED: file,
                            what is cast, why) counted too and listed apart; those reading the
                            session are left to the session's figures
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
  parts made on first use    `if (!x_) x_ = ...` (or `x_ == nullptr`, braced or not, also
                            `x_.reset(` / `x_.emplace(`) whose right side makes an object
                            (`new`, `make_unique`, `make_shared`, `New...(`, `Make...(`): a
                            part made when first asked instead of by its owner when the owner
                            is made; the windows made when first shown and the caches named in
                            FIRST_USE_ALLOWED (each with its reason) are counted and listed apart
  App::Wiring() asked outside App
                            calls of `.Wiring()` / `->Wiring()` / `App::Wiring()` outside
                            app/App.h and app/App.cpp (App is the only class with one): a
                            part that reaches the current wiring instead of being handed what
                            it needs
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
# Made on first use and fine so: (file, member) -> why.
FIRST_USE_ALLOWED = {
    ("banks/view/BankViewPanel.cpp", "catBank_"): "made in the constructor: a blank stand-in where the maker gives no list",
    ("banks/view/BankWindowToolBar.cpp", "onLine_"): "made in the constructor: a blank stand-in where the maker gives no mark",
    ("edit/view/EditorWindows.cpp", "main_"): "a window its owner makes when it is first shown",
    ("edit/view/EditorWindows.cpp", "section_"): "a window its owner makes when it is first shown",
    ("edit/view/EditorWindows.cpp", "track_"): "a window its owner makes when it is first shown",
    ("piano/view/VPianoView.cpp", "transBox_"): "a window its owner makes when it is first shown",
    ("midi/MidiSetup.cpp", "instance_"): "the setup window's state, made when the window is first shown and gone with it",
    ("midi/InstrumentPort.cpp", "log_"): "the traffic log, kept while its window is open and gone when it closes",
    ("edit/view/FrontPanel.cpp", "straight_"): "a cache of what the panel drew",
    ("edit/view/FrontPanel.cpp", "besideDrawn_"): "a cache of what the panel drew",
    ("model/EditSession.cpp", "edit_"): "data, not a part: the edit program a session without one takes",
    ("model/Program.cpp", "data_"): "data, not a part: the bytes of a program that has none yet",
}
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


def strip_templates(text):
    """The text with every <...> (nested) replaced by spaces, keeping its length."""
    out = list(text)
    depth, start = 0, None
    for i, ch in enumerate(text):
        if ch == "<" and not text.startswith("<<", i) and (depth or re.search(r"[\w:]\s*$", text[:i])):
            if depth == 0:
                start = i
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
            if depth == 0:
                for k in range(start, i + 1):
                    out[k] = " "
    return "".join(out)


def class_body(s, o, c):
    """The class body between the braces o and c with every nested block's inside blanked."""
    body = list(s.code[o + 1:c])
    for bo, bc, _, _ in s.blocks:
        if o < bo < c:
            for k in range(bo - o, bc - o - 1):
                if 0 <= k < len(body) and body[k] != "\n":
                    body[k] = " "
    return "".join(body)


def class_data_members(s, o, c):
    """Names of the data members declared at the top level of the class body between o and c."""
    names = set()
    for stmt in strip_templates(class_body(s, o, c)).split(";"):
        stmt = re.sub(r"^\s*(public|private|protected|signals|public\s+slots|private\s+slots|protected\s+slots)\s*:(?!:)", " ", stmt)
        stmt = re.sub(r"^\s*(public|private|protected)\s*:(?!:)", " ", stmt).strip()
        if not stmt or re.match(r"(using|typedef|friend|enum|class|struct|union|template|static_assert|Q_OBJECT)\b", stmt):
            continue
        decl = re.split(r"=|\{", stmt, 1)[0]
        if "(" in decl:
            continue
        m = re.search(r"(" + IDENT + r")\s*(?:\[[^\]]*\]\s*)*(?::\s*\d+\s*)?$", decl)
        if m and len(decl.split()) >= 2:
            names.add(m.group(1))
    return names


FUNCTION_TYPE = re.compile(r"\bstd::function\s*<\s*(.*?)\s*\(")
HANDLE_TYPE = re.compile(r"\*|\b(?:std::)?(?:unique_ptr|shared_ptr|weak_ptr)\s*<|\bQPointer\s*<|\bstd::function\s*<")


def function_aliases(sources):
    """The names `using` / `typedef` gives a std::function type: name -> the type."""
    aliases = {}
    for s in sources:
        for m in re.finditer(r"\busing\s+(" + IDENT + r")\s*=\s*(std::function\s*<[^;]*>)\s*;", s.code):
            aliases[m.group(1)] = m.group(2)
        for m in re.finditer(r"\btypedef\s+(std::function\s*<[^;]*>)\s*(" + IDENT + r")\s*;", s.code):
            aliases[m.group(2)] = m.group(1)
    return aliases


def handed_after_construction(sources):
    """Member functions (not constructors) that keep a handle handed to them: a parameter that
    is a pointer, smart pointer, std::function or reference stored in a member (`m_ = p`,
    `m_ = std::move(p)`, `m_ = &p`, `m_.reset(p)`, or `other->m_ = &p` on an object of its class). Each: (place, Class::Function, parameter
    type, kind), kind 'event' for an On... callback returning void, 'data' for a callback that
    answers, 'collaborator' for the rest."""
    aliases, classes, members = function_aliases(sources), set(), {}
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind == "class":
                classes.add(name)
                members.setdefault(name, set()).update(class_data_members(s, o, c))
    found = []
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind != "function":
                continue
            parts = name.split("::")
            fn = parts[-1]
            if len(parts) >= 2:
                owner = re.sub(r"<.*", "", parts[-2])
            else:
                enclosing = [n for (bo, bc, k, n) in s.scopes(o + 1) if k == "class" and bo < o]
                owner = enclosing[-1] if enclosing else None
            if owner is None or owner not in classes or fn == owner or fn.startswith(("~", "operator")):
                continue
            head = s.header(o)
            at = re.search(r"(?<![\w])" + re.escape(fn) + r"\s*\(", head)
            if not at:
                continue
            params, _ = args_at(head, at.end() - 1)
            body = s.code[o + 1:c]
            kept = None
            for param in params:
                if kept:
                    break
                p = re.match(r"(.*?)(" + IDENT + r")\s*(?:=.*)?$", param)
                if not p or not p.group(1).strip():
                    continue
                ptype, pname = p.group(1).strip(), p.group(2)
                resolved = ptype
                for alias, target in aliases.items():
                    resolved = re.sub(r"(?<![\w])(?:\w+::)*" + alias + r"(?![\w])", target, resolved)
                handle = HANDLE_TYPE.search(strip_templates(resolved).replace("  ", " ")) or \
                    re.search(r"\b(?:std::)?(?:unique_ptr|shared_ptr|weak_ptr|function)\s*<|\bQPointer\s*<", resolved)
                is_ref = "&" in strip_templates(resolved) and not handle
                if not handle and not is_ref:
                    continue
                value = r"(?:std::move\s*\(\s*%s\s*\)|std::forward\s*<[^;]*>\s*\(\s*%s\s*\)|%s)" % (pname, pname, pname)
                if is_ref:
                    value = r"(?:&\s*%s|std::ref\s*\(\s*%s\s*\))" % (pname, pname)
                store = re.compile(r"(?<![\w.>:])((?:this\s*->\s*|" + IDENT + r"\s*(?:->|\.)\s*)?" + IDENT + r")\s*(?:\.\s*reset\s*\(\s*" + value +
                                   r"\s*\)|=(?!=)\s*" + value + r"\s*;)")
                for st in store.finditer(body):
                    lhs = re.sub(r"\s", "", st.group(1))
                    if re.search(r"(->|\.)", lhs) and not lhs.startswith("this->"):
                        if not lhs.endswith("_"):
                            continue  # a field of something else, not a member of this class's kind
                    elif not (lhs.startswith("this->") or lhs.endswith("_") or lhs in members.get(owner, ())):
                        continue
                    before = body[:st.start()].rstrip()
                    if re.search(r"[\w>&*]$", before) and not re.search(r"\b(else|return)$", before):
                        continue  # a local declared here
                    ft = FUNCTION_TYPE.search(resolved)
                    if ft:
                        named_on = re.match(r"(?:Set)?On[A-Z]", fn) or re.match(r"(?:this->)?[oO]n[A-Z]", lhs)
                        void = ft.group(1).strip() == "void"
                        kind = "event" if void and named_on else "unnamed event" if void else "data"
                    else:
                        kind = "collaborator"
                    kept = (s.where(o + 1 + st.start()), owner + "::" + fn, " ".join(ptype.split()), kind, "stored")
                    break
                if kept:
                    break
                # Kept by a callback: captured into a lambda that is handed to another object's
                # function (`x->OnPacket([&p] {...})`, `connect(..., [p] {...})`) or stored in a
                # member (`m_ = [p] {...}`, `m_ = std::make_unique<X>([&p] {...})`).
                for lam, setter in kept_lambdas(body, owner, members):
                    if not captures(body, lam, pname, is_ref):
                        continue
                    ft = FUNCTION_TYPE.search(resolved)
                    if ft:
                        named_on = re.match(r"(?:Set)?On[A-Z]", fn) or re.match(r"(?:Set)?On[A-Z]", setter)
                        void = ft.group(1).strip() == "void"
                        kind = "event" if void and named_on else "unnamed event" if void else "data"
                    else:
                        kind = "collaborator"
                    kept = (s.where(o + 1 + lam), owner + "::" + fn, " ".join(ptype.split()), kind, "captured")
                    break
            if kept:
                found.append(kept)
    found.sort(key=lambda f: (f[0].split(":")[0], int(f[0].split(":")[1])))
    return found


LAMBDA = re.compile(r"\[([^\[\]]*)\]\s*(?:\([^()]*(?:\([^()]*\)[^()]*)*\)\s*)?(?:mutable\s*)?(?:noexcept\s*)?(?:->\s*[^{;]*)?\{")


def enclosing_paren(code, pos):
    """The position of the innermost "(" still open at pos, or None."""
    depth = 0
    for i in range(pos - 1, -1, -1):
        ch = code[i]
        if ch in ")]}":
            depth += 1
        elif ch in "([{":
            if depth == 0:
                return i if ch == "(" else None
            depth -= 1
    return None


def statement_start(code, pos):
    """Where the statement around pos begins: after the last ";", "{" or "}" outside brackets."""
    depth = 0
    for i in range(pos - 1, -1, -1):
        ch = code[i]
        if ch in ")]":
            depth += 1
        elif ch in "([":
            if depth == 0:
                continue
            depth -= 1
        elif ch == "}" and depth == 0:
            return i + 1
        elif ch in ";{" and depth == 0:
            return i + 1
    return 0


def kept_lambdas(body, owner, members):
    """Lambdas in a function body that outlive the call: (offset, the function they are handed
    to or the member they are stored in)."""
    out = []
    for m in LAMBDA.finditer(body):
        before = body[:m.start()].rstrip()
        if not re.search(r"(?:[(,={]|\breturn)$", before):
            continue  # a subscript, an attribute or an array, not a lambda
        op = enclosing_paren(body, m.start())
        if op is not None:
            callee = re.search(r"((?:->|\.)\s*(" + IDENT + r")|(?<![\w])(connect))\s*(?:<[^;{}()]*>)?\s*$", body[:op])
            if callee:
                out.append((m.start(), callee.group(2) or callee.group(3)))
                continue
        start = statement_start(body, m.start())
        st = re.match(r"\s*((?:this\s*->\s*)?" + IDENT + r")\s*=(?!=)", body[start:m.start()])
        if st:
            lhs = re.sub(r"\s", "", st.group(1))
            if lhs.startswith("this->") or lhs.endswith("_") or lhs in members.get(owner, ()):
                out.append((m.start(), lhs))
            continue
        # A lambda named first (`auto f = [&p] {...};`) and kept after by its name.
        local = re.match(r"\s*(?:const\s+)?auto\s*&?\s*(" + IDENT + r")\s*=\s*$", body[start:m.start()])
        if not local:
            continue
        for use in re.finditer(r"(?<![\w.>:])" + local.group(1) + r"(?![\w(])", body[m.end():]):
            at = m.end() + use.start()
            op = enclosing_paren(body, at)
            callee = op is not None and re.search(r"((?:->|\.)\s*(" + IDENT + r")|(?<![\w])(connect))\s*(?:<[^;{}()]*>)?\s*$", body[:op])
            if callee:
                out.append((m.start(), callee.group(2) or callee.group(3)))
                break
            st = re.match(r"\s*((?:this\s*->\s*)?" + IDENT + r")\s*=(?!=)\s*(?:std::move\s*\(\s*)?$", body[statement_start(body, at):at])
            if st:
                lhs = re.sub(r"\s", "", st.group(1))
                if lhs.startswith("this->") or lhs.endswith("_") or lhs in members.get(owner, ()):
                    out.append((m.start(), lhs))
                    break
    return out


def captures(body, lam, pname, is_ref):
    """Whether the lambda at lam keeps the parameter pname: a reference parameter by reference, a
    pointer, smart pointer or std::function by reference or by copy."""
    m = LAMBDA.match(body, lam)
    items = [" ".join(i.split()) for i in m.group(1).split(",")]
    end = m.end() - 1
    depth = 0
    for i in range(end, len(body)):
        if body[i] == "{":
            depth += 1
        elif body[i] == "}":
            depth -= 1
            if depth == 0:
                end = i
                break
    used = re.search(r"(?<![\w.>:])" + re.escape(pname) + r"(?![\w])", body[m.end():end])
    word = re.escape(pname)
    for item in items:
        if re.fullmatch(r"&\s*" + word, item) or re.fullmatch(r"&\s*" + IDENT + r"\s*=\s*" + word, item) \
                or re.fullmatch(IDENT + r"\s*=\s*&\s*" + word, item):
            return True
        if not is_ref and (item == pname or re.fullmatch(IDENT + r"\s*=\s*(?:std::move\s*\(\s*%s\s*\)|%s)" % (word, word), item)):
            return True
        if item == "&" and used:
            return True
        if item == "=" and used and not is_ref:
            return True
    return False


def answering_fields_written(sources):
    """Writes (`x.F = ...`, `x->F = ...`, `x.On().F = ...`) of a data member F declared as a
    std::function that returns a value (through a `using` or `typedef` too), made anywhere but
    in a constructor of the class that declares F: an answer handed in after the object is made."""
    aliases = function_aliases(sources)
    fields = {}  # name -> (owner class, place)
    decl = re.compile(r"(std::function\s*<\s*([^;{}]*?)\s*\([^;{}]*\)\s*>|\b(" + IDENT + r"))\s+(" + IDENT + r")\s*(?:;|=|\{)")
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind != "class":
                continue
            text = class_body(s, o, c)
            for m in decl.finditer(text):
                if m.group(3):
                    target = aliases.get(m.group(3))
                    ret = FUNCTION_TYPE.search(target).group(1).strip() if target and FUNCTION_TYPE.search(target) else None
                else:
                    ret = m.group(2).strip()
                if ret:
                    full = "::".join(s.scope_names(o) + [name])
                    fields.setdefault(m.group(4), []).append((full, ret != "void"))
    # A name some class declares as a void callback too: a write counts when what is written
    # answers (a lambda that returns a value).
    answering = {f: [o for o, answers in decls if answers] for f, decls in fields.items()}
    shared = {f for f, decls in fields.items() if any(not answers for _, answers in decls)}
    out = []
    if not any(answering.values()):
        return out
    write = re.compile(r"(?:\.|->)\s*(" + "|".join(map(re.escape, sorted(f for f in answering if answering[f]))) + r")\s*=(?!=)")
    for s in sources:
        for m in write.finditer(s.code):
            # A local value of the struct being filled to be handed to a constructor is no
            # write into a made object.
            var = re.search(r"(?<![\w.>:])(" + IDENT + r")\s*\.\s*$", s.code[max(0, m.start() - 80):m.start() + 1])
            if var:
                fn_block = [b for b in s.scopes(m.start()) if b[2] == "function"]
                body = s.code[fn_block[-1][0]:m.start()] if fn_block else ""
                kinds = {o.split("::")[-1] for o in answering[m.group(1)]}
                if re.search(r"\b(?:%s)\s+%s\s*(?:;|\{|=)" % ("|".join(map(re.escape, kinds)), re.escape(var.group(1))), body):
                    continue
            if m.group(1) in shared:
                end = s.code.find(";", m.end())
                rhs = s.code[m.end():end if end >= 0 else len(s.code)]
                o = s.code.find("{", m.end())
                if o >= 0 and o in s.match and s.match[o] > end:
                    rhs = s.code[m.end():s.match[o]]
                if not re.search(r"\breturn\s+[^;\s]", rhs):
                    continue
            owner = answering[m.group(1)][0].split("::")[-1] if len(answering[m.group(1)]) == 1 else None
            shown = answering[m.group(1)][0] if owner else " or ".join(answering[m.group(1)])
            fn, classes = s.function_at(m.start())
            parts = (fn or "").split("::")
            if owner and parts[-1] == owner and (len(parts) >= 2 and parts[-2] == owner or classes and classes[-1] == owner):
                continue  # its own constructor
            out.append(s.where(m.start()) + "  " + m.group(1) + " = (" + shown + ")")
    return out



# ---- shapes of handing things over after the object is made ----

ACCESS_LABEL = re.compile(r"\b(public|private|protected)\s*(?:slots\s*|Q_SLOTS\s*)?:(?!:)|\b(?:signals|Q_SIGNALS)\s*:(?!:)")


def split_top(text, sep=","):
    """The text split at separators outside (), <>, [] and {}."""
    parts, cur, depth = [], [], 0
    for ch in text:
        if ch in "(<[{":
            depth += 1
        elif ch in ")>]}":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    parts.append("".join(cur))
    return parts


def class_statements(s, o, c, kind_word):
    """The statements at the top level of the class body between o and c, access labels taken
    out: (statement stripped, public, offset where it starts)."""
    text = class_body(s, o, c)
    public = kind_word != "class"
    start = 0
    for m in re.finditer(r"[;}]", text):
        begin, stmt = start, text[start:m.start()]
        start = m.end()
        for lab in ACCESS_LABEL.finditer(stmt):
            public = lab.group(1) == "public"
        stmt = ACCESS_LABEL.sub(lambda lab: " " * len(lab.group(0)), stmt)
        yield stmt.strip(), public, o + 1 + begin + len(stmt) - len(stmt.lstrip())


def class_fields(s, o, c, kind_word):
    """The non-static data members declared at the top level of the class body between o and c:
    (name, type as written, public, offset)."""
    out = []
    for stmt, public, pos in class_statements(s, o, c, kind_word):
        if not stmt or re.match(r"(using|typedef|friend|enum|class|struct|union|template|static_assert|static|constexpr|Q_\w+|inline\s+static)\b", stmt):
            continue
        decls = split_top(stmt)
        first = decls[0]
        plain = strip_templates(re.split(r"=|\{", first, 1)[0])
        if "(" in plain or "operator" in plain:
            continue
        nm = re.search(r"(" + IDENT + r")\s*(?:\[[^\]]*\]\s*)*(?::\s*\d+\s*)?$", plain)
        if not nm or len(plain.split()) < 2 and not re.search(r"[*&>]", plain[:nm.start()]):
            continue
        ftype = re.split(r"=|\{", first, 1)[0][:nm.start()].strip()
        out.append((nm.group(1), ftype, public, pos))
        for more in decls[1:]:
            nm2 = re.match(r"\s*[*&]*\s*(" + IDENT + r")", re.split(r"=|\{", more, 1)[0])
            if nm2:
                out.append((nm2.group(1), ftype, public, pos))
    return out


def class_functions(s, o, c, kind_word):
    """The member functions declared at the top level of the class body between o and c, static
    ones and constructors left out: (name, public, const, virtual, returns a value, offset)."""
    out = []
    for stmt, public, pos in class_statements(s, o, c, kind_word):
        if re.match(r"(using|typedef|friend|enum|class|struct|union|static_assert|static|Q_\w+)\b", stmt):
            continue
        fn = re.search(r"(~?" + IDENT + r")\s*\(", strip_templates(stmt))
        if not fn or fn.group(1).startswith("~") or fn.group(1) in ("operator", "Q_OBJECT") or "operator" in stmt[:fn.start()]:
            continue
        lead = strip_templates(stmt)[:fn.start()].strip()
        lead = re.sub(r"^template\s*", "", lead)
        words = [w for w in re.findall(IDENT, lead) if w not in ("virtual", "inline", "constexpr", "explicit", "const", "[[nodiscard]]", "nodiscard")]
        if not words:
            continue  # a constructor
        tail = stmt[stmt.find("(", fn.start()):]
        depth, close = 0, -1
        for i, ch in enumerate(tail):
            depth += ch == "("
            depth -= ch == ")"
            if depth == 0:
                close = i
                break
        after = tail[close + 1:] if close >= 0 else ""
        const = bool(re.match(r"\s*const\b", after))
        virtual = "virtual" in lead.split() or bool(re.search(r"\boverride\b|=\s*0\s*$", after))
        returns = words[-1] != "void" or "*" in lead
        out.append((fn.group(1), public, const, virtual, returns, pos))
    return out


def all_classes(sources):
    """Every class or struct of the product: full name -> (source, open, close, bases, fields)."""
    out = {}
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind != "class":
                continue
            head = s.header(o)
            word = re.match(r"(?:template\s*<.*?>\s*)?(class|struct|union)", head)
            bases = []
            colon = re.search(r"(?<!:):(?!:)(.*)$", strip_templates(head))
            if colon:
                for b in colon.group(1).split(","):
                    words = re.findall(IDENT + r"(?:\s*::\s*" + IDENT + r")*", b)
                    words = [w for w in words if w not in ("public", "private", "protected", "virtual")]
                    if words:
                        bases.append(re.sub(r"\s", "", words[-1]).split("::")[-1])
            full = "::".join(s.scope_names(o) + [name])
            out.setdefault(full, (s, o, c, bases, class_fields(s, o, c, word.group(1) if word else "class")))
    return out


def is_function_type(ftype, aliases):
    if re.search(r"\bstd::function\s*<", ftype):
        return True
    last = re.search(r"(" + IDENT + r")\s*$", ftype)
    return bool(last) and last.group(1) in aliases


def own_class_function(s, pos, owners):
    """Whether pos lies in a member function of one of the classes named (last names)."""
    fn, classes = s.function_at(pos)
    parts = (fn or "").split("::")
    return (len(parts) >= 2 and parts[-2] in owners) or bool(fn and classes and classes[-1] in owners)


def local_value(s, pos, var, types):
    """Whether var is declared, by value, in the function around pos with one of the types."""
    fn_block = [b for b in s.scopes(pos) if b[2] == "function"]
    if not fn_block:
        return False
    body = s.code[fn_block[0][0]:pos]
    return bool(re.search(r"(?<![\w])(?:%s)\s+%s\s*(?:;|\{|=)" % ("|".join(map(re.escape, types)), re.escape(var)), body))


def on_struct_writes(sources):
    """Writes into the event struct an `On()` accessor hands out: `x.On().F = `, `x->On().F = `,
    `On().F = `, the whole struct (`x.On() = {}`), and the same through a reference or pointer
    bound to `On()` (`auto& e = x.On(); e.F = `)."""
    out = []
    write = r"\s*(?:=(?!=)|\.\s*swap\s*\()"
    for s in sources:
        for m in re.finditer(r"(?<![\w])On\s*\(\s*\)\s*(?:(?:\.|->)\s*(" + IDENT + r"))?" + write, s.code):
            out.append(s.where(m.start()) + "  " + " ".join(src_snip(s, max(0, s.code.rfind("\n", 0, m.start()) + 1)).split())[:100])
        for b in re.finditer(r"(?:\bauto|" + IDENT + r")\s*([&*])\s*(" + IDENT + r")\s*=\s*(&?)[^;]*?\bOn\s*\(\s*\)\s*;", s.code):
            for m in re.finditer(r"(?<![\w.>:])" + re.escape(b.group(2)) + r"\s*(?:(?:\.|->)\s*(" + IDENT + r"))?" + write, s.code[b.end():]):
                at = b.end() + m.start()
                out.append(s.where(at) + "  " + " ".join(src_snip(s, at).split())[:100] + "  (" + b.group(2) + ": On())")
    return sorted(set(out), key=lambda t: (t.split(":")[0], int(t.split(":")[1].split()[0])))


def callback_field_writes(sources, classes, aliases):
    """Writes (`x.F = `, `x->F = `) of a public data member F of std::function type of another
    class: not through `On()` (counted apart), not in a member function of a class that declares
    F. Writes into a local value that is then handed to a `new` or `make_unique` / `make_shared`
    come back apart: (counted, handed to a constructor)."""
    owners, other = {}, set()
    for full, (s, o, c, bases, fields) in classes.items():
        for name, ftype, public, pos in fields:
            if is_function_type(ftype, aliases):
                if public:
                    owners.setdefault(name, set()).add(full.split("::")[-1])
            else:
                other.add(name)
    out, handed = [], []
    if not owners:
        return out, handed
    write = re.compile(r"(?:\.|->)\s*(" + "|".join(map(re.escape, sorted(owners))) + r")\s*=(?!=)")
    for s in sources:
        for m in write.finditer(s.code):
            before = s.code[max(0, m.start() - 200):m.start()]
            if re.search(r"\bOn\s*\(\s*\)\s*$", before) or re.search(r"\bthis\s*$", before):
                continue
            if own_class_function(s, m.start(), owners[m.group(1)]):
                continue
            var = re.search(r"(?<![\w.>:])(" + IDENT + r")\s*$", before)
            text = s.where(m.start()) + "  " + " ".join(src_snip(s, max(0, s.code.rfind("\n", 0, m.start()) + 1)).split())[:100]
            if var and local_value(s, m.start(), var.group(1), owners[m.group(1)]):
                fn_block = [b for b in s.scopes(m.start()) if b[2] == "function"]
                rest = s.code[m.end():fn_block[0][1]]
                if re.search(r"(?:\bnew\s+[\w:]+\s*[({]|\bmake_(?:unique|shared)\s*<[^;]*?>\s*\()[^;]*\b%s\b" % re.escape(var.group(1)), rest):
                    handed.append(text)
                    continue
            if var and re.search(r"(?:\bauto|" + IDENT + r")\s*[&*]\s*" + re.escape(var.group(1)) + r"\s*=[^;]*\bOn\s*\(\s*\)\s*;", s.code[:m.start()]):
                continue  # bound to On(): counted with the On() writes
            if m.group(1) in other:
                rhs = s.code[m.end():m.end() + 40].lstrip()
                if not re.match(r"\[|nullptr\b|\{\s*\}|std::bind\b|&", rhs):
                    continue  # a name some class also gives a plain datum
            out.append(text)
    return out, handed


QT_WINDOWS = {
    "QWidget": "QWidget", "QMainWindow": "QWidget", "QDialog": "QWidget", "QWindow": None,
    "QFrame": "QWidget", "QLabel": "QFrame", "QAbstractButton": "QWidget", "QPushButton": "QAbstractButton",
    "QToolButton": "QAbstractButton", "QCheckBox": "QAbstractButton", "QRadioButton": "QAbstractButton",
    "QCommandLinkButton": "QPushButton", "QLineEdit": "QWidget", "QAbstractScrollArea": "QFrame",
    "QTextEdit": "QAbstractScrollArea", "QTextBrowser": "QTextEdit", "QPlainTextEdit": "QAbstractScrollArea",
    "QScrollArea": "QAbstractScrollArea", "QAbstractItemView": "QAbstractScrollArea", "QListView": "QAbstractItemView",
    "QListWidget": "QListView", "QTreeView": "QAbstractItemView", "QTreeWidget": "QTreeView",
    "QTableView": "QAbstractItemView", "QTableWidget": "QTableView", "QHeaderView": "QAbstractItemView",
    "QGraphicsView": "QAbstractScrollArea", "QMdiArea": "QAbstractScrollArea", "QComboBox": "QWidget",
    "QFontComboBox": "QComboBox", "QAbstractSlider": "QWidget", "QSlider": "QAbstractSlider",
    "QScrollBar": "QAbstractSlider", "QDial": "QAbstractSlider", "QAbstractSpinBox": "QWidget",
    "QSpinBox": "QAbstractSpinBox", "QDoubleSpinBox": "QAbstractSpinBox", "QDateTimeEdit": "QAbstractSpinBox",
    "QMenu": "QWidget", "QMenuBar": "QWidget", "QToolBar": "QWidget", "QStatusBar": "QWidget",
    "QTabWidget": "QWidget", "QTabBar": "QWidget", "QGroupBox": "QWidget", "QSplitter": "QFrame",
    "QStackedWidget": "QFrame", "QToolBox": "QFrame", "QProgressBar": "QWidget", "QLCDNumber": "QFrame",
    "QCalendarWidget": "QWidget", "QDockWidget": "QWidget", "QMdiSubWindow": "QWidget", "QSizeGrip": "QWidget",
    "QRubberBand": "QWidget", "QSplashScreen": "QWidget", "QFocusFrame": "QWidget", "QKeySequenceEdit": "QWidget",
    "QDialogButtonBox": "QWidget", "QOpenGLWidget": "QWidget", "QMessageBox": "QDialog", "QFileDialog": "QDialog",
    "QInputDialog": "QDialog", "QColorDialog": "QDialog", "QFontDialog": "QDialog", "QProgressDialog": "QDialog",
    "QErrorMessage": "QDialog", "QWizard": "QDialog", "QWizardPage": "QWidget",
}


def window_classes(classes):
    """Every window class: Qt's widget classes and QWindow, and each product class deriving from
    one, directly or not (last name -> its bases)."""
    bases = {k: ([v] if v else []) for k, v in QT_WINDOWS.items()}
    for full, (s, o, c, written, fields) in classes.items():
        bases.setdefault(full.split("::")[-1], written)
    windows = set(QT_WINDOWS)
    grew = True
    while grew:
        grew = False
        for name, bs in bases.items():
            if name not in windows and any(b in windows for b in bs):
                windows.add(name)
                grew = True
    return windows, bases


def derives(name, base, bases, seen=None):
    if name == base:
        return True
    seen = seen or set()
    if name in seen:
        return False
    seen.add(name)
    return any(derives(b, base, bases, seen) for b in bases.get(name, ()))


def window_casts(sources, classes):
    """static_cast to a pointer or reference of a window class: (downcasts, upcasts written as a
    cast, qobject_cast / dynamic_cast of windows)."""
    windows, bases = window_classes(classes)
    returns = {}  # function name -> the classes its declarations return a pointer to
    for s in sources:
        for m in re.finditer(r"(?<![\w:])(" + IDENT + r")\s*\*\s*(" + IDENT + r")\s*\([^;{}()]*\)\s*(?:const\s*)?(?:override\s*)?[{;]", s.code):
            returns.setdefault(m.group(2), set()).add(m.group(1))
    down, up, other = [], [], []
    for s in sources:
        for m in re.finditer(r"(?<![\w])(static_cast|qobject_cast|dynamic_cast)\s*<\s*(?:const\s+)?((?:" + IDENT + r"\s*::\s*)*(" + IDENT + r"))\s*(?:const\s*)?([*&])\s*>\s*\(", s.code):
            target = m.group(3)
            if target not in windows:
                continue
            args, _ = args_at(s.code, m.end() - 1)
            arg = args[0] if args else ""
            text = "%s  %s<%s%s>(%s)" % (s.where(m.start()), m.group(1), re.sub(r"\s", "", m.group(2)), m.group(4), arg)
            if m.group(1) != "static_cast":
                other.append(text)
                continue
            called = re.search(r"(" + IDENT + r")\s*\(\s*\)$", arg)
            named = re.fullmatch(IDENT, arg)
            known = set()
            if called:
                known = returns.get(called.group(1), set())
            elif named:
                fn_block = [b for b in s.scopes(m.start()) if b[2] == "function"]
                scope = s.code[fn_block[0][0] - 300 if fn_block else 0:m.start()]
                known = set(re.findall(r"(" + IDENT + r")\s*\*\s*" + re.escape(arg) + r"\b", scope))
            if arg == "this" or (known and all(k in windows and derives(k, target, bases) for k in known)):
                up.append(text)
            else:
                down.append(text)
    return down, up, other


def app_lookups(sources):
    """Calls of App's member functions that return a pointer (raw or smart, by value), and those
    whose result is tested for null: (calls, checked calls)."""
    nullable = set()
    app_names = set()
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind == "class" and name == "App":
                body = s.code[o + 1:c]
                for m in re.finditer(r"(?:\*|\b(?:std::)?(?:shared_ptr|unique_ptr)\s*<[^;{}()]*>)\s*(" + IDENT + r")\s*\(\s*\)\s*(?:const\s*)?[{;]", body):
                    nullable.add(m.group(1))
        for m in re.finditer(r"(?<![\w:])App\s*(?:const\s*)?[&*]\s*(" + IDENT + r")", s.code):
            app_names.add(m.group(1))
    calls, checked = [], []
    if not nullable:
        return calls, checked
    names = "|".join(map(re.escape, sorted(nullable)))
    for s in sources:
        for m in re.finditer(r"(?<![\w])(" + names + r")\s*\(\s*\)", s.code):
            before = s.code[max(0, m.start() - 200):m.start()]
            recv = re.search(r"(?:(?<![\w.>])(" + IDENT + r")\s*(?:\.|->)|\bthis\s*->|(?<![\w.>:]))\s*$", before)
            if not recv:
                continue
            if recv.group(1):
                if recv.group(1) not in app_names:
                    continue
            elif not re.search(r"this\s*->\s*$", before):
                # Unqualified: a call from App's own member functions (a declaration lies outside one).
                if not own_class_function(s, m.start(), {"App"}):
                    continue
            start = m.start() - (len(before) - recv.start())
            text = s.where(m.start()) + "  " + " ".join(s.code[start:m.end()].split())
            calls.append(text)
            after = s.code[m.end():m.end() + 40]
            pre = s.code[max(0, start - 40):start]
            operand = not re.match(r"\s*(?:->|\.|\[)", after)
            tested = operand and (re.search(r"(?:!|&&|\|\|)\s*$", pre) or re.match(r"\s*(?:&&|\|\||\?|[=!]=\s*nullptr)", after)
                                  or (re.search(r"\b(?:if|while)\s*\(\s*$", pre) and re.match(r"\s*\)", after)))
            if not tested and operand:
                bound = re.search(r"(" + IDENT + r")\s*=\s*$", pre)
                if bound:
                    var = re.escape(bound.group(1))
                    if re.search(r"\b(?:if|while)\s*\([^;]*$", s.code[max(0, start - 120):start]):
                        tested = True  # bound in a condition: `if (T* p = app.X())`
                    else:
                        fn_block = [b for b in s.scopes(m.start()) if b[2] == "function"]
                        rest = s.code[m.end():fn_block[-1][1]] if fn_block else ""
                        tested = bool(re.search(r"(?:!\s*%s\b|\b%s\s*(?:&&|\|\||\?|[=!]=\s*nullptr)|\b(?:if|while)\s*\(\s*%s\s*\))" % (var, var, var), rest))
            if tested:
                checked.append(text)
    return calls, checked


WINDOW_FLAG = re.compile(r"Window|Popup|PopUp|Dialog|(?:Open|Opened|Exists|Shown|Visible|Showing)$")


def session_state_fields(sources, classes):
    """The data members of the state structs EditSession's accessors hand out, each with the
    files that write and read it: (counted, all) as listed lines."""
    functions = {}

    def members(full):
        """The public member functions of a class of the product, none for one with a virtual
        function: that is a part's interface, not state."""
        if full not in functions:
            cs, o, c = classes[full][:3]
            word = re.match(r"(?:template\s*<.*?>\s*)?(class|struct|union)", cs.header(o))
            found = class_functions(cs, o, c, word.group(1) if word else "class")
            functions[full] = [] if any(f[3] for f in found) else [f for f in found if f[1]]
        return functions[full]

    def mutators(full):
        return [f for f in members(full) if not f[2]]

    def class_of(type_text):
        """The class of the product a field's type names, or None."""
        last = re.search(r"((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*$", re.sub(r"[*&]|\bconst\b", " ", type_text))
        if not last:
            return None
        name = re.sub(r"\s+", "", last.group(1))
        hits = [full for full in classes if full == name or full.endswith("::" + name)]
        return hits[0] if len(hits) == 1 else None

    # A state class's setter writes what its name says: SetCurrentBank writes CurrentBank, which
    # the getter CurrentBank() reads; another non-const function writes a value of its own name.
    def prop(name):
        return name[3:] if re.match(r"Set[A-Z_]", name) else name

    accessors = {}  # accessor -> full name of the struct
    typed_session = set()
    for s in sources:
        for m in re.finditer(r"(?<![\w:])EditSession\s*(?:const\s*)?[&*]\s*(" + IDENT + r")", s.code):
            typed_session.add(m.group(1))
        for o, c, kind, name in s.blocks:
            if kind != "class" or name != "EditSession":
                continue
            body = s.code[o + 1:c]
            for m in re.finditer(r"(?<![\w:])((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*&\s*(" + IDENT + r")\s*\(\s*\)\s*(?:const\s*)?\{", body):
                if re.search(r"\bconst\s*$", body[max(0, m.start() - 12):m.start()]):
                    continue  # read only: what the session was made with, not state
                written = re.sub(r"\s+", "", m.group(1))
                scopes = s.scope_names(o) + [name]
                for i in range(len(scopes), -1, -1):
                    full = "::".join(scopes[:i] + [written])
                    if full in classes and (any(public for _, _, public, _ in classes[full][4]) or mutators(full)):
                        accessors[m.group(2)] = full
                        break
    if not accessors:
        return [], [], []
    sess = r"(?:(?<![\w.>])\*\s*)?(?:\b\w*[sS]ession_?\b|\bSession\s*\(\s*\)" + (
        "|(?<![\w.>])(?:" + "|".join(map(re.escape, sorted(typed_session))) + r")\b" if typed_session else "") + ")"
    acc = "(" + "|".join(map(re.escape, sorted(accessors))) + ")"
    # Functions of no arguments elsewhere that hand out one of these structs (a module's own
    # `Shared()` returning session.Sequencer()): reached through them too.
    helpers = {}
    for s in sources:
        for m in re.finditer(r"(?<![\w:.>])((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*&\s*((?:" + IDENT + r"\s*::\s*)*(" + IDENT + r"))\s*\(\s*\)\s*(?:const\s*)?[{;]", s.code):
            written = re.sub(r"\s+", "", m.group(1))
            if re.search(r"\bconst\s*$", s.code[max(0, m.start() - 12):m.start()]) or m.group(3) in accessors:
                continue
            for full in set(accessors.values()):
                if full == written or full.endswith("::" + written):
                    helpers[m.group(3)] = full
    by_type = {}  # name -> struct types it is bound to (a reference or pointer)
    for s in sources:
        for m in re.finditer(r"(?<![\w:.>])((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*(?:const\s*)?[&*]\s*(" + IDENT + r")\s*(?=[=,;){])", s.code):
            written = re.sub(r"\s+", "", m.group(1))
            for full in set(accessors.values()):
                if full == written or full.endswith("::" + written):
                    by_type.setdefault(m.group(2), set()).add(full)
    writes, reads = {}, {}  # (struct, field) -> {file: first line}
    mutate = r"(?:\s*(?:\[[^\]]*\]\s*)*(?:[-+*/|&^%]|<<|>>)?=(?!=)|\s*(?:\+\+|--)|\s*\.\s*(?:push_back|emplace_back|clear|assign|resize|insert|erase|swap|fill|Set|Take)\s*\()"
    for s in sources:
        names = {k: set(v) for k, v in by_type.items()}
        for m in re.finditer(r"(?:\bauto|" + IDENT + r")\s*(?:const\s*)?[&*]\s*(" + IDENT + r")\s*=\s*&?\s*" + sess + r"\s*(?:\.|->)\s*" + acc + r"\s*\(\s*\)\s*;", s.code):
            names.setdefault(m.group(1), set()).add(accessors[m.group(2)])
        pats = [(re.compile(sess + r"\s*(?:\.|->)\s*" + acc + r"\s*\(\s*\)\s*(?:\.|->)\s*(" + IDENT + r")"), accessors)]
        if helpers:
            pats.append((re.compile(r"(?<![\w.>:])(" + "|".join(map(re.escape, sorted(helpers))) + r")\s*\(\s*\)\s*(?:\.|->)\s*(" + IDENT + r")"), helpers))
        if names:
            pats.append((re.compile(r"(?<![\w.>:])(" + "|".join(map(re.escape, sorted(names))) + r")\s*(?:\.|->)\s*(" + IDENT + r")"), names))
        for pat, bound in pats:
            for m in pat.finditer(s.code):
                types = bound[m.group(1)] if isinstance(bound[m.group(1)], set) else {bound[m.group(1)]}
                rest = s.code[m.end():m.end() + 60]
                for t in types:
                    public_fields = {f: ftype for f, ftype, public, _ in classes[t][4] if public}
                    if m.group(2) in public_fields:
                        pre = s.code[max(0, m.start() - 3):m.start()]
                        # A call of a non-const function of the field's own class writes it;
                        # one that answers something reads it too (a one-shot's Take).
                        call = re.match(r"\s*\.\s*(" + IDENT + r")\s*\(", rest)
                        own = class_of(public_fields[m.group(2)]) if call else None
                        fn = next((f for f in members(own) if f[0] == call.group(1)), None) if own else None
                        if fn and not fn[2]:
                            writes.setdefault((t, m.group(2)), {}).setdefault(s.path, s.line(m.start()))
                            if fn[4]:
                                reads.setdefault((t, m.group(2)), {}).setdefault(s.path, s.line(m.start()))
                            continue
                        into = writes if re.match(mutate, rest) or re.search(r"(?:\+\+|--)\s*$", pre) else reads
                        into.setdefault((t, m.group(2)), {}).setdefault(s.path, s.line(m.start()))
                        continue
                    if not re.match(r"\s*\(", rest):
                        continue
                    fn = next((f for f in members(t) if f[0] == m.group(2)), None)
                    if fn is None:
                        continue
                    key = (t, prop(fn[0]) + "()")
                    if not fn[2]:
                        writes.setdefault(key, {}).setdefault(s.path, s.line(m.start()))
                    if fn[2] or fn[4]:
                        reads.setdefault(key, {}).setdefault(s.path, s.line(m.start()))
    counted, named, parked, listed = [], [], [], []
    for t in sorted(set(accessors.values())):
        s, o, c, bases, fields = classes[t]
        # The values a state class's setters write, each once, where its first setter stands.
        written_by_calls, seen = [], set()
        for name, _, const, _, _, pos in members(t):
            if not const and prop(name) not in seen:
                seen.add(prop(name))
                written_by_calls.append((prop(name) + "()", "", True, pos))
        for f, ftype, public, pos in fields + written_by_calls:
            if not public:
                continue
            w, r = writes.get((t, f), {}), reads.get((t, f), {})
            text = "%s  %s::%s  written in %s; read in %s" % (
                s.where(pos), t, f, ", ".join("%s:%d" % kv for kv in sorted(w.items())) or "none",
                ", ".join("%s:%d" % kv for kv in sorted(r.items())) or "none")
            listed.append(text)
            is_flag = bool(WINDOW_FLAG.search(f))
            is_arg = len(w) >= 2 and bool(r)
            if is_flag:
                named.append(text)
            if is_arg:
                parked.append(text)
            if is_flag or is_arg:
                counted.append(text)
    return counted, named, parked, listed


def session_takers(sources):
    """Functions (and constructors) with a parameter of type `EditSession&`, `const
    EditSession&` or `EditSession*`, each once however often declared; lambdas apart."""
    funcs, lambdas = {}, []
    for s in sources:
        for m in re.finditer(r"(?<![\w:])(?:const\s+)?EditSession\s*(?:const\s*)?[&*]", s.code):
            if re.search(r"<\s*$", s.code[max(0, m.start() - 20):m.start()]):
                continue  # a cast's or a template's argument
            op = enclosing_paren(s.code, m.start())
            if op is None:
                continue
            lead = s.code[max(0, op - 200):op]
            args, end = args_at(s.code, op)
            if s.code[end + 1:end + 20].lstrip().startswith(">"):
                continue  # a function type, as in std::function<void(EditSession&)>
            if re.search(r"\]\s*$", lead):
                lambdas.append(s.where(m.start()) + "  " + " ".join(s.code[m.start():end + 1].split())[:80])
                continue
            nm = re.search(r"((?:" + IDENT + r"\s*::\s*)*~?(" + IDENT + r"))\s*$", lead)
            if not nm or nm.group(2) in CONTROL or nm.group(2) in KEYWORDS:
                continue
            if re.match(r"\s*(?:const\s*)?=\s*delete\b", s.code[end + 1:end + 30]):
                continue  # a deleted copy or assignment
            params = []
            for a in args:
                a = re.sub(r"\s*=.*", "", a)
                p = re.match(r"(.*[\s*&>\]])(" + IDENT + r")$", a)
                t = p.group(1) if p and p.group(1).strip() not in ("const", "unsigned", "signed", "long", "") else a
                params.append(re.sub(r"\s+", "", t))
            key = "::".join(s.scope_names(m.start()) + [re.sub(r"\s", "", nm.group(1))]) + "(" + ",".join(params) + ")"
            if any(b[2] == "namespace" and b[3] == "(unnamed)" for b in s.scopes(op)):
                key += " (" + s.path + ")"
            funcs.setdefault(key, s.where(op))
    return ["%s  %s" % (w, k) for k, w in sorted(funcs.items(), key=lambda kv: (kv[1].split(":")[0], int(kv[1].split(":")[1])))], lambdas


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
    handed = handed_after_construction(sources)
    kept = {f[1] for f in handed}
    named_only = ["%s  %s  (named setter)" % (w, k) for k, w in sorted(setter_defs.items(), key=lambda kv: kv[1]) if k not in kept]
    setters = ["%s  %s(%s)" % (w, f, p) for w, f, p, kind, how in handed if kind == "collaborator"]
    suppliers = ["%s  %s(%s)" % (w, f, p) for w, f, p, kind, how in handed if kind == "data"]
    unnamed = ["%s  %s(%s)" % (w, f, p) for w, f, p, kind, how in handed if kind == "unnamed event"]
    captured = ["%s  %s(%s)" % (w, f, p) for w, f, p, kind, how in handed if how == "captured" and kind != "event"]
    two_step = [c for c in setter_calls if re.search(r"\bConstructor\s*\(", c.split("  ", 1)[1])]
    figure("collaborator setters", setters + suppliers + unnamed + named_only + two_step, subs=[
        ("collaborators kept by a member function", setters),
        ("data-supplying callbacks kept by one", suppliers),
        ("void callbacks not named On... kept by one", unnamed),
        ("named setters the rule above misses", named_only),
        ("two-step Constructor( calls", two_step),
        ("of them, kept by a callback they are captured into", captured),
        ("collaborator setter calls", setter_calls)] + subs[:-1] + [
        ("setter functions", ["%s  %s" % (w, k) for k, w in sorted(setter_defs.items(), key=lambda kv: kv[1])]),
        ("Constructor() functions", ["%s  %s" % (w, k) for k, w in sorted(constructor_fns.items(), key=lambda kv: kv[1])]),
        ("Constructor( calls in its own constructor, left out", in_construction)])
    figure("event callbacks set after construction", ["%s  %s(%s)" % (w, f, p) for w, f, p, kind, how in handed if kind == "event"])
    figure("data-supplying callback fields set after construction", answering_fields_written(sources))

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
    # The same written into the session's own parts, however reached: `session.X().M = `,
    # `session_->X().M = `, or through a reference or pointer bound to such a part (a local,
    # a parameter or a member), M a pointer member of the type `X()` returns.
    session_parts = {}  # accessor name -> the part's full class name
    part_types = {}     # full class name of a part -> its pointer members
    for s in sources:
        for o, c, kind, name in s.blocks:
            if kind != "class" or name != "EditSession":
                continue
            body = s.code[o + 1:c]
            for m in re.finditer(r"(?<![\w:])((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*[&*]\s*(" + IDENT + r")\s*\(\s*\)\s*(?:const\s*)?[{;]", body):
                written = re.sub(r"\s+", "", m.group(1))
                for full in ("::".join(s.scope_names(o) + [name, written]), written):
                    if full in pointer_members:
                        session_parts[m.group(2)] = full
                        part_types[full] = pointer_members[full]
                        break

    def part_named(written, scopes):
        """The part class a type written in the given scopes names, or None."""
        written = re.sub(r"\s+", "", written)
        for i in range(len(scopes), -1, -1):
            full = "::".join(scopes[:i] + [written])
            if full in part_types:
                return full
        return None

    session_expr = r"(?:(?<![\w.>])\*\s*)?(?:\b\w*[sS]ession_?\b|\bSession\s*\(\s*\))"
    write_op = r"\s*(?:=(?!=)|\.\s*(?:reset|swap)\s*\()"
    part_writes, own_made = [], []

    def note_write(src, m, text):
        """A write whose value is a new object or null is the part's own data, listed apart."""
        rhs = src.code[m.end():m.end() + 60]
        own = re.match(r"\s*(?:std\s*::\s*make_(?:shared|unique)\b|nullptr\b|\{\s*\}|\)|NULL\b)", rhs) if m.group(0).rstrip().endswith("=") \
            else re.match(r"\s*(?:\)|std\s*::\s*make_|nullptr)", rhs)
        (own_made if own else part_writes).append(src.where(m.start()) + "  " + text)

    if session_parts:
        accessor = "(" + "|".join(map(re.escape, sorted(session_parts))) + ")"
        direct = re.compile(session_expr + r"\s*(?:\.|->)\s*" + accessor + r"\s*\(\s*\)\s*(?:\.|->)\s*(" + IDENT + r")" + write_op)
        bound = re.compile(r"(?:\b(?:auto|" + IDENT + r")(?:\s*::\s*" + IDENT + r")*\s*[&*]\s*(" + IDENT + r")\s*=\s*&?\s*" + session_expr
                           + r"\s*(?:\.|->)\s*" + accessor + r"\s*\(\s*\)\s*;"
                           + r"|\b(" + IDENT + r")\s*[({]\s*&?\s*" + session_expr + r"\s*(?:\.|->)\s*" + accessor + r"\s*\(\s*\)\s*[)}])")
        typed = re.compile(r"(?<![\w:.>])((?:" + IDENT + r"\s*::\s*)*" + IDENT + r")\s*[&*]\s*(" + IDENT + r")\s*(?=[=,;)])")
        for s in sources:
            for m in direct.finditer(s.code):
                if m.group(2) in part_types[session_parts[m.group(1)]]:
                    note_write(s, m, " ".join(m.group(0).split()))
            # Names bound to a part in this file: a reference or pointer made from the session's
            # accessor, or declared with a part's type (a parameter, a member, a local).
            names = {}
            for m in bound.finditer(s.code):
                if m.group(1):
                    names[m.group(1)] = session_parts[m.group(2)]
                else:
                    names[m.group(3)] = session_parts[m.group(4)]
            for m in typed.finditer(s.code):
                if re.search(r"\bconst\s*$", s.code[max(0, m.start() - 12):m.start()]):
                    continue
                full = part_named(m.group(1), s.scope_names(m.start()))
                if full:
                    names[m.group(2)] = full
            if not names:
                continue
            via = re.compile(r"(?<![\w.>])(" + "|".join(map(re.escape, sorted(names))) + r")\s*(?:\.|->)\s*(" + IDENT + r")" + write_op)
            for m in via.finditer(s.code):
                if m.group(2) in part_types[names[m.group(1)]]:
                    note_write(s, m, " ".join(m.group(0).split()) + "  (" + m.group(1) + ": " + names[m.group(1)] + ")")
    figure("pointers written into parts", writes + part_writes,
           subs=[("of the session's parts", part_writes),
                 ("a new object or null written into a session's part, left out", own_made)])

    # ---- parts found by name or type on the session ----
    found = []
    for s in sources:
        for m in re.finditer(session_expr + r"\s*(?:\.|->)\s*(findChild|findChildren)\s*<", s.code):
            found.append(s.where(m.start()) + "  " + " ".join(s.code[m.start():m.start() + 80].split(";")[0].split()))
        for m in re.finditer(r"(?<![\w])(qobject_cast|dynamic_cast)\s*<[^;{}()]*>\s*\(", s.code):
            args, _ = args_at(s.code, m.end() - 1)
            if args and re.search(session_expr + r"\s*(?:\.|->)", args[0]):
                found.append(s.where(m.start()) + "  " + m.group(1) + "<...>(" + args[0] + ")")
    figure("parts found by name or type on the session", found)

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

    classes = all_classes(sources)
    aliases = function_aliases(sources)
    figure("writes into On() event structs", on_struct_writes(sources))
    field_writes, filled = callback_field_writes(sources, classes, aliases)
    figure("callback fields of other objects written", field_writes,
           subs=[("into a local value then handed to a constructor, left out", filled)])
    down, up, other_casts = window_casts(sources, classes)
    figure("windows downcast by static_cast", down,
           subs=[("upcasts written as a cast, left out", up),
                 ("windows cast by qobject_cast / dynamic_cast (in the figure below)", other_casts)])
    lookups, checked = app_lookups(sources)
    figure("nullable look-ups on App", lookups, subs=[("files with one", sorted({l.split(":")[0] for l in lookups}))])
    figure("null checks of App's look-ups", checked)
    figure("activeWindow() uses", [s.where(m.start()) + "  " + " ".join(src_snip(s, max(0, s.code.rfind("\n", 0, m.start()) + 1)).split())[:100]
                                    for s in sources for m in re.finditer(r"\bactiveWindow\s*\(", s.code)])
    flagged, named_flags, parked, state_fields = session_state_fields(sources, classes)
    figure("window flags and arguments in the session's state", flagged,
           subs=[("named for a window", named_flags), ("written in 2 or more files and read", parked),
                 ("fields of the session's state structs", state_fields)])
    takers, taking_lambdas = session_takers(sources)
    figure("functions taking the whole EditSession", takers, subs=[("lambdas taking it, left out", taking_lambdas)])

    found, allowed, on_session = window_parts_found(sources)
    figure("window parts found by downcast or name", found, count=len(found) + len(allowed),
           subs=[("of them allowed, with why", allowed), ("on the session, left to the session's figures", on_session)])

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

    # ---- parts made on first use ----
    # "if (!part_) part_ = New...(...)": a part made the first time someone asks instead of by
    # its owner when the owner is made. A window made when first shown and a cache of what is
    # read or drawn are made on first use by nature; they are allowed here, each with its reason.
    made_late, allowed_late = [], []
    making = re.compile(r"(?<![\w])(?:new\b|(?:std\s*::\s*)?make_(?:unique|shared)\b|(?:" + IDENT + r"\s*::\s*)*(?:New|Make)[A-Z]\w*\s*\(|(?:New|Make)\s*\()")
    for s in sources:
        for m in re.finditer(r"(?<![\w])if\s*\(\s*(?:!\s*(?:this\s*->\s*)?(" + IDENT + r"_)|(?:this\s*->\s*)?(" + IDENT + r"_)\s*==\s*nullptr)\s*\)", s.code):
            member = m.group(1) or m.group(2)
            rest = s.code[m.end():]
            lead = re.match(r"\s*\{", rest)
            if lead:
                o = m.end() + lead.end() - 1
                body = s.code[o + 1:s.match.get(o, o)]
            else:
                body = rest.split(";", 1)[0] + ";"
            made = None
            for a in re.finditer(r"(?<![\w.>])(?:this\s*->\s*)?" + re.escape(member) + r"\s*(?:=(?!=)|\.\s*(?:reset|emplace)\s*\()([^;]*);", body):
                if making.search(a.group(1)):
                    made = a
                    break
            if not made:
                continue
            text = "%s  %s  (%s)" % (s.where(m.start()), member, " ".join(made.group(0).split())[:90])
            reason = FIRST_USE_ALLOWED.get((s.path, member))
            if reason:
                allowed_late.append(text + "  -- " + reason)
            else:
                made_late.append(text)
    figure("parts made on first use", made_late, count=len(made_late) + len(allowed_late),
           subs=[("of them windows and caches made when first asked, allowed", allowed_late)])

    # ---- the current wiring asked of the application ----
    # What needs a per-session object of the windows' side is handed it by whoever makes it;
    # only App itself keeps and drops its wiring.
    wiring_asks = []
    for s in sources:
        if s.path in ("app/App.h", "app/App.cpp"):
            continue
        for m in re.finditer(r"(?:\.|->|\bApp\s*::)\s*Wiring\s*\(\s*\)", s.code):
            wiring_asks.append(s.where(m.start()) + "  " + " ".join(src_snip(s, max(0, s.code.rfind("\n", 0, m.start()) + 1)).split())[:100])
    figure("App::Wiring() asked outside App", wiring_asks)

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
