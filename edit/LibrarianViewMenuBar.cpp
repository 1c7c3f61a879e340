/*
 * Builds the librarian view's menu bar as one shared constant table. The constructor adds the
 * menus in order, mixing parts supplied by the base class with items listed here. In each helper
 * the menu's head comes first, because the items that follow name it as their parent.
 */
#include "edit/LibrarianViewMenuBar.h"

const LibrarianViewMenuBar& LibrarianViewMenuBar::Table()
{
    // A function-local static is constructed once, on the first call, even when several threads
    // ask together.
    static const LibrarianViewMenuBar bar;
    return bar;
}

LibrarianViewMenuBar::LibrarianViewMenuBar()
{
    // The librarian view closes with Cmd+Q; the other two views use Cmd+W.
    AddFileMenu("Cmd+Q");
    AddBankMenu();
    AddLibrarianMenu();
    AddMIDIMenu();
    AddCommonMenus();
}

void LibrarianViewMenuBar::AddBankMenu()
{
    AddBankMenuHead();
    const std::vector<std::string> p{"BankMenu"};
    AddItem(p, "m_Bank_NewBank", "New Bank");
    AddItem(p, "UntitledMenu5", "-");
    AddItem(p, "m_BankLoad", "Load Bank Data", "Cmd+Shift+O");
    AddItem(p, "m_BankSave", "Save Bank Data As", "Cmd+Shift+S");
    AddItem(p, "UntitledSeparator4", "-");
    AddItem(p, "Bank_Search", "Search", "Cmd+F");
}

void LibrarianViewMenuBar::AddLibrarianMenu()
{
    AddTop("LibrarianMenu", "&Librarian");
    // The six items above the first separator have shortcuts, each with Shift and Option; the
    // later ones have none.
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

void LibrarianViewMenuBar::AddMIDIMenu()
{
    AddMIDIMenuHead();
    const std::vector<std::string> p{"MIDIMenu"};
    // Cmd+R and Cmd+T move a whole bank here, while in MenuEdit the same keys stand for the
    // current program.
    AddItem(p, "m_MIDI_ReceiveBank", "Receive Bank", "Cmd+R");
    AddItem(p, "m_MIDI_TransmitBank", "Transmit Bank", "Cmd+T");
}
