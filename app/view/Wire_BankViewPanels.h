#pragma once

// Puts the bank view's panels (tool bar, bank lists, category view, search) into the bank
// window and connects the bank refresh, the program selection and the list menus to them.
void Wire_BankViewPanels();

class ToolBarLinks;
namespace Wire_BankViewPanelsLinks {
// What the bank window's tool bar is made with.
ToolBarLinks& ToolBar();
}
