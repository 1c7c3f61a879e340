#pragma once

class EditSession;
class BankLista_pGrid;
class BankViewPanel;
class BankWriteViews;
class ToolBarLinks;

// The bank view's panels (tool bar, bank lists, category view, search) as the bank window and
// the commands reach them.
namespace Wire_BankViewPanelsLinks {
// What the bank window's tool bar of session is made with.
ToolBarLinks& ToolBar(EditSession& session);
// The write spool's window and the lists' row height, as the write commands of session reach them.
BankWriteViews& WriteViews(EditSession& session);
// The bank window's bank view, and its list of bank 0..3; null while the window has none.
BankViewPanel* Prx();
BankLista_pGrid* bankList(int bank);
}
