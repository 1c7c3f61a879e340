/*
 * Fills the bar with its File, Edit and MIDI menus as fixed data. Each entry is added under a path
 * of parent names, so a longer path places it in a submenu. An entry carries an identifier, a
 * caption and, for some, a shortcut or a number.
 */
#include "edit/PhantomViewMenuBar.h"

// The static local is constructed once, on the first call, and every caller shares that same
// read-only bar.
const PhantomViewMenuBar& PhantomViewMenuBar::Table()
{
    static const PhantomViewMenuBar bar;
    return bar;
}

PhantomViewMenuBar::PhantomViewMenuBar()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildMIDIMenu();
}

void PhantomViewMenuBar::BuildFileMenu()
{
    AddTop("FileMenu", "&File");
    const std::vector<std::string> p{"FileMenu"};
    AddItem(p, "ph_EditNewCollection", "New Collection");
    AddItem(p, "ph_FileLoadBankCollectionFile", "Load Rizured Bank Collection File", "Cmd+L");
    AddItem(p, "ph_FileSaveBankCollectionFile", "Save Rizured Bank Collection File As", "Cmd+S");
    AddItem(p, "sepMenu0", "-");
    AddItem(p, "FileLoadBankFrom", "Load Banks From");
    // Two names in the path put the entries below into the submenu added just before, not into the
    // File menu itself.
    const std::vector<std::string> load{"FileMenu", "FileLoadBankFrom"};
    AddItem(load, "ph_FileLoadBankFrom", "From File...");
    AddItem(load, "UntitledSeparator0", "-");
    // The four entries share one identifier; only the number i, 0 to 3, tells the banks apart, so
    // it must stay in step with Letters.
    for (int i = 0; i < 4; ++i)
        AddItem(load, "ph_UserBankBank", Letters[i], {}, Kind::Plain, i);
    AddItem(load, "UntitledMenu1", "-");
    AddItem(load, "ph_LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Cmd+G");
    AddItem(load, "UntitledMenu7", "");
    AddItem(p, "FileExportBankasSysExFile", "Export Bank as SysEx File ");
    const std::vector<std::string> exp{"FileMenu", "FileExportBankasSysExFile"};
    for (int i = 0; i < 4; ++i)
        AddItem(exp, "ph_ExportBankSyx", Letters[i], {}, Kind::Plain, i);
    AddViewsAndClose(p, "Cmd+W");
}

void PhantomViewMenuBar::BuildEditMenu()
{
    AddTop("EditMenu", "&Edit");
    const std::vector<std::string> p{"EditMenu"};
    AddItem(p, "ph_EditCopy", "Copy Program", "Cmd+C");
    AddItem(p, "ph_EditPaste", "Paste Program", "Cmd+V");
    AddItem(p, "ph_EditAddCurrentProgram", "Add Current Program", "Cmd+A");
    AddItem(p, "ph_EditInitialize", "Initialize", "Cmd+I");
    AddItem(p, "sepMenu1", "-");
    AddItem(p, "ph_EditClearBank", "Remove Bank");
    AddItem(p, "ph_EditAddIntializedbank", "Add Intialized bank");
}

void PhantomViewMenuBar::BuildMIDIMenu()
{
    AddTop("MIDIMenu", "MIDI");
    // This path already names the submenu that the next statement adds; the loop uses it only
    // afterwards.
    const std::vector<std::string> p{"MIDIMenu", "MIDIDumptoUser"};
    AddItem({"MIDIMenu"}, "MIDIDumptoUser", "Dump to Bank");
    for (int i = 0; i < 4; ++i)
        AddItem(p, "ph_DumptoUserBank", Letters[i], {}, Kind::Plain, i);
}
