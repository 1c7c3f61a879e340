#include "edit/LibrarianViewMenuBar.h"

const LibrarianViewMenuBar& LibrarianViewMenuBar::Table()
{
    static const LibrarianViewMenuBar bar;
    return bar;
}

LibrarianViewMenuBar::LibrarianViewMenuBar()
{
    BuildFileMenu();
    BuildBankMenu();
    BuildLibrarianMenu();
    BuildMIDIMenu();
    BuildSoundGeneratorsMenu();
    BuildOptionsMenu();
    BuildViewMenu();
    BuildHelpMenu();
}

void LibrarianViewMenuBar::BuildFileMenu()
{
    AddTop("FileMenu", "&File");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "m_File_LoadAll", "Load All Rizured 08 Data", "Cmd+O");
    AddItem(p, "m_File_SaveAll", "Save All Rizured 08 Data", "Cmd+S");
    // The librarian view closes with Cmd+Q; the other two views use Cmd+W.
    AddViewsAndClose(p, "Cmd+Q");
}

void LibrarianViewMenuBar::BuildBankMenu()
{
    AddTop("BankMenu", "&Bank");
    const std::vector<std::string> p{"BankMenu"};
    AddItem(p, "m_Bank_Copy", "Copy", "Cmd+C");
    AddItem(p, "m_Bank_Paste", "Paste", "Cmd+V");
    AddItem(p, "m_Bank_Rename", "Rename", "Cmd+N");
    AddItem(p, "m_Bank_Initialize", "Initialize", "Cmd+I");
    AddItem(p, "m_Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E");
    AddItem(p, "UntitledMenu6", "-");
    AddItem(p, "m_Bank_NewBank", "New Bank");
    AddItem(p, "UntitledMenu5", "-");
    AddItem(p, "m_BankLoad", "Load Bank Data", "Cmd+Shift+O");
    AddItem(p, "m_BankSave", "Save Bank Data As", "Cmd+Shift+S");
    AddItem(p, "UntitledSeparator4", "-");
    AddItem(p, "Bank_Search", "Search", "Cmd+F");
}

void LibrarianViewMenuBar::BuildLibrarianMenu()
{
    AddTop("LibrarianMenu", "&Librarian");
    const std::vector<std::string> p{"LibrarianMenu"};
    AddItem(p, "Librarian_Copy", "Copy", "Cmd+Shift+Option+C");
    AddItem(p, "Librarian_Paste", "Paste", "Cmd+Shift+Option+V");
    AddItem(p, "Librarian_Cut", "Cut", "Cmd+Shift+Option+X");
    AddItem(p, "Librarian_Delete", "Delete", "Cmd+Shift+Option+D");
    AddItem(p, "Librarian_EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E");
    AddItem(p, "Librarian_Rename", "Rename Program", "Cmd+Shift+Option+N");
    AddItem(p, "UntitledMenu3", "-");
    AddItem(p, "Librarian_New", "New Library");
    AddItem(p, "UntitledMenu2", "-");
    AddItem(p, "Librarian_ClearCategory", "Clear Category");
    AddItem(p, "UntitledMenu1", "-");
    AddItem(p, "Librarian_LoadFile", "Load Library File");
    AddItem(p, "Librarian_Save", "Save Library As");
    AddItem(p, "UntitledMenu0", "-");
    AddItem(p, "Librarian_LoadFromUserBank", "Load From User Bank Data");
    AddItem(p, "Librarian_AddTopOffspring", "Add From Top Offspring");
}

void LibrarianViewMenuBar::BuildMIDIMenu()
{
    AddTop("MIDIMenu", "&MIDI");
    const std::vector<std::string> p{"MIDIMenu"};
    AddItem(p, "MIDI_MidiSetup", "MIDI Setup", "Cmd+M");
    AddItem(p, "MIDI_GlobalSettings", "Global Settings", "Cmd+G");
    AddItem(p, "UntitledSeparator2", "-");
    AddItem(p, "m_MIDI_ReceiveBank", "Receive Bank", "Cmd+R");
    AddItem(p, "m_MIDI_TransmitBank", "Transmit Bank", "Cmd+T");
}

void LibrarianViewMenuBar::BuildSoundGeneratorsMenu()
{
    AddGeneratorsMenu();
}

void LibrarianViewMenuBar::BuildOptionsMenu()
{
    AddOptionsMenu();
}

void LibrarianViewMenuBar::BuildViewMenu()
{
    AddViewMenu();
}

void LibrarianViewMenuBar::BuildHelpMenu()
{
    AddHelpMenu();
}
