#pragma once

// Connects the program model's links into the layers above it: into the MIDI layer
// (model/MidiLinks.h) and the quit into the application (QuitAndSave::QuitAppHook).
// The start-up does it first (the test and benchmark mains too); a module-state reset
// connects them again, so a test that replaced one cannot leave it replaced for the next.
namespace EngineLinks {
void Connect();
}
