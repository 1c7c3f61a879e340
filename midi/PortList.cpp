/*
 * Keeps the port names in a fixed array, of which the first rows_ entries count, and one chosen
 * row. A new choice is stored and repainted before Change is raised, so the handler can read it
 * from ListIndex(). Refilling drops the choice, which raises Change with -1 if a row was chosen.
 */
#include "midi/PortList.h"
#include "midi/MidiBackEnd.h"
#include "platform/MidiClient.h"
#include <algorithm>

void PortList::NotifyRedraw()
{
    if (redraw_)
        redraw_();
}

void PortList::SetListIndex(int row)
{
    if (row < -1 || row >= rows_)
        row = -1;
    if (row == selected_)
        return;
    selected_ = row;
    NotifyRedraw();
    if (change_)
        change_();
}

void PortList::Click(int row)
{
    if (row < 0 || row >= rows_)
        return;
    if (row != selected_) {
        SetListIndex(row);
        return;
    }
    // The chosen row needs no repaint, but its handler still has to run.
    if (change_)
        change_();
}

int PortList::RowOf(const std::string& name) const
{
    if (name.empty())
        return -1;
    return platform::FindLastName(std::vector<std::string>(portNames_.begin(), portNames_.begin() + rows_), name);
}

void PortList::DeleteAllRows()
{
    // The old names stay in the array; the zero count takes them out of RowOf's search.
    rows_ = 0;
    SetListIndex(-1);
    NotifyRedraw();
}

void PortList::AddRow(const std::string& name)
{
    // RowBound is the last index, so 130 rows fit: with rows_ at 129 one more is stored, at 130
    // none.
    if (rows_ > RowBound)
        return;
    portNames_[size_t(rows_)] = name;
    ++rows_;
    NotifyRedraw();
}

void PortList::SetPorts(const std::vector<std::string>& names)
{
    DeleteAllRows();
    const size_t n = std::min(names.size(), size_t(PortListing::PortNameBound));
    for (size_t i = 0; i < n; ++i)
        AddRow(names[i]);
}

PortList::RowLook PortList::RowDraw(bool selected, int row) const
{
    RowLook look;
    look.Picture = !selected;
    look.Background = selected ? 0xAA0000 : 0x000000;
    look.Bold = selected;
    look.NumberColour = selected ? 0xF0C646 : 0xECB613;
    look.NameColour = selected ? 0xFFFFFE : 0xF4F4F4;
    look.Number = std::to_string(int64_t(row) + 1);
    if (row >= 0 && row <= RowBound)
        look.Name = portNames_[size_t(row)];
    return look;
}
