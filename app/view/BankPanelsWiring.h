#pragma once
#include "model/view/WindowOwner.h"
#include <memory>

class App;
class BankWindow;
class BankWindowOwners;
class EditSession;
class UserBankList;
class BankViewPanel;
class LibraryPanel;
class BankWriteViews;
class ToolBarLinks;

// The bank view's panels (tool bar, bank lists, category view, search) as the bank window and
// the commands reach them.
namespace BankPanelsWiring {
// What the bank window's tool bar of session is made with: the bank window and the search
// window of owners.
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session, BankWindowOwners& owners);
// The write spool's window and the lists' row height, as the write commands of session reach
// them: the spool and the bank window of owners.
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session, BankWindowOwners& owners);
// The bank view of the bank window bank holds, and its list of bank 0..3; null while the
// window has none.
BankViewPanel* ShownBankView(const WindowOwner<BankWindow>& bank);
// The librarian panel of the bank window bank holds, or null.
LibraryPanel* Librarian(const WindowOwner<BankWindow>& bank);
UserBankList* ShownBankList(const WindowOwner<BankWindow>& bank, int list);
// The librarian panel's lists take the row height of the list view mode session has just set.
void LibrarianChangeView(EditSession& session, const WindowOwner<BankWindow>& bank);
}
