#pragma once

class QWidget;

// What the bank window's tool bar hands its clicks to: windows and views owned elsewhere.
// app/ implements it and gives it to the tool bar when the tool bar is made.
class ToolBarLinks {
public:
    virtual ~ToolBarLinks() = default;
    virtual void ShowBank() = 0;         // the bank window's bank view (BankWindow.ShowBank)
    virtual void BanksShowCatlist() = 0; // the category view at the bank view's left edge
    virtual void ShowProgSearch() = 0;   // the program-search window, to the front
    virtual void ShowEditX() = 0;        // the main editor window, to the front
    // The on-line indicator (it paints itself and opens the MIDI setup when clicked); null
    // gets a plain placeholder.
    virtual QWidget* MakeOnLine(QWidget* parent) = 0;
};
