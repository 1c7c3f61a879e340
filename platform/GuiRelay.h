#pragma once
#include "base/Bytes.h"
#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Hands packets from any thread to the GUI thread, order kept: producers append
// under a lock, one queued call drains everything appended so far.
class GuiRelay : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const Bytes&)>;
    explicit GuiRelay(Sink sink);

    // Any thread.
    void Post(Bytes packet);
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
