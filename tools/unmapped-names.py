#!/usr/bin/env python3
"""Lists the former names that are neither in the product sources nor in docs/former-names.md.

Usage: tools/unmapped-names.py NOTES_DIR   (run from the repository root; or set $ZOR_NOTES_DIR)
NOTES_DIR holds the design notes (Markdown) whose names in backticks are checked.
Prints one name a line with the notes that use it, then the count; exits 1 when any is left.
"""
import glob
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def notes_dir():
    if len(sys.argv) > 1:
        return sys.argv[1]
    if os.environ.get("ZOR_NOTES_DIR"):
        return os.environ["ZOR_NOTES_DIR"]
    sys.exit("unmapped-names: no notes folder; pass it or set ZOR_NOTES_DIR")


IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")

# The source platform's own names: its controls' properties and events, the methods of its
# framework classes, the names its compiler generates, its plug-ins' classes and constants.
# Only these are left out; every other name must be in the code or in the map.
PLATFORM = {
    # control and window properties
    "AllowAutoDeactivate", "AllowAutoHideScrollbars", "AllowExpandableRows", "AllowFocus", "AllowFocusRing",
    "AllowResizableColumns", "AllowRowDragging", "AllowRowReordering", "AllowSpellChecking", "AllowTabs",
    "Backcolor", "BackgroundColor", "ColumnWidths", "DataField", "DataSource", "DoubleBuffer",
    "DropIndicatorVisible", "Enabled", "EraseBackground", "FontName", "FontUnit", "Format", "HasBackgroundColor",
    "HasBorder", "HasHeader", "HasHorizontalScrollbar", "HasVerticalScrollbar", "HeadingIndex", "Hint",
    "InitialParent", "InitialValue", "Italic", "LockBottom", "LockLeft", "LockRight", "LockTop",
    "MaximumCharactersAllowed", "Multiline", "Password", "RequiresSelection", "RowSelectionType", "RunMode",
    "ScrollBarVertical", "SelCount", "Selectable", "TabIndex", "TabPanelIndex", "TabStop", "TextAlignment",
    "Tooltip", "Transparent", "Underline", "ValidationMask", "Graphics", "Handle",
}

# The platform's events of controls and windows; a subclass answers one as Event_<event>.
PLATFORM_EVENTS = {
    "Action", "Open", "Close", "Paint", "MouseDown", "MouseUp", "MouseDrag", "MouseEnter", "MouseExit",
    "MouseMove", "MouseWheel", "KeyDown", "KeyUp", "Change", "ValueChanged", "Activate", "Deactivate",
    "Resized", "Resizing", "GotFocus", "LostFocus", "DoubleClick", "DragEnter", "DragExit", "DragOver",
    "DropObject", "DragRow", "HeaderPressed", "CellLostFocus", "CellTextChange", "CellTextPaint",
    "CellBackgroundPaint", "CellClick", "ConstructContextualMenu", "ContextualMenuAction", "EnableMenuItems",
    "TextChange", "SelectionChanged", "Read", "DeviceData", "DeviceLongData", "DeviceLongError", "DeviceOpen",
    "DeviceClose", "DeviceError",
}

PLATFORM |= PLATFORM_EVENTS | {
    # framework classes and their methods
    "ContainerControl", "PushButton", "TextField", "AppleMenuItem", "QuitMenuItem",
    "RowFromXY", "Period", "FromData", "PictureOpenFromApp", "listSelectionNotifier", "Str", "Len",
    "Mem", "TimeStamp",
    # names the compiler generates for layouts, handlers and the start-up
    "_CreateControls0", "_CreateControls1", "__Lookup", "_LinkCC", "_EarlyStartup", "_LateStartup",
    "_InitFileTypes", "_NewAppInstance", "_MakeDefaultView", "IsEventImplemented", "_Initialize",
    # MIDI plug-in methods (the kMIDIProperty constants are matched below)
    "FindObjectByUniqueID", "Init", "FillList", "DataMemory", "GetDestination", "GetSource", "SetCallback",
    "BinaryProperty", "StringProperty",
}


def is_platform(name):
    # the plug-ins' classes end in MBS; CoreMIDI's property keys start with kMIDIProperty
    return name in PLATFORM or name.endswith("MBS") or name.startswith("kMIDIProperty") \
        or (name.startswith("Event_") and name[6:] in PLATFORM_EVENTS)


def note_names(folder):
    """Each name in backticks, split at '.' and '::', a call's arguments left off.

    The notes put every module, class, operation and property name in backticks; what stands
    outside them (table cells, quoted texts) is captions, colours and argument names."""
    files = sorted(glob.glob(os.path.join(folder, "*.md")))
    if not files:
        sys.exit("unmapped-names: no notes in " + folder)
    names = {}
    for f in files:
        for tok in re.findall(r"`([^`\n]+)`", open(f, encoding="utf-8").read()):
            tok = re.sub(r"\(.*$", "", tok.strip())
            parts = re.split(r"\.|::", tok)
            if not all(IDENT.match(p) for p in parts) or tok == "_":
                continue  # texts, file names, folders, the joint in "`_` + item name"
            for p in parts:
                names.setdefault(p, set()).add(os.path.basename(f)[:-3])
    return names


def code_words():
    """Identifiers and string contents of the product sources, comments left out."""
    cmake = open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8").read()
    folders = re.search(r"set\(ZOR_FOLDERS ([^)]*)\)", cmake).group(1).split()
    comment = re.compile(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')', re.S)
    words = set()
    for top in folders:
        for d, _, fs in os.walk(os.path.join(ROOT, top)):
            for fn in fs:
                if fn.endswith((".h", ".cpp")):
                    text = open(os.path.join(d, fn), encoding="utf-8", errors="replace").read()
                    text = comment.sub(lambda m: m.group(1) or " ", text)
                    words.update(WORD.findall(text))
    return words


def map_words():
    """Identifiers of the former-name column; 'X0 .. X7' stands for X0 to X7, words in parentheses are prose."""
    words = set()
    for line in open(os.path.join(ROOT, "docs", "former-names.md"), encoding="utf-8"):
        cells = line.split("|")
        if not line.startswith("|") or len(cells) < 4:
            continue
        cell = re.sub(r"\([^)]*\)", " ", cells[1])
        for a, lo, hi in re.findall(r"([A-Za-z_][A-Za-z_]*?)(\d+) *\.\. *\1?(\d+)", cell):
            words.update(a + str(i) for i in range(int(lo), int(hi) + 1))
        words.update(WORD.findall(cell))
    return words


def main():
    names = note_names(notes_dir())
    mapped = map_words()
    known = code_words() | mapped

    def covered(n):
        if n in known or is_platform(n):
            return True
        # a family written by its beginning (`pGrid_` handlers) or its end (`_OpenMe`)
        if n.endswith("_") and len(n) > 1:
            return any(w.startswith(n) for w in known) or covered(n[:-1])
        if n.startswith("_") and "_" not in n[1:] and len(n) > 1:
            return any(w.endswith(n) for w in known)
        # generated wrappers: _x_<picture> of a bundle picture, _wrapper_<panel> of a panel instance
        for pre in ("_x_", "_wrapper_"):
            if n.startswith(pre) and covered(n[len(pre):]):
                return True
        # a menu item's handler _<item>_Action
        m = re.fullmatch(r"_(\w+?)_Action", n)
        if m and covered(m.group(1)):
            return True
        # a handler <control>_<event>: the control is covered, the event is the platform's or in the map
        for i in range(1, len(n) - 1):
            if n[i] == "_":
                ctl, ev = n[:i], n[i + 1:]
                if (ev in PLATFORM_EVENTS or ev in mapped) and ctl in known:
                    return True
        return False

    missing = sorted(n for n in names if not covered(n))
    for n in missing:
        print(n, ",".join(sorted(names[n])), sep="\t")
    print(f"{len(missing)} of {len(names)} names neither in the code nor in the map")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
