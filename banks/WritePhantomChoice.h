#pragma once

class EditSession;

// The write dialog's last destination on its Phantom panel, and whether it showed that panel;
// kept for the session.
struct WritePhantomChoice {
    int BankIndex = -1;
    int ProgramIndex = -1;
    bool ShowsPhantom = false; // the write dialog shows the Phantom panel

    // The session's part.
    static WritePhantomChoice& Of(EditSession& session);
};
