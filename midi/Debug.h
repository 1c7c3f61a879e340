#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The MIDI traffic log: one REC line per received packet, one TRN line per
// logged outgoing message, as hexadecimal bytes. The connection to the instrument keeps it
// (InstrumentLink::TrafficLog) and writes it only while StartValues::Debugon is set; the
// first line logged creates the log and its window.
// Who keeps a log and discards it when its window is closed (the connection).
class TrafficLogOwner {
public:
    virtual void CloseTrafficLog() = 0;

protected:
    ~TrafficLogOwner() = default;
};

class Debug {
public:
    static constexpr int Width = 491;
    static constexpr int Height = 300;

    Debug() = default;
    // The log a connection keeps: Close asks the connection to discard it.
    explicit Debug(TrafficLogOwner& owner) : owner_(&owner) {}
    // The user closed the window: the connection discards the log (this object ends).
    void Close();

    // Uppercase hexadecimal of the first n bytes, no leading zeros, each followed by a blank.
    static std::string Hex(const Bytes& t, size_t n);
    static std::string Hex(const Bytes& t) { return Hex(t, t.size()); }

    std::string DebStr; // REC and TRN lines only: what Copy copies
    std::string Text1;  // the text area's content
    std::string Title = "Debug";

    void PrintXR(const Bytes& t);
    void PrintXS(const Bytes& t);
    void ClearD();
    void Print(const std::string& t);
    void PrintS(const std::string& t);
    void PrintIL(int64_t n);
    void PrintC(int64_t x, int64_t y, int64_t z);
    void PrintXL(const Bytes& t, size_t n);
    // "Copy": the text for the clipboard.
    const std::string& CopyText() const { return DebStr; }
    // The user edited the text area.
    void UserEdited(const std::string& text) { Text1 = text; }

    // The text or title changed: the view shows them.
    std::function<void()> Changed;
    // Its window follows TrafficLogView.

private:
    TrafficLogOwner* owner_ = nullptr;
    void Line(const char* prefix, const Bytes& t);
    void changed();
};
