/*
 * Answers which of the bank window's panels can be reached now. Each panel getter passes its
 * stored pointer through Shown, which gives null while the owner has no window or once the panel
 * is destroyed. The librarian's list and the category view also need their enclosing panel.
 */
#include "app/view/BankPanelViews.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/CategoryBankPanel.h"
#include "banks/view/LibrarianBankList.h"
#include "edit/view/MenuBarView.h"
#include "library/view/LibraryPanel.h"
#include "library/view/PhantomPanel.h"

BankPanelViews::BankPanelViews(const WindowOwner<BankWindow>& bank) : bank_(bank) {}

BankWindow* BankPanelViews::Window() const { return bank_.Window(); }

template <class T>
T* BankPanelViews::Shown(const QPointer<T>& panel) const
{
    return bank_.Window() ? panel.data() : nullptr;
}

LibraryPanel* BankPanelViews::Librarian() const { return Shown(librarian_); }
LibrarianBankList* BankPanelViews::LibrarianList() const { return Librarian() ? Shown(librarianList_) : nullptr; }
PhantomPanel* BankPanelViews::Phantom() const { return Shown(phantom_); }
BankWindowToolBar* BankPanelViews::ToolBar() const { return Shown(toolBar_); }
BankViewPanel* BankPanelViews::Banks() const { return Shown(banks_); }
CategoryBankPanel* BankPanelViews::CategoryView() const { return Banks() ? Shown(categoryView_) : nullptr; }

MenuBarView* BankPanelViews::MenuBar(int view) const
{
    // The range is checked before the cast to size_t: -1 and 3 give null, 0 to 2 pick a bar.
    return view >= 0 && view < int(menuBars_.size()) ? Shown(menuBars_[size_t(view)]) : nullptr;
}

