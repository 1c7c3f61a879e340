#pragma once
#include "banks/view/ToolBarLinks.h"
#include <QtWidgets/QWidget>

class Zelt_But;
class Zelt_ButView;

// The bank window's strip of drawn buttons: BANKS, LIBRARIAN, PHANTOM, CATEGORY, SEARCH,
// EDIT and the on-line indicator. It keeps no state: every click is handed on, and no
// button ever shows an on look.
class ToolBar_Container : public QWidget {
public:
    // Clicks go to links, which the tool bar keeps for its life.
    explicit ToolBar_Container(ToolBarLinks& links, QWidget* parent = nullptr);

    Zelt_ButView* BUT_PHAN() const { return phan_; }
    Zelt_ButView* BUT_BANK() const { return bank_; }
    Zelt_ButView* BUT_LIB() const { return lib_; }
    Zelt_ButView* BUT_CAT() const { return cat_; }
    QWidget* STAT_OnLine() const { return onLine_; }
    Zelt_ButView* BUT_SEARCH() const { return search_; }
    Zelt_ButView* But_Edit() const { return edit_; }

    void BUT_PHAN_OpenMe(Zelt_But& b);
    void BUT_PHAN_Changed(Zelt_But& b);
    void BUT_BANK_OpenMe(Zelt_But& b);
    void BUT_BANK_Changed(Zelt_But& b);
    void BUT_LIB_OpenMe(Zelt_But& b);
    void BUT_LIB_Changed(Zelt_But& b);
    void BUT_CAT_OpenMe(Zelt_But& b);
    void BUT_CAT_Changed(Zelt_But& b);
    void BUT_SEARCH_OpenMe(Zelt_But& b);
    void BUT_SEARCH_Changed(Zelt_But& b);
    void But_Edit_OpenMe(Zelt_But& b);
    void But_Edit_Changed(Zelt_But& b);

private:
    ToolBarLinks& links_;
    Zelt_ButView* phan_ = nullptr;
    Zelt_ButView* bank_ = nullptr;
    Zelt_ButView* lib_ = nullptr;
    Zelt_ButView* cat_ = nullptr;
    QWidget* onLine_ = nullptr;
    Zelt_ButView* search_ = nullptr;
    Zelt_ButView* edit_ = nullptr;
};
