#pragma once

// Whether the write dialog showed its Phantom panel last, kept beside the dialog's owner for the
// session (the Phantom destination itself is the collection's current bank and slot).
struct WritePhantomChoice {
    bool ShowsPhantom = false; // the write dialog shows the Phantom panel
};
