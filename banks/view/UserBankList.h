#pragma once
#include "controls/view/Listbox.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace RunState {
struct State;
}

// One bank's list in the bank lists panel: 128 rows that carry nothing, bank = Index(),
// program = row. It raises the bank-list events (Action on a user's selection, OpenMe,
// Pop_Menu, Pop_Cat) with the row's bank and program and hands painting and drag and drop to
// its owner; every event has the list first so one set of handlers serves all four lists.
class UserBankList : public Listbox {
public:
    // The owner's handlers; an empty one is skipped.
    struct Events {
        std::function<void(UserBankList&, int bank, int program)> Action;
        std::function<void(UserBankList&, int bank, int program, int x, int y)> PopCategory;
        std::function<void(UserBankList&, int bank, int program, int x, int y)> PopMenu;
        std::function<void(UserBankList&)> OpenMe;
        std::function<bool(UserBankList&, QPainter& g, QSize cell, int row, int column)> CellBackgroundPaint;
        std::function<bool(UserBankList&, QPainter& g, QSize cell, int row, int column, int x, int y)> CellTextPaint;
        // True refuses the drag.
        std::function<bool(UserBankList&, int x, int y, const std::string& text)> DragOver;
        // The drag text for a row drag, none to refuse it.
        std::function<std::optional<std::string>(UserBankList&, int row)> DragRow;
        std::function<void(UserBankList&, const std::string& text)> DropObject;
        // The names a drag of its rows shows in its picture.
        std::function<std::vector<std::string>()> DragPicture;
    };

    // events: the owner's handlers, given when the list is made; run: where the list view
    // mode's row height is, read when the list opens.
    UserBankList(const RunState::State& run, int index, Events events, QWidget* parent = nullptr);

    // The bank this list shows, fixed at construction.
    int Index() const { return index_; }

    // Set while code moves the selection: no Action follows.
    void SetBlocked(bool on) { blocked_ = on; }

    // Selects row (-1: none) without raising Action, then repaints.
    void SetListindex(int row);
    // Repaints every visible row.
    void RefreshMe();
    // Row height by list view mode: 0 → 48, 1 → 20, other → 32.
    void ChangeView(int mode);
    // The row under a viewport position, -1 over none.
    int RowAt(const QPoint& pos) const;

protected:
    void EventOpen() override;
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    const Events events_;
    bool blocked_ = false;
    int BankNo(int row);
    int ProgNo(int row);
    bool Refused(const QPoint& pos, const QString& text);
    const RunState::State& run_;
    int index_;
};
