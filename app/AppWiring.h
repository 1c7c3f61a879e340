#pragma once

class EditorLinks;

// What the windows' side made to work on one editing state (the objects the engine's parts were
// handed when they were made). The application keeps it as long as that state: it goes before
// the state it was made for.
class AppWiring {
public:
    AppWiring() = default;
    AppWiring(const AppWiring&) = delete;
    AppWiring& operator=(const AppWiring&) = delete;
    virtual ~AppWiring() = default;

    // The editor's command targets, menus and window services made for this state: the
    // application's parts that outlive it reach the current ones here.
    virtual EditorLinks& Links() = 0;
};
