/*
 * Describes the editor's tool bar as a row of buttons and computes where each one starts. Buttons
 * stand in screen order, not in the order of their numbers, so 6 comes before 2.
 */
#include "edit/EditXToolBar.h"

namespace EditXToolBar {
int X0(bool woodOn, int woodWidth) { return woodOn ? 54 + woodWidth : 54; }

std::vector<Button> Layout(bool woodOn, int woodWidth)
{
    std::vector<Button> row = {
        {BANK, "BANKS", -1, 0x352E43, 0, 70, "", false},
        {SEQ, "SEQUENCER", -1, 0x293047, 0, 110, "Use HOME key to toggle", false},
        {0, "RECEIVE", 71, 0x352E43, 0, 70, "Receive Current Program", false},
        {1, "SEND", 70, 0x352E43, 0, 70, "Send Current Program", false},
        {WRITE, "WRITE", 104, 0x293047, 0, 70, "Write current Program to the Virir", false},
        {6, "GLOBALS", 106, 0x293047, 0, 70, "Global settings", false},
        {2, "SNAP", 800, 0x293047, 0, 70, "Add current Program to Snap clipboard", false},
        {7, "MORPHER", 505, 0x293047, 0, 70, "Morph the current program to another program", false},
        {8, "GENETICS", 503, 0x293047, 0, 70, "Program generator utility", false},
        {13, "X-Y PAD", 741, 0x293047, 0, 70, "XY Mouse Pad", false},
        {9, "Seq Template", 700, 0x293047, 0, 80, "Sequencer Templates", true},
        {10, "Draw Mode", 74, 0x293047, 0, 80, "Change the mouse behaviour while adjusting seq steps", true},
    };
    // Each left edge follows from the widths before it and a gap of 2. Without wood, BANKS is at
    // 54, SEQUENCER at 54 + 70 + 2 = 126 and RECEIVE at 126 + 110 + 2 = 238.
    int x = X0(woodOn, woodWidth);
    for (Button& b : row) {
        b.left = x;
        x += b.width + 2;
    }
    return row;
}

// Models other than the three tested get 0.
int64_t StyleFor(int model)
{
    if (model == 0x29)
        return 1;
    if (model == 0x25 || model == 0x27)
        return 2;
    return 0;
}
}
