#pragma once
#include "base/Bytes.h"
#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class AppParts;
class EditSession;
class MidiRelay;
class SaveDelay;
class TickClock;

// What the editor holds that its files do not have yet reaches them a short while after it
// changed, so that a lost display, a crash or a power cut loses at most those seconds: the bank
// memory, the library and the Phantom banks, each written as the quit writes it (a temporary
// file renamed over the old one, a damaged file kept aside first). Made with the session, on it
// and what arrives from its connection; started by the start-up once it has read the files.
//
// A change of a bank slot, a message from the instrument and each click, key and drop of the
// user start the wait again; at its end the files whose contents differ from those last read or
// written are saved, and once more after another wait (a long import may still be filling).
// Changes that keep coming hold a save back no longer than the longest wait. A save that fails
// says nothing and is tried again later: the quit tells of what it cannot save.
class BackgroundSave final : public QObject {
public:
    // The wait after the last change.
    static constexpr std::chrono::milliseconds Wait{2000};
    // Changes that keep coming hold the save back no longer than this after the first, in
    // sixtieths of a second (the clock's ticks).
    static constexpr int64_t LongestTicks = 10 * 60;
    // After a save that failed, the next try.
    static constexpr std::chrono::milliseconds Retry{30000};

    // The files it keeps up to date, as the application writes them at its quit.
    class Files {
    public:
        virtual ~Files() = default;
        virtual int Count() const = 0;
        // The bytes the file would get now, as pieces one after another (valid until the next call).
        virtual std::vector<ByteSpan> Pieces(int file) = 0;
        // Writes it as the quit does: throws, or notes a failure on the session.
        virtual void Write(int file) = 0;
    };

    // The waits are made by the parts. Nothing is watched until Start.
    BackgroundSave(EditSession& session, MidiRelay& arrivals, Files& files, TickClock& clock, AppParts& parts);
    ~BackgroundSave() override;
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    // The files' contents as they stand are taken as saved; from now on every change is
    // watched. Once.
    void Start();
    // Something may have changed: the wait starts again.
    void Changed();
    // The wait's end: the files whose contents changed are written.
    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Outcome { Nothing, Written, Failed };
    // A hash of the bytes the file would get now.
    size_t Contents(int file);
    Outcome SaveChanged();

    EditSession& session_;
    MidiRelay& arrivals_;
    Files& files_;
    TickClock& clock_;
    std::vector<size_t> saved_;
    bool pending_ = false;
    int64_t firstChange_ = 0;
    bool saving_ = false;
    bool started_ = false;
    std::unique_ptr<SaveDelay> delay_;
};
