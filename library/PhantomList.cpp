/*
 * Keeps rows of text cells, each row with a selected flag, and tells followers of changes through
 * signals. Edits end in Changed; those that can move the first selected row note its index
 * beforehand and hand it to NotifyChanged, which compares it with the index afterwards.
 */
#include "library/PhantomList.h"

void PhantomList::NotifyChanged(int before)
{
    emit Changed();
    // Compares the first selected row only: with row 2 selected, adding row 5 gives Changed alone,
    // while adding row 1 moves the index and gives both signals.
    if (before != ListIndex())
        emit SelectionChanged();
}

void PhantomList::AddRow(const std::string& cell0)
{
    rows_.push_back(Row{{cell0}, false});
    emit Changed();
}

void PhantomList::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    auto& cells = rows_[size_t(row)].Cells;
    // A new row has one cell, so writing column 3 first grows it to four, the skipped ones empty.
    if (cells.size() <= size_t(column))
        cells.resize(size_t(column) + 1);
    cells[size_t(column)] = text;
    emit Changed();
}

std::string PhantomList::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0)
        return {};
    const auto& cells = rows_[size_t(row)].Cells;
    return size_t(column) < cells.size() ? cells[size_t(column)] : std::string();
}

void PhantomList::DeleteAllRows()
{
    const int before = ListIndex();
    rows_.clear();
    NotifyChanged(before);
}

int PhantomList::ListIndex() const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Selected)
            return int(i);
    return -1;
}

void PhantomList::SetListIndex(int row)
{
    const int before = ListIndex();
    // A row outside the list, such as -1, matches nothing and so clears the selection.
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i].Selected = int(i) == row;
    NotifyChanged(before);
}

bool PhantomList::Selected(int row) const { return row >= 0 && row < RowCount() && rows_[size_t(row)].Selected; }

void PhantomList::SetSelected(int row, bool on)
{
    if (row < 0 || row >= RowCount())
        return;
    const int before = ListIndex();
    rows_[size_t(row)].Selected = on;
    NotifyChanged(before);
}

void PhantomList::SetSelectedRows(const std::vector<int>& selected)
{
    const int before = ListIndex();
    for (auto& r : rows_)
        r.Selected = false;
    for (int r : selected)
        if (r >= 0 && r < RowCount())
            rows_[size_t(r)].Selected = true;
    NotifyChanged(before);
}
