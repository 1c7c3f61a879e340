#pragma once
#include <memory>

class App;
class MidiLayerLink;

// The program model's link into the MIDI layer above it (model/MidiLinks.h), on the
// application's connection and session. The start-up makes it right after the application
// (the test and benchmark mains too); it is connected while it lives.
class EngineLinks {
public:
    explicit EngineLinks(App& app);
    EngineLinks(const EngineLinks&) = delete;
    EngineLinks& operator=(const EngineLinks&) = delete;
    ~EngineLinks();
    // Connects it again: a test that replaced it cannot leave it replaced for the next.
    void Connect();

private:
    App& app_;
    std::unique_ptr<MidiLayerLink> link_;
};
