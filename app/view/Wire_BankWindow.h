#pragma once

class App;
class BankWindowPanels;
class MenuBarView;

// Connects the bank window: its panels, its three menu bars with the commands behind them, and
// the routes that open it in a view (the editor's BANKS button, F2, F3, F4).
void WireBankWindow(App& app);

namespace Wire_BankWindowView {
// The menu bar view of a bank-window view (0 bank, 1 librarian, 2 Phantom); null until the
// window has first shown that view.
MenuBarView* MenuBar(int view);
// The panels the bank window is made with.
BankWindowPanels& Panels();
}
