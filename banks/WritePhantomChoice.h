#pragma once

class EditSession;

// The write dialog's last destination on its Phantom panel, and whether it showed that panel;
// kept for the session.
struct WritePhantomChoice {
    int phan_BANK = -1;
    int phan_PROG = -1;
    bool WRITE_TYPE = false; // the write dialog shows the Phantom panel

    // The session's part.
    static WritePhantomChoice& Of(EditSession& session);
};
