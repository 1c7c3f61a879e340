#pragma once
#include <memory>

class EditSession;
class UserBankList;
class BankViewPanel;
class LibraryPanel;
class BankWriteViews;
class ToolBarLinks;

// The bank view's panels (tool bar, bank lists, category view, search) as the bank window and
// the commands reach them.
namespace BankPanelsWiring {
// What the bank window's tool bar of session is made with.
std::unique_ptr<ToolBarLinks> MakeToolBar(EditSession& session);
// The write spool's window and the lists' row height, as the write commands of session reach them.
std::unique_ptr<BankWriteViews> MakeWriteViews(EditSession& session);
// The bank window's bank view, and its list of bank 0..3; null while the window has none.
BankViewPanel* ShownBankView();
// The librarian panel of the open bank window, or null.
LibraryPanel* Librarian();
UserBankList* ShownBankList(int bank);
// The librarian panel's lists take the row height of the list view mode session has just set.
void LibrarianChangeView(EditSession& session);
}
