#pragma once
#include "banks/view/UserBankList.h"
#include "banks/view/BankListLinks.h"
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <array>
#include <string>
#include <vector>

class EditSession;

// The bank view's user banks side by side: one list per bank under a painted "Bank A"...
// heading, each row painted from the bank memory. Selecting a row selects that program on
// the instrument; a contextual click opens the slot menu, a click in a tall row's lower
// right corner the category menu; rows dragged between the lists exchange two slots and
// programs dragged from the system's other lists are written in from the drop slot on.
class UserBanksPanel : public QWidget {
public:
    static constexpr int KeepSelection = -2;
    static inline const std::string OwnDragText = "drag prx prg";

    // The drags, menus and exchange end go to links, which the panel keeps for its life.
    UserBanksPanel(EditSession& session, BankListLinks& links, QWidget* parent = nullptr);

    // Bank i's list (0..3; only 0..BankCount are laid out and used).
    UserBankList* PGrid(int index) const { return grids_[size_t(index)]; }
    // Started once by an exchange; ticks once 500 ms later.

    void TimerExAction();
    void PGridAction(UserBankList& list, int bank, int program);
    void PGridPopCat(UserBankList& list, int bank, int program, int x, int y);
    void PGridPopMenu(UserBankList& list, int bank, int program, int x, int y);
    void PGridOpenMe(UserBankList& list);
    bool PGridCellBackgroundPaint(UserBankList& list, QPainter& g, QSize cell, int row, int column);
    bool PGridCellTextPaint(UserBankList& list, QPainter& g, QSize cell, int row, int column, int x, int y);
    bool PGridDragOver(UserBankList& list, int x, int y, const std::string& text);
    std::optional<std::string> PGridDragRow(UserBankList& list, int row);
    void PGridDropObject(UserBankList& list, const std::string& text);

    // Lays the lists out and sets the panel's width (runs once; also at the first show).
    void Open();
    // Every list in use takes the panel's height - 24.
    void ResizeMe();
    // Shows the lists in use that stand whole left of right, spread over that room, and hides
    // the others.
    void ShowListsWithin(int right);
    // The panel's width in the layout: right of its last list in use plus the margin.
    int LayoutWidth() const;
    // Repaint every list in use.
    void RefreshAll();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    EditSession& session_;
    BankListLinks& links_;
    void DrawRow(UserBankList& list, QPainter& g, QSize cell, int row, bool selected) const;
    std::array<UserBankList*, 4> grids_{};
    QTimer* timerEX_ = nullptr;
    bool opened_ = false;
};
