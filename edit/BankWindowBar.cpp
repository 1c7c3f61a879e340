#include "edit/BankWindowBar.h"

void BankWindowBar::AddViewsAndClose(const std::vector<std::string>& p, const std::string& closeShortcut)
{
    AddItem(p, "UntitledSeparator", "-");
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
    AddItem(p, "Help_About", "About", {}, Kind::ApplicationMenu);
    AddItem(p, "Help_HelpOnLine", "On-Line  Help");
}
