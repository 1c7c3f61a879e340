#pragma once
#include "controls/view/Listbox.h"
#include <cstdint>
#include <functional>
#include <vector>

class EditSession;

// A program list of the bank view: each row stands for one slot (bank, program) of the bank
// memory and carries no text; the host paints the rows. Turns the list's selection change,
// opening and clicks into events that carry the row's bank and program, as RowBanks and
// RowPrograms hold them. An event the host leaves empty does nothing.
class BankSlotList : public Listbox {
public:
    const std::vector<int64_t>& RowBanks() const { return rowBanks_; }      // bank of each row (10,001 entries)
    const std::vector<int64_t>& RowPrograms() const { return rowPrograms_; } // program of each row

    // The owner's handlers; an empty one is skipped.
    struct Events {
        std::function<void(int64_t bank, int64_t program)> Action;
        std::function<void()> OpenMe;
        std::function<void(int64_t bank, int64_t program, int64_t x, int64_t y)> PopMenu;
        std::function<void(int64_t bank, int64_t program, int64_t x, int64_t y)> PopCategory;
        // The host's row painting; empty: the list's plain drawing.
        std::function<bool(QPainter& g, QSize cell, int row, int column)> CellBackgroundPaint;
        std::function<bool(QPainter& g, QSize cell, int row, int column, int x, int y)> CellTextPaint;
    };
    // events: the host's handlers, given when the list is made.
    BankSlotList(EditSession& session, Events events, QWidget* parent = nullptr);

    void SetListindex(int64_t index);
    void RefreshMe();
    void ChangeView(int64_t mode);
    void AddProgramRow(int64_t bank, int64_t program);
    void PopulateCat(int64_t category);
    void PopulateBank(int64_t bank);

    // A click on (row, x, y within the cell); contextual for the right button. Always false:
    // the list goes on to select the row.
    bool EventCellClick(int64_t row, int64_t column, int64_t x, int64_t y, bool contextual);

protected:
    void EventChange();
    void EventOpen() override;
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const Events events_;
    bool blocked_ = false; // set while SetListindex changes the selection
    std::vector<int64_t> rowBanks_;
    std::vector<int64_t> rowPrograms_;
    EditSession& session_;
    // A row the list does not hold stands for bank 0, program 0.
    int64_t BankOf(int64_t row) const { return row >= 0 && size_t(row) < rowBanks_.size() ? rowBanks_[size_t(row)] : 0; }
    int64_t ProgOf(int64_t row) const { return row >= 0 && size_t(row) < rowPrograms_.size() ? rowPrograms_[size_t(row)] : 0; }
};
