#pragma once

class EditSession;

// Puts the bank view's panels (tool bar, bank lists, category view, search) into the bank
// window and connects the bank refresh, the program selection and the list menus to them.
void WireBankViewPanels(EditSession& session);

class BankLista_pGrid;
class BankViewPanel;
class ToolBarLinks;
namespace Wire_BankViewPanelsLinks {
// What the bank window's tool bar of session is made with.
ToolBarLinks& ToolBar(EditSession& session);
// The bank window's bank view, and its list of bank 0..3; null while the window has none.
BankViewPanel* Prx();
BankLista_pGrid* bankList(int bank);
}
