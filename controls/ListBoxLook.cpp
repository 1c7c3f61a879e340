/*
 * Picks a list cell's text colour, the selected row's colour winning over the column's own.
 */
#include "controls/ListBoxLook.h"

namespace ListBoxLook {
std::optional<uint32_t> CellTextColour(int64_t row, int64_t listIndex, int64_t column)
{
    if (row == listIndex)
        return SelectedText;
    if (column >= 0 && column < 3)
        return ColumnText[column];
    return std::nullopt;
}
}
