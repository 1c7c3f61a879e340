#pragma once
#include "controls/view/OffspringList.h"
#include <cstdint>

// The skinned list of bank names (the Phantom banks of the Phantom panel and of the write
// dialog's Phantom page): as the other skinned lists, but its selected row stands solid in the
// bank lists' blue under the pale text.
class BankNameList : public OffspringList {
public:
    using OffspringList::OffspringList;

    static constexpr uint32_t SelectedRow = 0x0080C0;
    // The background of a row of such a list: black past the last row, solid blue for the
    // selected one (both drawn, true), else the picture strip (false: the list draws the rest).
    static bool PaintBackground(QPainter& g, QSize cell, int row, int rowCount, int listIndex);

protected:
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
};
