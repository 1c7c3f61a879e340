#pragma once
#include "base/Bytes.h"
#include <QObject>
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
    // Control changes that only prepare the one after them: an NRPN's parameter number and
    // its data entry MSB wait for its data entry LSB.
    static bool PreparesNext(const Bytes& packet);
    // GUI thread: delivers what is waiting now.
    void Drain();
    bool HasWaiting();
    // Drops what is waiting (the port disconnects).
    void Clear();

private:
    Sink sink_;
    std::mutex mutex_;
    std::deque<Bytes> waiting_;
    bool scheduled_ = false;
    bool draining_ = false; // a nested event loop must not overtake a batch
};

} // namespace platform
