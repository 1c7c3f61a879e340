/*
 * Checks how ZeltControl hands mouse events to its virtual methods and when it calls Open. A Probe
 * notes the calls it gets and decides whether to claim a press, while the Parent around it counts
 * the presses that pass through.
 */
#include "controls/view/CommandButton.h"
#include "controls/view/ZeltControl.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Records what the shared routing hands on; claims presses only where told.
class Probe : public ZeltControl {
public:
    bool claim = true;
    int opens = 0;
    std::vector<std::array<int, 3>> calls; // (0 down / 1 up, x, y)
    bool MouseDown(int x, int y) override
    {
        calls.push_back({0, x, y});
        // The answer decides whether the matching release is handed on to MouseUp.
        return claim;
    }
    void MouseUp(int x, int y) override { calls.push_back({1, x, y}); }
    void Open() override { ++opens; }
};

// The parent sees only what the control leaves to it.
class Parent : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(ZeltControl, LeftPressAndClaimedReleaseOnly)
{
    Parent parent;
    parent.resize(200, 100);
    Probe p;
    p.setParent(&parent);
    p.setGeometry(10, 10, 80, 20);
    parent.show();
    EXPECT_EQ(p.focusPolicy(), Qt::NoFocus);

    // Coordinates are the control's own, so a release outside it arrives as (120, -3) in a control
    // of 80 x 20.
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(120, -3)); // anywhere: the press was claimed
    QTest::mousePress(&p, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&p, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(parent.presses, 1) << "other buttons go to the parent";

    // An unclaimed left press still reaches MouseDown, but its release is dropped: the expected
    // list ends with {0, 7, 8} and has no {1, 7, 8}.
    p.claim = false;
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(7, 8));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(7, 8));
    const std::vector<std::array<int, 3>> expected = {{0, 5, 6}, {1, 120, -3}, {0, 7, 8}};
    EXPECT_EQ(p.calls, expected);
}

TEST(ZeltControl, OpensOnceWhenFirstShown)
{
    Probe p;
    EXPECT_EQ(p.opens, 0);
    p.show();
    // Hiding and showing again must not open a second time.
    p.hide();
    p.show();
    EXPECT_EQ(p.opens, 1);

    // The same rule seen from outside, through the signal of a finished control.
    CommandButton b;
    QSignalSpy opened(&b, &CommandButton::OpenMe);
    b.show();
    b.hide();
    b.show();
    EXPECT_EQ(opened.count(), 1);
}

} // namespace
