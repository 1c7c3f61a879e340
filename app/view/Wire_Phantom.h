#pragma once

class EditSession;

// Connects the Phantom banks to the application: the collection read at start-up and written
// at quit, and the edit-buffer dump and bank transmit hooks. The Phantom panel is the bank
// window's Phantom view.
void WirePhantom(EditSession& session);
