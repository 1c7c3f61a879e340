#pragma once
#include <cstdint>
#include <optional>

// The fixed look of the skinned list boxes (OffspringList, SkinnedList): every cell of
// an item row shows the top strip of the LCD picture, the space below the last item is
// black, numbers, names and categories (columns 0, 1, 2) have colours of their own and the
// selected row's text is pale.
namespace ListBoxLook {
inline constexpr int RowHeight = 22;
inline constexpr double TextSize = 12.0;
inline constexpr const char* TextFont = "System";
inline constexpr int GridLines = 0;          // the list box's default style, both ways
inline constexpr int PictureWidth = 240;     // width of the strip taken from the picture
inline constexpr uint32_t EmptyColour = 0x000000;
inline constexpr uint32_t SelectedText = 0xFFFFEE;
inline constexpr uint32_t ColumnText[3] = {0xD3A412, 0xFFFFFF, 0x6098D7};

// A row that holds an item shows the picture; any other (below the last item) is black.
inline bool HasPicture(int64_t row, int64_t rowCount) { return row < rowCount; }

// Text colour of a cell; none for a fourth or later column of an unselected row, which keeps
// the list box's own colour. listIndex is the row the list reports as selected (-1: none).
std::optional<uint32_t> CellTextColour(int64_t row, int64_t listIndex, int64_t column);
}
