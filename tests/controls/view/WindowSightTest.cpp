/*
 * Checks that updates of a covered window are held back and come out as a single paint once it is
 * uncovered or the watch is destroyed. Two real windows are shown, one to be covered and one for
 * comparison, and paints are counted before and after the event queue has run.
 */
#include "controls/view/WindowSight.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A top-level window that counts its paints.
class Counted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class WindowSightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (Counted* w : {&window, &other}) {
            w->resize(80, 60);
            w->show();
            // Waiting for exposure, then settling, keeps the paints of the first show out of the
            // later counts.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        Settle();
    }
    static void Settle()
    {
        // Handling one event can post another, so a single pass might leave a paint waiting.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The paints an update of w brings once the posted events are through.
    static int PaintsOfAnUpdate(Counted& w)
    {
        // Only the difference counts: 0 means the update was held, 1 that it painted.
        const int before = w.paints;
        w.update();
        Settle();
        return w.paints - before;
    }
    Counted window, other;
};

}

TEST_F(WindowSightTest, ACoveredWindowWaitsAndPaintsOnceWhenSeenAgain)
{
    WindowSight sight({&window, &other});
    WindowSight::SetCovered(&window, true);
    EXPECT_TRUE(WindowSight::Covered(&window));
    EXPECT_TRUE(WindowSight::Unseen(&window));
    EXPECT_FALSE(WindowSight::Covered(&other)) << "each window has its own state";
    EXPECT_EQ(PaintsOfAnUpdate(window), 0);
    // A second held update, so that the single paint below proves that waiting updates are merged.
    EXPECT_EQ(PaintsOfAnUpdate(window), 0);
    EXPECT_EQ(PaintsOfAnUpdate(other), 1);

    const int before = window.paints;
    WindowSight::SetCovered(&window, false);
    Settle();
    EXPECT_EQ(window.paints - before, 1) << "what waited paints, once";
    EXPECT_FALSE(WindowSight::Unseen(&window));
    EXPECT_EQ(PaintsOfAnUpdate(window), 1);
}

// Nothing reports covering without a watch: a window left waiting paints, none stays covered,
// and updates are no longer held.
TEST_F(WindowSightTest, WhenTheWatchGoesWaitingWindowsPaintAndNoneCountsCovered)
{
    // Held by pointer so that the watch can be destroyed in the middle of the test, while the
    // window is still covered.
    auto sight = std::make_unique<WindowSight>(std::initializer_list<QWidget*>{&window, &other});
    WindowSight::SetCovered(&window, true);
    EXPECT_EQ(PaintsOfAnUpdate(window), 0);

    const int before = window.paints;
    sight.reset();
    Settle();
    EXPECT_EQ(window.paints - before, 1);
    EXPECT_FALSE(WindowSight::Covered(&window));
    EXPECT_EQ(PaintsOfAnUpdate(window), 1);
}
