/*
 * Fills the editor's menu bar with its fixed items during construction, one menu for each Build
 * method and in the order of the calls. Each method adds its top menu first and then hangs items
 * under it by name, since AddItem throws when a parent is not found. Item names are also the keys
 * by which MenuHandlers finds commands, so a name and its handler must change together.
 */
#include "edit/MenuEdit.h"

MenuEdit::MenuEdit()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildMIDIMenu();
    BuildOptionsMenu();
    BuildSnapShotsMenu();
    BuildModelMenu();
    BuildHelpMenu();
}

void MenuEdit::BuildFileMenu()
{
    AddTop("FileMenu", "&File");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "ProgramLoadSingleProgram", "Load Single Program", "Cmd+0");
    AddItem(p, "ProgramSaveSingleProgram", "Save Single Program", "Cmd+S");
    // Separators have names like other items, but their "-" text makes MenuHandlers::Choose refuse
    // them.
    AddItem(p, "FileSeparatorAfterPrograms", "-");
    AddItem(p, "m_File_ProgramBanks", "Program Banks", "F2");
    AddItem(p, "m_File_ProgramLibrary", "Virir Bank Manager/Librarian", "F3");
    AddItem(p, "m_File_PhantomBanks", "Phantom Banks", "F4");
    AddItem(p, "FileSeparatorAfterBanks", "-");
    // Preferences, About and Quit carry a Kind because macOS keeps such items in the application
    // menu; here it is only stored in Type.
    AddItem(p, "FilePreferences", "Preferences", "Cmd+'", Kind::ApplicationMenu);
    AddItem(p, "FileSeparatorBeforeQuit", "-");
    AddItem(p, "FileQuit", "Quit", "Cmd+Q", Kind::Quit);
}

void MenuEdit::BuildEditMenu()
{
    AddTop("EditMenu", "&Edit");
    const std::vector<std::string> p{"EditMenu"};
    // The Home key is part of the caption and the Shortcut stays empty, so the item itself
    // declares no key.
    AddItem(p, "ToggleControls", "Sequencer/Controls     Home key");
    AddItem(p, "EditSeparatorAfterToggle", "-");
    AddItem(p, "meuCopyP", "Copy Program", "Cmd+C");
    AddItem(p, "EditPasteProgram", "Paste Program", "Cmd+V");
    AddItem(p, "ProgramWriteProgram", "Write Program", "Cmd+W");
    AddItem(p, "EditSeparatorAfterWrite", "-");
    AddItem(p, "meuRenP", "Rename Program", "Cmd+N");
    AddItem(p, "meuIniP", "Initialize Program", "Cmd+I");
}

void MenuEdit::BuildMIDIMenu()
{
    AddTop("MIDIMenu", "MIDI");
    const std::vector<std::string> p{"MIDIMenu"};
    AddItem(p, "meuMIDISet", "MIDI Setup", "Cmd+M");
    AddItem(p, "MIDIGlobalSettings", "Global Settings", "Cmd+G");
    AddItem(p, "MIDISeparatorAfterSettings", "-");
    AddItem(p, "MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R");
    AddItem(p, "MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T");
}

void MenuEdit::BuildOptionsMenu()
{
    AddTop("OptionMenu", "Options");
    const std::vector<std::string> p{"OptionMenu"};
    // Shift separates these two from Cmd+G and Cmd+M in the MIDI menu.
    AddItem(p, "OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G");
    AddItem(p, "OptionsMorpher", "Morpher", "Cmd+Shift+M");
    AddItem(p, "OptionSeparatorBeforePiano", "-");
    AddItem(p, "OptionsVPiano", "V-Piano", "Cmd+P");
}

void MenuEdit::BuildSnapShotsMenu()
{
    AddTop("SnapShotMenu", "Snap Shots");
    const std::vector<std::string> p{"SnapShotMenu"};
    AddItem(p, "SnapShotAddSnapshot", "Add Snapshot", "Cmd+A");
    AddItem(p, "SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A");
}

void MenuEdit::BuildModelMenu()
{
    AddTop("ModelMenu", "Model");
    const std::vector<std::string> p{"ModelMenu"};
    // The model items start unchecked, as Item's default leaves them; nothing here marks the
    // current model.
    AddItem(p, "ModelVirirDesktop", "Rodud Ovuvovo");
    AddItem(p, "ModelVirirKeyboard", "Vudor Idovazav");
    AddItem(p, "ModelRereza4", "Rerez a4");
}

void MenuEdit::BuildHelpMenu()
{
    AddTop("HelpMenu", "Help");
    const std::vector<std::string> p{"HelpMenu"};
    // The empty shortcut is spelled out because the kind comes after it in AddItem's parameters.
    AddItem(p, "AppleAbout", "About", {}, Kind::ApplicationMenu);
    AddItem(p, "HelpHelpOnLine", "Help On Line");
    AddItem(p, "HelpRizured08OSUpdate", "Update Instrument OS...");
}
