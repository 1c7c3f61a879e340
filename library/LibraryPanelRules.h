#pragma once
#include <array>
#include <string>
#include <vector>

class EditSession;
class ProgramLibrary;

// What the librarian panel computes without its widgets: where its middle column and library
// side go, how tall the bank list is, the texts of its help tags and category menu, the
// category-rename rule and the copy of bank programs into the library.
namespace LibraryPanelRules {

constexpr int BoxPitch = 22;      // one category box below the next
constexpr int BoxesTop = 20;      // top of the first box
constexpr int BoxHeight = 20;
constexpr int NameWidth = 170;    // a box's name part
constexpr int CountWidth = 60;    // its count part: room for "(100000)"
constexpr int BoxWidth = NameWidth + CountWidth; // a box's width once it has opened

struct Placement {
    int ArrowsLeft = 0;
    std::array<int, 32> BoxLeft{};
    std::array<int, 32> BoxTop{};
    int BoxHeight = LibraryPanelRules::BoxHeight;
    int LibLeft = 0;              // library list and its category label
};

// The middle and right of the panel for its height: the arrows right of the bank list, the
// 32 boxes in one column right of them and the library list right of the boxes. On a panel
// too low for the column at its pitch the boxes close up, down to a pixel between two, and
// then grow lower, so every category stays on the panel at any height the bank window allows
// while the library side keeps its place (the bank window shows it beside the Phantom panel).
Placement Place(int panelHeight, int prgLeft, int prgWidth, int arrowWidth, int boxWidth = BoxWidth);
// The panel height from which the column stands at its own pitch.
constexpr int OneColumnHeight() { return BoxesTop + BoxPitch * 31 + BoxHeight; }

// Height of the bank list: whole rows in the space between its top and the status line.
int PrgGridHeight(int panelHeight, int statHeight, int prgTop, int rowHeight);

// Help tags of the bank transfer buttons for bank 0..3.
std::string RecvTag(int bank, const std::string& synth);
std::string TransTag(int bank, const std::string& synth);

// A typed category name as it is stored: empty when it is too short to change anything
// (under 2 bytes), else its first 20 bytes.
std::string CategoryName(const std::string& typed);

// The category menu of box i: nine positions, empty ones give no item; 1 Paste, 2 Clear,
// 6 Rename, 7 Reset.
enum CatMenuPos { MenuPaste = 1, MenuClear = 2, MenuRename = 6, MenuReset = 7 };
std::vector<std::string> CatMenuTexts(const ProgramLibrary& lib, int category);

// The library category a bank program goes to by its own category number (0 when it has none).
int OwnCategory(int categoryByte);

// Help tag of the bank-to-library arrow for the selected bank rows of the bank (ascending; empty
// when none): it names the category the programs will go to.
std::string ToLibTag(const EditSession& session, const ProgramLibrary& lib, int bank, const std::vector<int>& selected);
// Help tag of the library-to-bank arrow.
std::string ToBankTag(int bank, bool librarySelection);

// Copies the selected bank programs into the library: one goes to its own category at once;
// several after "Sort programs into corresponding library categories?" (Yes: each to its own,
// No: all to the first category, Cancel: nothing). False when nothing was added.
bool AddFromBankToLib(EditSession& session, ProgramLibrary& lib, int bank, const std::vector<int>& selected);
}
