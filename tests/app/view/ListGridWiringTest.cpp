#include "app/App.h"
#include "support/TestApp.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "controls/view/ProgramGridView.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The program grids made with the application's one double-click detector: quick presses
// count together across grids, and a third press starts over.
TEST(ListGridWiring, GridsShareTheApplicationsDoubleClickDetector)
{
    ModuleState::ResetAll();
    App& app = TestApp();
    std::optional<int64_t>& now = TestClock().Held;
    now = 5000;
    app.ForgetLastClick();

    GridDrag::State drag;
    ProgramGridView first(app, drag), second(app, drag);
    int doubles[2] = {0, 0};
    std::vector<int64_t> chosen;
    ProgramGridView* views[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        ProgramGrid& g = *views[i]->Model();
        g.Style = 1;
        views[i]->resize(208, 154);
        views[i]->show();
        g.Rows = 20;
        g.Banks.assign(20, 0);
        g.Programs.assign(20, 0);
        g.ResetTopIndex();
        g.DoubleClicked = [&doubles, i] { ++doubles[i]; };
        g.ValueChanged = [&chosen](int64_t r) { chosen.push_back(r); };
    }

    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(50, 30));
    *now += 20;
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(doubles[0], 0);
    EXPECT_EQ(doubles[1], 1);
    *now += 5;
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(doubles[1], 1);
    *now += 40;
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(51, 31));
    EXPECT_EQ(doubles[1], 1);
    EXPECT_EQ(chosen, (std::vector<int64_t>{1, 1, 1}));

    now.reset();
}

} // namespace
