#pragma once
#include <memory>

class App;
class BankPanelViews;
class BankWindowOwners;
class EditSession;
class UserBankList;
class BankWriteViews;
class ToolBarLinks;

// The bank view's panels (tool bar, bank lists, category view, search) as the bank window and
// the commands reach them.
namespace BankPanelsWiring {
// What the bank window's tool bar of session is made with: the bank window and the search
// window of owners, the bank view among panels.
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels);
// The write spool's window and the lists' row height, as the write commands of session reach
// them: the spool of owners, the bank window's lists among panels.
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session, BankWindowOwners& owners, const BankPanelViews& panels);
// The bank view's list of bank 0..3 among panels; null while the bank window has none.
UserBankList* ShownBankList(const BankPanelViews& panels, int list);
// The librarian panel's lists take the row height of the list view mode just set.
void LibrarianChangeView(int rowsHeight, const BankPanelViews& panels);
}
