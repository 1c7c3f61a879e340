#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ModelProfile;

// The main window's tool bar as data: one row of drawn buttons placed from x0 with 2 pixels
// between neighbours. Member is the TBar index, or one of the single buttons below.
namespace EditorWindowToolBar {
constexpr int BANK = -1;  // TBarBank
constexpr int SEQ = -2;   // TBarSeq
constexpr int WRITE = -3; // TBarWrite

struct Button {
    int Member = 0;
    std::string Caption;
    int64_t Code = 0;
    uint32_t BackColor = 0;
    int Left = 0;
    int Width = 70;
    std::string Tooltip;
    bool Hidden = false; // belongs to the sequencer view
};

constexpr int Top = 2, Height = 16, Gap = 2;
constexpr uint32_t BackColorDn = 0x202020, ForeColor = 0xEDBE52, UpFrame = 0x2D8CBA, DnFrame = 0x000000;

// Left edge of the row: 54, moved right by the wood width while the side panels are on.
int X0(bool woodOn, int woodWidth);
// The twelve configured buttons in row order with their lefts.
std::vector<Button> Layout(bool woodOn, int woodWidth);
// The row as Layout places it, its buttons narrowed alike where those the view shows (the
// sequencer's only in the sequencer view) would reach past end (the first column they must
// leave free): on a window drawn smaller the row ends where the side panel begins.
void FitRow(std::vector<Button>& row, bool sequencerView, int end);
// Button style by model: 1 on the x4, 2 on the other two models, else 0.
int64_t StyleFor(const ModelProfile& model);
}
