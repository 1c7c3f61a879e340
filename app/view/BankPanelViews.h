#pragma once
#include "model/view/WindowOwner.h"
#include <QPointer>
#include <array>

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

    // Each maker keeps what it made here as it makes it.
    void Keep(LibraryPanel* panel);
    void Keep(LibrarianBankList* list);
    void Keep(PhantomPanel* panel);
    void Keep(BankWindowToolBar* toolBar);
    void Keep(BankViewPanel* panel);
    void Keep(CategoryBankPanel* panel);
    void Keep(int view, MenuBarView* bar);

private:
    template <class T>
    T* Shown(const QPointer<T>& panel) const;

    const WindowOwner<BankWindow>& bank_;
    QPointer<LibraryPanel> librarian_;
    QPointer<LibrarianBankList> librarianList_;
    QPointer<PhantomPanel> phantom_;
    QPointer<BankWindowToolBar> toolBar_;
    QPointer<BankViewPanel> banks_;
    QPointer<CategoryBankPanel> categoryView_;
    std::array<QPointer<MenuBarView>, 3> menuBars_;
};
