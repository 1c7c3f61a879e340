#pragma once
#include <string>

// The MIDI settings file as the back ends see it: read when a back end starts, written when it
// ends. app/ implements it; the back ends are namespace modules with no maker to hand it to,
// so it is installed once at start-up and the start-up check names it when missing.
class MidiSettingsFile {
public:
    virtual ~MidiSettingsFile() = default;
    // Reads ("R") or writes ("W") the file.
    virtual void ReadWrite(const std::string& mode) = 0;

    static void Install(MidiSettingsFile* file);
    static MidiSettingsFile* Installed();
};
