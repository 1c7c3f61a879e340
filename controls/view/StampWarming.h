#pragma once
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <cstddef>
#include <deque>
#include <functional>

// Makes text stamps before they are needed, while the event loop has nothing else to do: the
// jobs are worked a few pieces at a time, one slice per turn of the loop, so that input, frames
// and received values that wait are handled between two slices and never wait for more than one.
class StampWarming : public QObject {
public:
    // Makes one stamp (or a little more); false once it has nothing left to make.
    using Job = std::function<bool()>;
    // Pieces worked in one turn of the loop (a new stamp is some 30k instructions).
    static constexpr int PiecesPerSlice = 4;

    explicit StampWarming(QObject* parent = nullptr);

    // Queues a job; the first slice runs on a later turn of the loop, never now.
    void Add(Job job);
    bool Busy() const { return !jobs_.empty(); }
    // Pieces worked so far.
    size_t Pieces() const { return pieces_; }

private:
    void Slice();

    std::deque<Job> jobs_;
    QTimer next_;
    size_t pieces_ = 0;
};
