#pragma once

// The write dialog's last destination on its Phantom panel, and whether it showed that panel;
// kept for the run.
struct WritePhantomChoice {
    int phan_BANK = -1;
    int phan_PROG = -1;
    bool WRITE_TYPE = false; // the write dialog shows the Phantom panel

    static WritePhantomChoice& Instance();
};
