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

    Zelt_ButView* ButPhan() const { return phan_; }
    Zelt_ButView* ButBank() const { return bank_; }
    Zelt_ButView* ButLib() const { return lib_; }
    Zelt_ButView* ButCat() const { return cat_; }
    QWidget* StatOnLine() const { return onLine_; }
    Zelt_ButView* ButSearch() const { return search_; }
    Zelt_ButView* ButEdit() const { return edit_; }

    void ButPhanOpenMe(Zelt_But& b);
    void ButPhanChanged(Zelt_But& b);
    void ButBankOpenMe(Zelt_But& b);
    void ButBankChanged(Zelt_But& b);
    void ButLibOpenMe(Zelt_But& b);
    void ButLibChanged(Zelt_But& b);
    void ButCatOpenMe(Zelt_But& b);
    void ButCatChanged(Zelt_But& b);
    void ButSearchOpenMe(Zelt_But& b);
    void ButSearchChanged(Zelt_But& b);
    void ButEditOpenMe(Zelt_But& b);
    void ButEditChanged(Zelt_But& b);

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
