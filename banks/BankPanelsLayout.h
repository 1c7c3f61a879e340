#pragma once
#include <string>
#include <vector>

// Placement arithmetic of the bank view: the bank lists side by side, the two views of the
// bank view container, and the bank window's tool bar. Widgets apply what these compute.
namespace BankPanelsLayout {

struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

// ---- The bank lists panel ----
inline constexpr int ListTop = 20;
inline constexpr int ListWidth = 230;
inline constexpr int ListPitch = 240;
inline constexpr int ListFirstLeft = 6;
inline constexpr int OffscreenLeft = -1000; // the fourth list on a three-bank model

// Left edge of bank i's list: 6 + 240 i.
int ListLeft(int bank);
// The panel's width: right edge of the last list laid out (lastBank) plus 20.
int PanelWidth(int lastBank);
// Height of every list in a panel of this height: the panel's height - 24.
int ListHeight(int panelHeight);
// Where bank i's list stands once the panel opens; lastBank is the highest bank in use.
Box ListBox(int bank, int lastBank);
// The heading over bank i's list: text and its baseline origin.
struct Heading {
    std::string Text;
    int X = 0, Y = 0;
};
Heading ListHeading(int bank);

// What the window shows whole: the window's edge cuts no list, so a list that does not stand
// whole left of right (the first x past the window's edge, in the panel's coordinates) is not
// shown until the window is wide enough. The lists 0..lastBank shown so:
int ListsWithin(int right, int lastBank);
// The lists shown left of right, spread over that room so that no empty band stands right of
// them: all equally wide, never narrower than in the layout, as far apart as there and ending
// the layout's margin short of right.
struct ListRow {
    int Shown = 0;
    int Width = ListWidth;
    int Pitch = ListPitch;
    Box Of(int bank) const { return Box{ListFirstLeft + Pitch * bank, ListTop, Width, 0, bank < Shown}; }
};
ListRow ListsIn(int right, int lastBank);

// ---- The bank view container: bank lists and category view ----
struct ContainerViews {
    Box Bank; // the bank lists panel
    Box Cat;  // the category view
};
// As created: the bank lists at (0, 2), 500 x 416, shown; the category view at (0, 200),
// 586 x 473, hidden.
ContainerViews InitialViews();
// Both views take the container's height - 6; the bank lists go back to top 2.
void ResizeMe(ContainerViews& v, int containerHeight);
// Category view at the left edge, the bank lists right after it, both shown at top 2.
void ShowCatlist(ContainerViews& v);
// Bank lists at the left edge, the category view right after them, both shown at top 2.
void ShowBanklist(ContainerViews& v);
// Fits both views to the room up to right (container coordinates) and gives the room of the
// bank lists in their own panel's coordinates. With the bank lists at the left edge the
// category view shows only when it stands whole beside them at their layout width
// (layoutWidth); else the bank lists take the room. With the category view at the left edge the
// bank lists take the room right of it.
int FitWithin(ContainerViews& v, int right, int layoutWidth);

// ---- The bank window's tool bar ----
struct ToolButton {
    const char* Name;
    const char* Caption;
    Box Place;
};
// In creation and tab order: PHANTOM, BANKS, LIBRARIAN, CATEGORY, SEARCH, EDIT.
const std::vector<ToolButton>& ToolButtons();
inline constexpr Box ToolBarSize{0, 0, 753, 22, true};
inline constexpr Box OnLinePlace{612, 3, 46, 14, true};
}
