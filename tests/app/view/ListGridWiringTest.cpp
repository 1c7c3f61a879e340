/*
 * Clicks two grids that share one click detector while the test clock is held, so the gaps between
 * presses are exact. Each grid reports to its own hooks, which shows which one received the double
 * click.
 */
#include "app/App.h"
#include "app/ClickTimer.h"
#include "support/TestApp.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "controls/view/ProgramGridView.h"
#include "support/TestGridHooks.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The program grids made with the application's one double-click detector: quick presses
// count together across grids, and a third press starts over.
TEST(ListGridWiring, GridsShareTheApplicationsDoubleClickDetector)
{
    ModuleState::ResetAll();
    ClickTimer& app = TestApp().Clicks();
    // A reference to the held time, so adding to it moves the clock the detector reads.
    std::optional<int64_t>& now = TestClock().Held;
    now = 5000;
    app.ForgetLastClick();

    GridDrag::State drag;
    TestGridHooks hooks[2];
    ProgramGridView first(app, drag, hooks[0]), second(app, drag, hooks[1]);
    ProgramGridView* views[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        ProgramGrid& g = *views[i]->Model();
        g.SetStyle(1);
        views[i]->resize(208, 154);
        views[i]->show();
        g.SetRows(std::vector<int64_t>(20, 0), std::vector<int64_t>(20, 0));
        g.ResetTopIndex();
    }

    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(50, 30));
    *now += 20;
    // Pressed at 5020, 20 after the first grid's press and one pixel away, so it completes a
    // double click here.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(hooks[0].DoubleClicks, 0);
    EXPECT_EQ(hooks[1].DoubleClicks, 1);
    *now += 5;
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(hooks[1].DoubleClicks, 1);
    *now += 40;
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(hooks[1].DoubleClicks, 1);
    EXPECT_EQ(hooks[0].Chosen, std::vector<int64_t>{1});
    // Three presses on this grid give only two choices.
    EXPECT_EQ(hooks[1].Chosen, (std::vector<int64_t>{1, 1}));

    // Lets the clock go, so later tests do not inherit the held time.
    now.reset();
}

} // namespace
