#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The MIDI traffic log: one REC line per received packet, one TRN line per
// logged outgoing message, as hexadecimal bytes. The connection to the instrument keeps it
// (InstrumentLink::TrafficLog) and writes it only while its logging is on (InstrumentLink::LogTraffic); the
// first line logged creates the log and its window.

// Who keeps a log and discards it when its window is closed (the connection).
class TrafficLogOwner {
public:
    virtual void CloseTrafficLog() = 0;

protected:
    ~TrafficLogOwner() = default;
};

class MidiTrafficLog {
public:
    static constexpr int Width = 491;
    static constexpr int Height = 300;

    MidiTrafficLog() = default;
    // The log a connection keeps: Close asks the connection to discard it.
    explicit MidiTrafficLog(TrafficLogOwner& owner) : owner_(&owner) {}
    // The user closed the window: the connection discards the log (this object ends).
    void Close();

    // Uppercase hexadecimal of the first n bytes, no leading zeros, each followed by a blank.
    static std::string Hex(const Bytes& t, size_t n);
    static std::string Hex(const Bytes& t) { return Hex(t, t.size()); }
    // The same without the last blank: "F0 1 29 2 F7".
    static std::string DisplayExcl(const Bytes& t);

    // The text area's content and the window's title.
    const std::string& LogText() const { return text_; }
    const std::string& Title() const { return title_; }

    void PrintXR(const Bytes& t);
    void PrintXS(const Bytes& t);
    void ClearD();
    // "Copy": the text for the clipboard.
    const std::string& CopyText() const { return copyText_; }
    // The user edited the text area.
    void UserEdited(const std::string& text) { text_ = text; }

    // The text or title changed: the view shows them (none: nobody is told).
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Its window follows TrafficLogView.

private:
    std::function<void()> changed_;
    std::string text_;
    std::string title_ = "Debug";
    std::string copyText_; // REC and TRN lines only: what Copy copies
    TrafficLogOwner* owner_ = nullptr;
    void Line(const char* prefix, const Bytes& t);
    void NotifyChanged();
};
