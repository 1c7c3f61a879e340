#pragma once
#include "model/view/WindowOwner.h"
#include <QPointer>
#include <array>
#include <utility>

class BankViewPanel;
class BankWindow;
class BankWindowToolBar;
class CategoryBankPanel;
class LibrarianBankList;
class LibraryPanel;
class MenuBarView;
class PhantomPanel;

// The bank window's panels and menu bars, typed as their makers in app/ made them: the window
// itself only knows them as widgets. Each is reached while the window the owner holds is up
// (not while it is being built) and goes null with its panel.
class BankPanelViews {
public:
    explicit BankPanelViews(const WindowOwner<BankWindow>& bank);
    BankPanelViews(const BankPanelViews&) = delete;
    BankPanelViews& operator=(const BankPanelViews&) = delete;

    // The bank window the panels lie in; null while it is not made.
    BankWindow* Window() const;

    LibraryPanel* Librarian() const;
    // The librarian panel's bank program list.
    LibrarianBankList* LibrarianList() const;
    PhantomPanel* Phantom() const;
    BankWindowToolBar* ToolBar() const;
    BankViewPanel* Banks() const;
    // The bank view's category view.
    CategoryBankPanel* CategoryView() const;
    // The menu bar view of a view (0 bank, 1 librarian, 2 Phantom); null until the window has
    // first shown that view.
    MenuBarView* MenuBar(int view) const;

    // The bank window's makers make its panels here, so each is kept typed for as long as it
    // lives.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        T* made = new T(std::forward<Args>(args)...);
        Slot(static_cast<T*>(nullptr)) = made;
        return made;
    }
    // The menu bar of a view (0 bank, 1 librarian, 2 Phantom), made and kept the same way.
    template <class Bar = MenuBarView, class... Args>
    Bar* MakeMenuBar(int view, Args&&... args)
    {
        auto* made = new Bar(std::forward<Args>(args)...);
        if (view >= 0 && view < int(menuBars_.size()))
            menuBars_[size_t(view)] = made;
        return made;
    }

private:
    template <class T>
    T* Shown(const QPointer<T>& panel) const;

    QPointer<LibraryPanel>& Slot(LibraryPanel*) { return librarian_; }
    QPointer<LibrarianBankList>& Slot(LibrarianBankList*) { return librarianList_; }
    QPointer<PhantomPanel>& Slot(PhantomPanel*) { return phantom_; }
    QPointer<BankWindowToolBar>& Slot(BankWindowToolBar*) { return toolBar_; }
    QPointer<BankViewPanel>& Slot(BankViewPanel*) { return banks_; }
    QPointer<CategoryBankPanel>& Slot(CategoryBankPanel*) { return categoryView_; }

    const WindowOwner<BankWindow>& bank_;
    QPointer<LibraryPanel> librarian_;
    QPointer<LibrarianBankList> librarianList_;
    QPointer<PhantomPanel> phantom_;
    QPointer<BankWindowToolBar> toolBar_;
    QPointer<BankViewPanel> banks_;
    QPointer<CategoryBankPanel> categoryView_;
    std::array<QPointer<MenuBarView>, 3> menuBars_;
};
