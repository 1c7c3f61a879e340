#pragma once
#include "banks/view/ToolBarLinks.h"
#include <QtWidgets/QWidget>

class BankWindows;
class ToolBarButton;
class ToolBarButtonView;

// The bank window's strip of drawn buttons: BANKS, LIBRARIAN, PHANTOM, CATEGORY, SEARCH,
// EDIT and the on-line indicator. It keeps no state: every click is handed on, and no
// button ever shows an on look.
class BankWindowToolBar : public QWidget {
public:
    // Clicks go to links, which the tool bar keeps for its life, and to the session's bank
    // window through windows.
    BankWindowToolBar(BankWindows& windows, ToolBarLinks& links, QWidget* parent = nullptr);

    QWidget* StatOnLine() const { return onLine_; }

    void ButPhanOpenMe(ToolBarButton& b);
    void ButPhanChanged(ToolBarButton& b);
    void ButBankOpenMe(ToolBarButton& b);
    void ButBankChanged(ToolBarButton& b);
    void ButLibOpenMe(ToolBarButton& b);
    void ButLibChanged(ToolBarButton& b);
    void ButCatOpenMe(ToolBarButton& b);
    void ButCatChanged(ToolBarButton& b);
    void ButSearchOpenMe(ToolBarButton& b);
    void ButSearchChanged(ToolBarButton& b);
    void ButEditOpenMe(ToolBarButton& b);
    void ButEditChanged(ToolBarButton& b);

private:
    BankWindows& windows_;
    ToolBarLinks& links_;
    ToolBarButtonView* phan_ = nullptr;
    ToolBarButtonView* bank_ = nullptr;
    ToolBarButtonView* lib_ = nullptr;
    ToolBarButtonView* cat_ = nullptr;
    QWidget* onLine_ = nullptr;
    ToolBarButtonView* search_ = nullptr;
    ToolBarButtonView* edit_ = nullptr;
};
