#pragma once
#include <string>

// What the MIDI layer asks of the editor around it: a question box. app/ implements it and
// hands it to each session it makes (session.MidiHost()).
class MidiHostServices {
public:
    virtual ~MidiHostServices() = default;
    // A box with Cancel (0), OK (1) and No (2); answers the button pressed, Cancel for none.
    virtual int AskOK(const std::string& text) = 0;
};
