/*
 * Computes the places of the bank window's parts as plain numbers. The list functions space the
 * bank lists evenly and widen those that fit, while the container functions change a
 * ContainerViews in place. ShowCatlist and ShowBanklist decide which view stands at the left, and
 * FitWithin reads that choice back from Bank.Left.
 */
#include "banks/BankPanelsLayout.h"
#include "midi/BankNaming.h"
#include <algorithm>

namespace BankPanelsLayout {

int ListLeft(int bank) { return ListFirstLeft + ListPitch * bank; }

// For lastBank 3 the last list starts at 726, so the width is 726 + 230 + 20 = 976.
int PanelWidth(int lastBank) { return ListLeft(lastBank) + ListWidth + 20; }

int ListHeight(int panelHeight) { return panelHeight - ListTop - 4; }

Box ListBox(int bank, int lastBank)
{
    if (bank > lastBank)
        return Box{OffscreenLeft, ListTop, ListWidth, 0, false};
    return Box{ListLeft(bank), ListTop, ListWidth, 0, true};
}

int ListsWithin(int right, int lastBank)
{
    int n = 0;
    while (n <= lastBank && ListLeft(n) + ListWidth <= right)
        ++n;
    return n;
}

ListRow ListsIn(int right, int lastBank)
{
    ListRow row;
    row.Shown = ListsWithin(right, lastBank);
    // Returning here also avoids dividing by zero below.
    if (row.Shown == 0)
        return row;
    const int gap = ListPitch - ListWidth;
    const int margin = PanelWidth(lastBank) - ListLeft(lastBank) - ListWidth;
    // With right 800 and lastBank 3, three lists fit: (800 - 20 - 6 - 20) / 3 gives width 251 and
    // pitch 261. With right 716 the division gives 223, so the layout width 230 holds and the
    // lists reach into the margin.
    row.Width = std::max(ListWidth, (right - margin - ListFirstLeft - gap * (row.Shown - 1)) / row.Shown);
    row.Pitch = row.Width + gap;
    return row;
}

Heading ListHeading(int bank) { return Heading{"Bank " + BankNaming::FormatBank(bank), ListLeft(bank) + 4, 16}; }

ContainerViews InitialViews()
{
    return ContainerViews{Box{0, 2, 500, 416, true}, Box{0, 200, 586, 473, false}};
}

void ResizeMe(ContainerViews& v, int containerHeight)
{
    v.Bank.Top = 2;
    v.Bank.Height = containerHeight - v.Bank.Top - 4;
    v.Cat.Height = v.Bank.Height;
}

void ShowCatlist(ContainerViews& v)
{
    v.Cat.Top = 2;
    v.Bank.Top = 2;
    v.Cat.Left = 0;
    v.Bank.Left = v.Cat.Left + v.Cat.Width;
    v.Cat.Visible = true;
    v.Bank.Visible = true;
}

void ShowBanklist(ContainerViews& v)
{
    v.Bank.Top = 2;
    v.Cat.Top = 2;
    v.Bank.Left = 0;
    v.Cat.Left = v.Bank.Left + v.Bank.Width;
    v.Bank.Visible = true;
    v.Cat.Visible = true;
}

int FitWithin(ContainerViews& v, int right, int layoutWidth)
{
    const int room = right - v.Bank.Left;
    if (v.Bank.Left != 0) {
        // The category view at the left edge; the bank lists right of it.
        v.Bank.Width = std::max(layoutWidth, room);
        return room;
    }
    // Bank.Left is 0 here, so with layout width 976 and a category view 586 wide, that view
    // appears once right reaches 1562.
    v.Cat.Visible = v.Bank.Left + layoutWidth + v.Cat.Width <= right;
    v.Bank.Width = v.Cat.Visible ? layoutWidth : std::max(layoutWidth, room);
    v.Cat.Left = v.Bank.Left + v.Bank.Width;
    return v.Cat.Visible ? layoutWidth : room;
}

const std::vector<ToolButton>& ToolButtons()
{
    static const std::vector<ToolButton> buttons = {
        {"BUT_PHAN", "PHANTOM", Box{195, 2, 94, 17, true}},   {"BUT_BANK", "BANKS", Box{3, 2, 94, 17, true}},
        {"BUT_LIB", "LIBRARIAN", Box{99, 2, 94, 17, true}},   {"BUT_CAT", "CATEGORY", Box{291, 2, 94, 17, true}},
        {"BUT_SEARCH", "SEARCH", Box{387, 2, 94, 17, true}}, {"But_Edit", "EDIT", Box{483, 2, 94, 17, true}},
    };
    return buttons;
}
}
