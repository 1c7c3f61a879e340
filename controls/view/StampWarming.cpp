#include "controls/view/StampWarming.h"

#include <utility>

StampWarming::StampWarming(QObject* parent) : QObject(parent)
{
    // A zero timer fires once the events already waiting have been handled.
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, [this] { Slice(); });
}

void StampWarming::Add(Job job)
{
    jobs_.push_back(std::move(job));
    if (!next_.isActive())
        next_.start();
}

void StampWarming::Slice()
{
    for (int i = 0; i < PiecesPerSlice && !jobs_.empty(); ++i) {
        ++pieces_;
        if (!jobs_.front()())
            jobs_.pop_front();
    }
    if (!jobs_.empty())
        next_.start();
}
