/*
 * Builds the bank window's menu bar as a tree of named items. The constructor goes through
 * Constructor, which counts the build and then runs seven steps, each adding one top menu and its
 * items. An item is placed by a path of names that starts with its top menu's name, so that name
 * and the path must agree letter for letter. The bank submenus take their texts from one shared
 * table and tell their entries apart by an index.
 */
#include "edit/Menu_Bank.h"

// The function-local static is constructed on the first call, and later calls return the same
// object. The constructor is public, so a bar made directly is a separate one and raises the build
// count as well.
Menu_Bank& Menu_Bank::Instance()
{
    static Menu_Bank bar;
    return bar;
}

// Returns a reference, so the constructor can raise the count in place. Being local to the
// function, the counter is ready whenever the first bar is built, even during static
// initialization.
int& Menu_Bank::BuildCount()
{
    static int n = 0;
    return n;
}

void Menu_Bank::Constructor()
{
    ++BuildCount();
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

namespace {
// The position is the bank number handed on with the item: "Bank C" is 2. The loops below run to
// 4, so the table and the loops must change together.
const char* Letters[] = {"Bank A", "Bank B", "Bank C", "Bank D"};
}

void Menu_Bank::Untitled0()
{
    AddTop("UntitledMenu8", "&File");
    const std::vector<std::string> p{"UntitledMenu8"};
    AddItem(p, "m_File_LoadAll", "Load All Rizured 08 Data", "Cmd+O");
    AddItem(p, "m_File_SaveAll", "Save All Rizured 08 Data", "Cmd+S");
    AddItem(p, "UntitledSeparator", "-");
    AddItem(p, "m_File_ProgramBanks", "Program Banks", "F2");
    AddItem(p, "m_File_ProgramLibrary", "Virir Bank Manager/Librarian", "F3");
    AddItem(p, "m_File_PhantomBanks", "Phantom Program Banks", "F4");
    AddItem(p, "UntitledSeparator1", "-");
    AddItem(p, "m_File_Quit", "Close", "Cmd+W");
}

void Menu_Bank::Untitled1()
{
    // The names do not follow the visible texts: this top is called "FileMenu" but shows Bank,
    // while the File top is called "UntitledMenu8". Paths use the names.
    AddTop("FileMenu", "&Bank");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "m_Bank_Copy", "Copy", "Cmd+C");
    AddItem(p, "m_Bank_Paste", "Paste", "Cmd+V");
    AddItem(p, "m_Bank_Rename", "Rename", "Cmd+N");
    AddItem(p, "m_Bank_Initialize", "Initialize", "Cmd+I");
    AddItem(p, "m_Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E");
    AddItem(p, "UntitledMenu6", "-");
    AddItem(p, "BankLoadBankDatato", "Load Bank Data to");
    // The four entries share one name and differ by the last argument, so Bank B is "m_Banks_Load"
    // with 1. Their path names the submenu item added just before.
    for (int i = 0; i < 4; ++i)
        AddItem({"FileMenu", "BankLoadBankDatato"}, "m_Banks_Load", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "BankSaveBankData", "Save Bank Data");
    for (int i = 0; i < 4; ++i)
        AddItem({"FileMenu", "BankSaveBankData"}, "m_Banks_Save", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "UntitledSeparator4", "-");
    AddItem(p, "Bank_Search", "Search", "Cmd+F");
}

void Menu_Bank::Untitled2()
{
    AddTop("MIDIMenu", "&MIDI");
    const std::vector<std::string> p{"MIDIMenu"};
    AddItem(p, "MIDI_MidiSetup", "MIDI Setup", "Cmd+M");
    AddItem(p, "MIDI_GlobalSettings", "Global Settings", "Cmd+G");
    AddItem(p, "UntitledSeparator2", "-");
    AddItem(p, "m_MIDI_ReceiveCur", "Receive Current Program", "Cmd+R");
    AddItem(p, "m_MIDITransmitCur", "Transmit Current Program");
    AddItem(p, "UntitledSeparator0", "-");
    AddItem(p, "m_MIDI_R", "Receive Bank");
    // A two-part path puts the following items inside the Receive Bank submenu instead of directly
    // under MIDI.
    const std::vector<std::string> r{"MIDIMenu", "m_MIDI_R"};
    for (int i = 0; i < 4; ++i)
        AddItem(r, "m_MIDI_Receive_Banks", Letters[i], {}, Kind::Plain, i);
    AddItem(r, "UntitledSeparator3", "-");
    // Has a name of its own and no index, unlike the four single banks above it.
    AddItem(r, "ReceiveBankAllBanks", "All Banks");
    AddItem(p, "m_MIDI_T", "Transmit Bank");
    const std::vector<std::string> t{"MIDIMenu", "m_MIDI_T"};
    for (int i = 0; i < 4; ++i)
        AddItem(t, "m_MIDI_Transmit_Banks", Letters[i], {}, Kind::Plain, i);
    AddItem(t, "UntitledSeparator5", "-");
    AddItem(t, "TransmitBankAllBanks", "All Banks");
}

void Menu_Bank::Untitled3()
{
    AddTop("SoundGeneratorsMenu", "Sound &Generators");
    const std::vector<std::string> p{"SoundGeneratorsMenu"};
    AddItem(p, "Generator_Genetics", "Program Genetics", "Cmd+Shift+G");
    AddItem(p, "Generator_Morpher", "Morpher", "Cmd+Shift+M");
}

void Menu_Bank::Untitled4()
{
    AddTop("Options", "&Options");
    const std::vector<std::string> p{"Options"};
    AddItem(p, "Options_Piano", "V-Piano", "Cmd+P");
    AddItem(p, "Options_XYPad", "X-Y Pad", "Cmd+Shift+P");
}

void Menu_Bank::Untitled5()
{
    AddTop("ViewMenu", "&View");
    const std::vector<std::string> p{"ViewMenu"};
    AddItem(p, "ViewExpanded", "Expanded");
    AddItem(p, "ViewNameOnly", "Name Only");
    AddItem(p, "ViewNamesandCategory", "Names and Category");
}

void Menu_Bank::Untitled6()
{
    AddTop("HelpMenu", "&Help");
    const std::vector<std::string> p{"HelpMenu"};
    // The empty braces fill the shortcut's place so that the kind can be given after it.
    AddItem(p, "Help_About", "About", {}, Kind::ApplicationMenu);
    AddItem(p, "Help_HelpOnLine", "On-Line  Help");
}
