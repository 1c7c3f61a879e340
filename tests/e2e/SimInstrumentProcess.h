#pragma once
#include "midi/MidiBackEnd.h"
#include "platform/MidiClient.h"
#include <QProcess>
#include <memory>
#include <functional>
#include <string>
#include <vector>

// Spins the event loop until done() holds or ms have passed; returns done().
bool WaitFor(const std::function<bool()>& done, int ms);

// True when the JACK server of the end-to-end tests is up (ZOR_JACK=1).
bool JackWanted();

// A client on that JACK server: the MIDI system the editor's back end reaches there, and a
// client for listing.
std::unique_ptr<platform::MidiClient> JackClient();

// The simulated instrument as its own program on JACK MIDI, in report mode: commands go
// to its standard input, and every line it prints is kept.
class SimInstrumentProcess {
public:
    SimInstrumentProcess();
    ~SimInstrumentProcess();

    // Starts it and waits for "ready"; on failure Error() says why. After Stop it starts
    // again under the same name (the instrument turned off and on).
    bool Start();
    // Ends it; its ports go away.
    void Stop();
    std::string Error() const { return error_; }
    // Its client name (unique to this test run).
    const std::string& Client() const { return client_; }
    // Its two ports as the editor's client lists them; empty while not listed.
    std::string ListedSource(const std::vector<std::string>& sources) const;
    std::string ListedDestination(const std::vector<std::string>& destinations) const;
    // Waits until a client on the JACK server lists both ports; false when it does not.
    bool WaitListed(std::string& source, std::string& destination, int ms = 20000) const;

    // Sends one command line and waits for its "done".
    bool Command(const std::string& line, int ms = 30000);
    // Waits for a printed line equal to text.
    bool WaitForLine(const std::string& text, int ms);
    std::vector<std::string> Lines();

private:
    void ReadLines();

    QProcess process_;
    std::string client_;
    std::string error_;
    std::vector<std::string> lines_;
    size_t doneSeen_ = 0;
};
