#pragma once
class QMainWindow;
class MenuBarView;

// Connects the Phantom banks to the application: the collection read at start-up and written
// at quit, the edit-buffer dump and bank transmit hooks, and the Phantom Banks (F4) window.
void Wire_Phantom();

namespace Wire_PhantomView {
// The window that shows the Phantom panel with its menu bar; made on first use.
QMainWindow* Window();
// Its menu bar (the Phantom view's); null before the window exists.
MenuBarView* MenuBar();
}
