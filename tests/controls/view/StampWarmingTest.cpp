#include "controls/view/StampWarming.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

// Stands for the events of a busy editor: each one it is given posts the next, and it notes
// how many pieces the warming had worked when the event came.
class Busy : public QObject {
public:
    Busy(const StampWarming& warming, int events) : warming_(warming), left_(events) {}
    std::vector<size_t> seen;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        seen.push_back(warming_.Pieces());
        if (--left_ > 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    const StampWarming& warming_;
    int left_;
};

TEST(StampWarmingTest, WorksInSlicesBetweenTheEventsThatWaitAndFinishes)
{
    StampWarming warming;
    int made = 0;
    constexpr int Pieces = 10 * StampWarming::PiecesPerSlice + 1;
    warming.Add([&made] { return ++made < Pieces; });
    EXPECT_EQ(warming.Pieces(), 0u) << "adding works nothing at once";
    Busy busy(warming, 1000);
    QCoreApplication::postEvent(&busy, new QEvent(QEvent::User));
    while (warming.Busy())
        QCoreApplication::processEvents();
    EXPECT_EQ(made, Pieces);
    EXPECT_EQ(warming.Pieces(), size_t(Pieces));
    // Events kept coming all along: between two of them, one slice at most.
    ASSERT_GE(busy.seen.size(), 10u);
    EXPECT_LE(busy.seen.front(), size_t(StampWarming::PiecesPerSlice));
    for (size_t i = 1; i < busy.seen.size(); ++i)
        EXPECT_LE(busy.seen[i] - busy.seen[i - 1], size_t(StampWarming::PiecesPerSlice)) << i;
    EXPECT_TRUE(std::any_of(busy.seen.begin(), busy.seen.end(), [](size_t n) { return n > 0 && n < size_t(Pieces); }))
        << "the warming ran while the events came";

    // Jobs added later are taken in turn; a job that has nothing left ends with its first piece.
    int second = 0, third = 0;
    warming.Add([&second] { return ++second < 3; });
    warming.Add([&third] { return ++third, false; });
    while (warming.Busy())
        QCoreApplication::processEvents();
    EXPECT_EQ(second, 3);
    EXPECT_EQ(third, 1);
}

} // namespace
