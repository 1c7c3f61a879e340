#include "edit/BankViewMenuBar.h"

const BankViewMenuBar& BankViewMenuBar::Table()
{
    static const BankViewMenuBar bar;
    return bar;
}

BankViewMenuBar::BankViewMenuBar()
{
    BuildFileMenu();
    BuildBankMenu();
    BuildMIDIMenu();
    BuildSoundGeneratorsMenu();
    BuildOptionsMenu();
    BuildViewMenu();
    BuildHelpMenu();
}

void BankViewMenuBar::BuildFileMenu()
{
    AddTop("FileMenu", "&File");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "m_File_LoadAll", "Load All Rizured 08 Data", "Cmd+O");
    AddItem(p, "m_File_SaveAll", "Save All Rizured 08 Data", "Cmd+S");
    AddViewsAndClose(p, "Cmd+W");
}

void BankViewMenuBar::BuildBankMenu()
{
    AddTop("BankMenu", "&Bank");
    const std::vector<std::string> p{"BankMenu"};
    AddItem(p, "m_Bank_Copy", "Copy", "Cmd+C");
    AddItem(p, "m_Bank_Paste", "Paste", "Cmd+V");
    AddItem(p, "m_Bank_Rename", "Rename", "Cmd+N");
    AddItem(p, "m_Bank_Initialize", "Initialize", "Cmd+I");
    AddItem(p, "m_Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E");
    AddItem(p, "UntitledMenu6", "-");
    AddItem(p, "BankLoadBankDatato", "Load Bank Data to");
    for (int i = 0; i < 4; ++i)
        AddItem({"BankMenu", "BankLoadBankDatato"}, "m_Banks_Load", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "BankSaveBankData", "Save Bank Data");
    for (int i = 0; i < 4; ++i)
        AddItem({"BankMenu", "BankSaveBankData"}, "m_Banks_Save", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "UntitledSeparator4", "-");
    AddItem(p, "Bank_Search", "Search", "Cmd+F");
}

void BankViewMenuBar::BuildMIDIMenu()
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
    const std::vector<std::string> r{"MIDIMenu", "m_MIDI_R"};
    for (int i = 0; i < 4; ++i)
        AddItem(r, "m_MIDI_Receive_Banks", Letters[i], {}, Kind::Plain, i);
    AddItem(r, "UntitledSeparator3", "-");
    AddItem(r, "ReceiveBankAllBanks", "All Banks");
    AddItem(p, "m_MIDI_T", "Transmit Bank");
    const std::vector<std::string> t{"MIDIMenu", "m_MIDI_T"};
    for (int i = 0; i < 4; ++i)
        AddItem(t, "m_MIDI_Transmit_Banks", Letters[i], {}, Kind::Plain, i);
    AddItem(t, "UntitledSeparator5", "-");
    AddItem(t, "TransmitBankAllBanks", "All Banks");
}

void BankViewMenuBar::BuildSoundGeneratorsMenu()
{
    AddGeneratorsMenu();
}

void BankViewMenuBar::BuildOptionsMenu()
{
    AddOptionsMenu();
}

void BankViewMenuBar::BuildViewMenu()
{
    AddViewMenu();
}

void BankViewMenuBar::BuildHelpMenu()
{
    AddHelpMenu();
}
