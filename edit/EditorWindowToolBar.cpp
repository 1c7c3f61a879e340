/*
 * Builds the tool bar row as plain values and keeps nothing between calls. Layout fills in
 * captions, commands and colours and sets the lefts from X0; FitRow may then narrow that row in
 * place. FitRow takes its starting column from the first button's Left, so it needs a row that
 * Layout has already placed.
 */
#include "edit/EditorWindowToolBar.h"
#include "edit/EditorCommand.h"
#include "model/ModelProfile.h"
#include <algorithm>

namespace EditorWindowToolBar {
int X0(bool woodOn, int woodWidth) { return woodOn ? 54 + woodWidth : 54; }

std::vector<Button> Layout(bool woodOn, int woodWidth)
{
    std::vector<Button> row = {
        {BANK, "BANKS", -1, 0x352E43, 0, 70, "", false},
        {SEQ, "SEQUENCER", -1, 0x293047, 0, 110, "Use HOME key to toggle", false},
        {0, "RECEIVE", EditorCommand::ReceiveProgram, 0x352E43, 0, 70, "Receive Current Program", false},
        {1, "SEND", EditorCommand::SendProgram, 0x352E43, 0, 70, "Send Current Program", false},
        {WRITE, "WRITE", EditorCommand::WriteProgram, 0x293047, 0, 70, "Write current Program to the Virir", false},
        {6, "GLOBALS", EditorCommand::Globals, 0x293047, 0, 70, "Global settings", false},
        {2, "SNAP", EditorCommand::AddSnapshot, 0x293047, 0, 70, "Add current Program to Snap clipboard", false},
        {7, "MORPHER", EditorCommand::Morpher, 0x293047, 0, 70, "Morph the current program to another program", false},
        {8, "GENETICS", EditorCommand::Genetics, 0x293047, 0, 70, "Program generator utility", false},
        {13, "X-Y PAD", EditorCommand::XYPad, 0x293047, 0, 70, "XY Mouse Pad", false},
        {9, "Seq Template", EditorCommand::SeqTemplates, 0x293047, 0, 80, "Sequencer Templates", true},
        {10, "Draw Mode", EditorCommand::PenModeMenu, 0x293047, 0, 80, "Change the mouse behaviour while adjusting seq steps", true},
    };
    int x = X0(woodOn, woodWidth);
    // Without wood the first lefts are 54, 126 (54 + 70 + 2) and 238 (126 + 110 + 2).
    for (Button& b : row) {
        b.Left = x;
        x += b.Width + Gap;
    }
    return row;
}

void FitRow(std::vector<Button>& row, bool sequencerView, int end)
{
    if (row.empty())
        return;
    int widths = 0, shown = 0;
    for (const Button& b : row)
        if (sequencerView || !b.Hidden) {
            widths += b.Width;
            ++shown;
        }
    // Only the gaps between shown buttons count, one fewer than the buttons.
    const int room = end - row.front().Left - Gap * (shown - 1);
    if (shown == 0 || widths <= room)
        return;
    int x = row.front().Left;
    // Hidden buttons are narrowed and moved too, so the row stays contiguous. In the program view
    // the ten shown widths add up to 740; with Left 54 and end 442 the room is 370, so 70 becomes
    // 35 and 110 becomes 55.
    for (Button& b : row) {
        b.Left = x;
        b.Width = std::max(1, int(int64_t(b.Width) * std::max(room, 0) / widths));
        x += b.Width + Gap;
    }
}

int64_t StyleFor(const ModelProfile& model)
{
    return model.PanelStyle;
}
}
