/*
 * Adds the menus and menu parts that the bank window's bars share, so that their names, texts and
 * shortcuts are written once. The Head methods create a top menu with its first items, and the
 * derived bar then appends its own under the same path. Each path begins with the name given to
 * AddTop, so the two strings must stay equal.
 */
#include "edit/BankWindowBar.h"

void BankWindowBar::AddFileMenu(const std::string& closeShortcut)
{
    AddTop("FileMenu", "&File");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "m_File_LoadAll", "Load All Rizured 08 Data", "Cmd+O");
    AddItem(p, "m_File_SaveAll", "Save All Rizured 08 Data", "Cmd+S");
    // The caller chooses the close shortcut; BankViewMenuBar passes Cmd+W.
    AddViewsAndClose(p, closeShortcut);
}

void BankWindowBar::AddBankMenuHead()
{
    AddTop("BankMenu", "&Bank");
    const std::vector<std::string> p{"BankMenu"};
    AddItem(p, "m_Bank_Copy", "Copy", "Cmd+C");
    AddItem(p, "m_Bank_Paste", "Paste", "Cmd+V");
    AddItem(p, "m_Bank_Rename", "Rename", "Cmd+N");
    AddItem(p, "m_Bank_Initialize", "Initialize", "Cmd+I");
    AddItem(p, "m_Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E");
    // Ends the shared part, so that items a derived bar appends, such as Load Bank Data to, start
    // a new group.
    AddItem(p, "UntitledMenu6", "-");
}

void BankWindowBar::AddMIDIMenuHead()
{
    AddTop("MIDIMenu", "&MIDI");
    const std::vector<std::string> p{"MIDIMenu"};
    AddItem(p, "MIDI_MidiSetup", "MIDI Setup", "Cmd+M");
    AddItem(p, "MIDI_GlobalSettings", "Global Settings", "Cmd+G");
    AddItem(p, "UntitledSeparator2", "-");
}

void BankWindowBar::AddCommonMenus()
{
    AddGeneratorsMenu();
    AddOptionsMenu();
    AddViewMenu();
    AddHelpMenu();
}

// Takes the path from the caller, so it can end a File menu whose first items differ.
void BankWindowBar::AddViewsAndClose(const std::vector<std::string>& p, const std::string& closeShortcut)
{
    AddItem(p, "UntitledSeparator", "-");
    // EditorWindowActions registers handlers under the names of these three views, so a name
    // changed here has to change there too.
    AddItem(p, "m_File_ProgramBanks", "Program Banks", "F2");
    AddItem(p, "m_File_ProgramLibrary", "Virir Bank Manager/Librarian", "F3");
    AddItem(p, "m_File_PhantomBanks", "Phantom Program Banks", "F4");
    AddItem(p, "UntitledSeparator1", "-");
    AddItem(p, "m_File_Quit", "Close", closeShortcut);
}

void BankWindowBar::AddGeneratorsMenu()
{
    AddTop("SoundGeneratorsMenu", "Sound &Generators");
    const std::vector<std::string> p{"SoundGeneratorsMenu"};
    AddItem(p, "Generator_Genetics", "Program Genetics", "Cmd+Shift+G");
    AddItem(p, "Generator_Morpher", "Morpher", "Cmd+Shift+M");
}

void BankWindowBar::AddOptionsMenu()
{
    AddTop("Options", "&Options");
    const std::vector<std::string> p{"Options"};
    AddItem(p, "Options_Piano", "V-Piano", "Cmd+P");
    AddItem(p, "Options_XYPad", "X-Y Pad", "Cmd+Shift+P");
}

void BankWindowBar::AddViewMenu()
{
    AddTop("ViewMenu", "&View");
    const std::vector<std::string> p{"ViewMenu"};
    AddItem(p, "ViewExpanded", "Expanded");
    AddItem(p, "ViewNameOnly", "Name Only");
    AddItem(p, "ViewNamesandCategory", "Names and Category");
}

void BankWindowBar::AddHelpMenu()
{
    AddTop("HelpMenu", "&Help");
    const std::vector<std::string> p{"HelpMenu"};
    // The empty braces fill the shortcut's place so that the kind can be given.
    AddItem(p, "Help_About", "About", {}, Kind::ApplicationMenu);
    AddItem(p, "Help_HelpOnLine", "On-Line  Help");
}
