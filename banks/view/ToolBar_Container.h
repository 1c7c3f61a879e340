#pragma once
#include <QtWidgets/QWidget>
#include <functional>

class Zelt_But;
class Zelt_ButView;

// The bank window's strip of drawn buttons: BANKS, LIBRARIAN, PHANTOM, CATEGORY, SEARCH,
// EDIT and the on-line indicator. It keeps no state: every click is handed on, and no
// button ever shows an on look.
class ToolBar_Container : public QWidget {
public:
    // Windows and views owned elsewhere; app/ connects them. Empty: that step is skipped.
    struct Hooks {
        std::function<void()> showBank;         // the bank window's bank view (P_BANK.showBank)
        std::function<void()> PRX_show_CATLIST; // the category view at the bank view's left edge
        std::function<void()> ShowProgSearch;   // the program-search window, to the front
        std::function<void()> ShowEditX;        // the main editor window, to the front
        // The on-line indicator (it paints itself and opens the MIDI setup when clicked).
        std::function<QWidget*(QWidget* parent)> MakeOnLine;
    };
    static Hooks& hooks();

    explicit ToolBar_Container(QWidget* parent = nullptr);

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
    Zelt_ButView* phan_ = nullptr;
    Zelt_ButView* bank_ = nullptr;
    Zelt_ButView* lib_ = nullptr;
    Zelt_ButView* cat_ = nullptr;
    QWidget* onLine_ = nullptr;
    Zelt_ButView* search_ = nullptr;
    Zelt_ButView* edit_ = nullptr;
};
