#pragma once
#include "base/Bytes.h"
#include <QObject>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Hands packets from any thread to the GUI thread, order kept: producers append
// under a lock, one queued call drains everything appended so far. A packet that only
// prepares the next one does not wake the GUI thread: it waits for a packet that does.
class GuiRelay : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const Bytes&)>;
    explicit GuiRelay(Sink sink);

    // Any thread. With wake false the packet waits, unseen, until a later one wakes the GUI
    // thread (a part of a message that a later packet completes).
    void Post(Bytes packet, bool wake = true);
    // Whether packet only prepares the one after it from the same source, which then wakes the
    // GUI thread for both: an NRPN's number (controllers 99, 98), and its value MSB (controller
    // 6) once the source has shown that it completes its values with an LSB (controller 38).
    // A source that sends 7-bit values, a keyboard whose messages go through to the
    // instrument, is never kept waiting for an LSB. Called by the one producer of the packets.
    bool PreparesNext(const Bytes& packet);
    // GUI thread: delivers what is waiting now, and what arrives before it is done.
    void Drain();
    // Packets wait, not handed to the sink yet (those behind the one being delivered too).
    bool HasWaiting();
    // Drops what is waiting (the port disconnects; the next source may send otherwise).
    void Clear();

private:
    Sink sink_;
    std::mutex mutex_;
    std::deque<Bytes> waiting_;
    bool scheduled_ = false;
    bool draining_ = false; // a nested event loop must not overtake a batch
    std::atomic<bool> completesWithLsb_{false}; // learnt anew after Clear
};

} // namespace platform
