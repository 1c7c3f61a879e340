#include "platform/GuiRelay.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

namespace platform {

GuiRelay::GuiRelay(Sink sink) : sink_(std::move(sink))
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

void GuiRelay::Post(Bytes packet, bool wake)
{
    bool schedule = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(std::move(packet));
        if (wake && !scheduled_) {
            scheduled_ = true;
            schedule = true;
        }
    }
    if (schedule)
        QMetaObject::invokeMethod(this, [this] { Drain(); }, Qt::QueuedConnection);
}

void GuiRelay::Drain()
{
    if (draining_)
        return;
    draining_ = true;
    // A handler that throws leaves the rest waiting: they get a wake of their own, or the port
    // would stay quiet for good (a later post sees a drain still scheduled and wakes nobody).
    struct Done {
        GuiRelay& Relay;
        const int Exceptions = std::uncaught_exceptions();
        ~Done()
        {
            Relay.draining_ = false;
            if (std::uncaught_exceptions() > Exceptions) {
                std::lock_guard<std::mutex> lock(Relay.mutex_);
                Relay.scheduled_ = !Relay.waiting_.empty();
                if (Relay.scheduled_)
                    QMetaObject::invokeMethod(&Relay, [r = &Relay] { r->Drain(); }, Qt::QueuedConnection);
            }
        }
    } done{*this};
    // One packet at a time: while one is handled, the ones behind it still wait (HasWaiting),
    // and packets that arrive meanwhile are taken by this call without another wake.
    for (;;) {
        Bytes packet;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (waiting_.empty()) {
                scheduled_ = false;
                return;
            }
            packet = std::move(waiting_.front());
            waiting_.pop_front();
        }
        if (sink_)
            sink_(packet);
    }
}

bool GuiRelay::PreparesNext(const Bytes& packet)
{
    if (packet.size() != 3 || (packet[0] & 0xF0) != 0xB0)
        return false;
    const uint8_t controller = packet[1];
    if (controller == 38)
        completesWithLsb_ = true;
    return controller == 99 || controller == 98 || (controller == 6 && completesWithLsb_);
}

bool GuiRelay::HasWaiting()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !waiting_.empty();
}

void GuiRelay::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.clear();
    completesWithLsb_ = false;
}

} // namespace platform
