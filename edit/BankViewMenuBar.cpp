/*
 * Builds the menu bar of the bank view once and hands the same constant table to each caller. The
 * constructor adds the menus in order, taking the shared parts from the base class and adding the
 * bank submenus itself. A submenu's parent item is added first, then its children under a path
 * that ends in the parent's name.
 */
#include "edit/BankViewMenuBar.h"

const BankViewMenuBar& BankViewMenuBar::Table()
{
    // Built on the first call and kept until the program exits, so a reference handed out stays
    // valid.
    static const BankViewMenuBar bar;
    return bar;
}

BankViewMenuBar::BankViewMenuBar()
{
    AddFileMenu("Cmd+W");
    AddBankMenu();
    AddMIDIMenu();
    AddCommonMenus();
}

void BankViewMenuBar::AddBankMenu()
{
    AddBankMenuHead();
    const std::vector<std::string> p{"BankMenu"};
    AddItem(p, "BankLoadBankDatato", "Load Bank Data to");
    // The four children share one name and differ in the index: i = 2 gives Bank C.
    for (int i = 0; i < 4; ++i)
        AddItem({"BankMenu", "BankLoadBankDatato"}, "m_Banks_Load", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "BankSaveBankData", "Save Bank Data");
    for (int i = 0; i < 4; ++i)
        AddItem({"BankMenu", "BankSaveBankData"}, "m_Banks_Save", Letters[i], {}, Kind::Plain, i);
    AddItem(p, "UntitledSeparator4", "-");
    AddItem(p, "Bank_Search", "Search", "Cmd+F");
}

void BankViewMenuBar::AddMIDIMenu()
{
    AddMIDIMenuHead();
    const std::vector<std::string> p{"MIDIMenu"};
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
