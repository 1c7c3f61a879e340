#include "support/ModuleState.h"
#include "support/TestGridHooks.h"
#include "controls/view/ProgramGridView.h"
#include "ListGridPictures.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <memory>

#include <map>

namespace {

// No press completes a double click here.
struct NoDoubleClicks final : DoubleClicks {
    bool IsDoubleClick(int64_t, int64_t) override { return false; }
};

// A grid view filled as the owners fill it; captions "n" and "Name n". Given an exchange,
// the grid is grid `index` of a set.
struct GridView {
    ListGridPictures pictures;
    NoDoubleClicks clicks;
    GridDrag::State ownDrag;
    TestGridHooks hooks;
    std::unique_ptr<ProgramGridView> made;
    ProgramGridView& view;
    ProgramGrid& g;
    std::vector<int64_t>& changed = hooks.Chosen;

    GridView(int64_t rows, int width = 208, int height = 154, int64_t style = 1, GridDrag::Exchange* set = nullptr,
             int64_t index = -1, GridDrag::State* drag = nullptr)
        : made(set ? std::make_unique<ProgramGridView>(clicks, drag ? *drag : ownDrag, index, *set, hooks)
                   : std::make_unique<ProgramGridView>(clicks, drag ? *drag : ownDrag, hooks)),
          view(*made), g(*view.Model())
    {
        ModuleState::ResetAll();
        g.SetStyle(style);
        view.resize(width, height);
        view.show();
        g.SetRows(std::vector<int64_t>(size_t(rows), 0), std::vector<int64_t>(size_t(rows), 0));
        g.ResetTopIndex();
        hooks.Captions = [](int64_t r, int64_t c) { return c == 0 ? std::to_string(r + 1) : "Name " + std::to_string(r + 1); };
    }
};

TEST(ProgramGridView, PaintsRowsSelectionScrollBarAndLeavesTheStripBare)
{
    GridView t(128);
    t.g.ListIndex(1);
    const QImage img = t.view.Grab();
    using P = ListGridPictures;
    EXPECT_EQ(P::At(img, 180, 10), P::RowBack);
    EXPECT_EQ(P::At(img, 180, 30), 0x4E4E4Eu);
    EXPECT_EQ(P::At(img, 100, 21), 0x7C7C7Cu);  // separator under row 0
    EXPECT_EQ(P::At(img, 200, 5), P::TopEnd);
    EXPECT_EQ(P::At(img, 200, 150), P::BottomEnd);
    EXPECT_EQ(P::At(img, 200, 16 + 5), P::Thumb); // thumb at the top of the track
    EXPECT_EQ(P::At(img, 200, 100), uint32_t(ProgramGrid::TrackColour));
    EXPECT_EQ(P::At(img, 192, 100), uint32_t(ProgramGrid::TrackFrame));
    EXPECT_EQ(qAlpha(img.pixel(189, 50)), 0); // the owner's background shows between list and bar

    // The thumb follows the position.
    t.g.EventMouseDown(200, 150);
    const QImage moved = t.view.Grab();
    const int T = int(t.g.CalculateTop());
    ASSERT_GT(T, 3);
    EXPECT_EQ(P::At(moved, 200, 16 + 1), uint32_t(ProgramGrid::TrackColour));
    EXPECT_EQ(P::At(moved, 200, 16 + T + 1), P::Thumb);

    // The drag picture is the selected row.
    const QImage drag = ProgramGridView::RowPicture(t.g.FDrawRow(t.g.Row()));
    EXPECT_EQ(drag.size(), QSize(188, 22));
    EXPECT_EQ(P::At(drag, 180, 8), 0x4E4E4Eu);
}

TEST(ProgramGridView, FewRowsFillBelowAndFrameByStyle)
{
    using P = ListGridPictures;
    GridView s1(3);
    const QImage a = s1.view.Grab();
    EXPECT_EQ(P::At(a, 0, 10), 0x7C7C7Cu);   // frame beside the rows
    EXPECT_EQ(P::At(a, 0, 100), 0x000000u);  // fill covers it below them
    EXPECT_EQ(P::At(a, 100, 100), 0x000000u);
    EXPECT_EQ(P::At(a, 200, 5), P::TopEnd);

    GridView s0(3, 208, 154, 0);
    const QImage b = s0.view.Grab();
    EXPECT_EQ(P::At(b, 0, 145), 0x7C7C7Cu);  // frame drawn over the fill
    EXPECT_EQ(P::At(b, 100, 145), 0x000000u);
    EXPECT_EQ(P::At(b, 100, 153), 0x7C7C7Cu);

    GridView empty(0);
    const QImage c = empty.view.Grab();
    EXPECT_EQ(qAlpha(c.pixel(200, 5)), 0);   // nothing, not even the bar ends
    EXPECT_EQ(qAlpha(c.pixel(50, 50)), 0);
}

TEST(ProgramGridView, MouseKeysAndWheelReachTheGrid)
{
    GridView t(128);
    QTest::mouseClick(&t.view, Qt::LeftButton, {}, QPoint(50, 22 * 3 + 4));
    EXPECT_EQ(t.changed, std::vector<int64_t>{3});
    EXPECT_TRUE(t.view.hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClick(&t.view, Qt::Key_Down);
    QTest::keyClick(&t.view, Qt::Key_Right);
    QTest::keyClick(&t.view, Qt::Key_Up);
    EXPECT_EQ(t.changed, (std::vector<int64_t>{3, 4, 5, 4}));

    // A key the grid does not use goes on to the window.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&t.view, &key);
    EXPECT_FALSE(key.isAccepted());

    // The wheel turned toward the user moves the list one row along.
    QTest::mouseMove(&t.view, QPoint(50, 50));
    QWheelEvent wheel(QPointF(50, 50), t.view.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&t.view, &wheel);
    EXPECT_EQ(t.g.TopIndex(), 1);

    // Dragging the thumb scrolls.
    QTest::mousePress(&t.view, Qt::LeftButton, {}, QPoint(200, 16 + int(t.g.CalculateTop()) + 10));
    ASSERT_TRUE(t.g.ThumbHeld());
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 120), t.view.mapToGlobal(QPointF(200, 120)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&t.view, &move);
    EXPECT_GT(t.g.TopIndex(), 60);
    QTest::mouseRelease(&t.view, Qt::LeftButton, {}, QPoint(200, 120));
}

TEST(ProgramGridView, StyleZeroContextualClickAndRowDrop)
{
    // Programs by bank and slot, swapped by the exchange.
    struct Memory final : GridDrag::Exchange {
        std::map<std::pair<int64_t, int64_t>, int> mem{{{0, 2}, 100}, {{1, 4}, 200}};
        std::pair<int64_t, int64_t> A{-1, 0}, B{-1, 0};
        void SetSourceA(int64_t bk, int64_t p) override { A = {bk, p}; }
        void SetSourceB(int64_t bk, int64_t p) override { B = {bk, p}; }
        void Execute() override
        {
            if (A.first >= 0 && B.first >= 0 && A != B)
                std::swap(mem[A], mem[B]);
        }
    } exchange;
    auto& mem = exchange.mem;
    GridDrag::State drag;
    GridView a(128, 208, 154, 0, &exchange, 0, &drag), b(128, 208, 154, 0, &exchange, 1, &drag);
    QTest::mouseClick(&a.view, Qt::RightButton, {}, QPoint(50, 46 + 10));
    EXPECT_EQ(a.hooks.ContextMenus, (std::vector<std::array<int64_t, 4>>{{1, 1, 50, 56}}));
    EXPECT_EQ(a.g.Row(), -1);

    // The drag leaves grid 0 of the set, shown by a widget that runs no platform drag...
    TestGridHooks sourceHooks;
    NoDoubleClicks clicks;
    ProgramGrid source(clicks, drag, 0, exchange, sourceHooks, sourceHooks);
    source.SetSize(208, 154);
    source.SetStyle(0);
    source.EventOpen();
    source.SetRows(std::vector<int64_t>(128, 0), std::vector<int64_t>(128, 0));
    source.ResetTopIndex();
    const auto& started = sourceHooks.Drags;
    source.EventMouseDown(30, 46 * 2 + 5, false, true);
    source.EventMouseDrag(32, 46 * 2 + 8);
    ASSERT_EQ(started.size(), 1u);

    // ...and arrives on grid B as the platform delivers a text drop.
    ASSERT_TRUE(b.view.acceptDrops());
    QMimeData data;
    data.setText("Obj_Bank");
    const QPointF at(30, 46 * 4 + 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent over(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &over);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.view, &drop);
    EXPECT_EQ((mem[{0, 2}]), 200);
    EXPECT_EQ((mem[{1, 4}]), 100);
    EXPECT_FALSE(drag.Dragged);

    // Style-1 grids take no drops.
    GridView s1(128);
    EXPECT_FALSE(s1.view.acceptDrops());
}

} // namespace
