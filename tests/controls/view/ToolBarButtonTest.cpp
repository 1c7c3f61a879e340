/*
 * Checks the tool bar button at two levels: the model alone over a BareWidget that counts render
 * requests, and the model inside a real view, driven by simulated mouse and key events and read
 * back from the pixels of its picture. The known skin colours tell which part of the skin was
 * drawn and how far it was darkened. OpenMe comes with the first show, so a handler that
 * configures the button has to be connected before show().
 */
#include "controls/ToolBarButton.h"
#include "controls/view/ToolBarButtonView.h"
#include "ListGridPictures.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Takes by from each colour channel and stops at 0, so a dark channel does not wrap round:
// 0x40100A less 30 is 0x220000. The result carries no alpha.
uint32_t Darker(uint32_t c, int by)
{
    auto ch = [by](uint32_t v) { return uint32_t(std::clamp(int(v) - by, 0, 255)); };
    return (ch(c >> 16 & 0xFF) << 16) | (ch(c >> 8 & 0xFF) << 8) | ch(c & 0xFF);
}

// Leftmost column holding a caption pixel (darker than the skin by far, or near white).
int CaptionLeft(const QImage& img, bool white)
{
    // Columns are the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb p = img.pixel(x, y);
            // The dark case also asks for full alpha, since a clear pixel reads as black and would
            // pass for caption.
            const bool hit = white ? (qRed(p) > 0xE0 && qGreen(p) > 0xE0 && qBlue(p) > 0xE0)
                                   : (qRed(p) < 0x40 && qGreen(p) < 0x40 && qBlue(p) < 0x40 && qAlpha(p) == 255);
            if (hit)
                return x;
        }
    // No caption pixel of that kind anywhere.
    return -1;
}

// A button as the bank window's tool bar makes it: configured on OpenMe, 80 x 18.
struct Button {
    // Declared first, so the pictures exist before the view is built and go after it. The
    // reference b in turn needs the view to be there already.
    ListGridPictures pictures;
    ToolBarButtonView view;
    ToolBarButton& b = *view.Model();
    int changed = 0;

    Button()
    {
        view.resize(80, 18);
        // Connected before show() below, which raises OpenMe; connected later, the button would
        // stay without its caption.
        QObject::connect(&b, &ToolBarButton::OpenMe, [this] { b.SetMe("BANKS", -1, 0); });
        QObject::connect(&b, &ToolBarButton::Changed, [this] { ++changed; });
        view.show();
    }
    // Changes with every rendering of the picture.
    qint64 Rendered() const { return view.Picture().cacheKey(); }
};

// The widget of a button alone: counts the renderings, shows no menu.
struct BareWidget final : ToolBarButton::Widget {
    int renders = 0;
    void NewPicture() override {}
    void Render() override { ++renders; }
    void Invalidate(bool) override {}
    void Place(int64_t, int64_t, int64_t, int64_t) override {}
    int64_t ShowMenu(const std::vector<ToolBarButton::MenuItem>&, int64_t, int64_t) override { return 0; }
};

// The press always lands inside at (10, 5), so the release point alone decides. On a button of 80
// x 18, x from 1 to 80 and y from 0 to 18 count as inside: x 0 and 81 raise nothing, while 80 and
// 18 still do. Down is cleared either way.
TEST(ToolBarButton, ReleaseCountsInsideFromOneToWidthAndZeroToHeight)
{
    struct Case {
        int x, y;
        bool raised;
    };
    const Case cases[] = {{0, 5, false}, {1, 5, true}, {80, 5, true}, {81, 5, false}, {40, 0, true},
                          {40, 18, true}, {40, -1, false}, {40, 19, false}, {-20, 40, false}};
    for (const auto& c : cases) {
        BareWidget widget;
        ToolBarButton b(widget);
        b.SetBounds(0, 0, 80, 18);
        int changed = 0;
        QObject::connect(&b, &ToolBarButton::Changed, [&] { ++changed; });
        EXPECT_TRUE(b.EventMouseDown(10, 5));
        EXPECT_TRUE(b.Down());
        b.EventMouseUp(c.x, c.y);
        EXPECT_FALSE(b.Down());
        EXPECT_EQ(changed, c.raised ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST(ToolBarButton, SetMeConfiguresWithoutRendering)
{
    BareWidget widget;
    ToolBarButton b(widget);
    b.SetValue(true);
    // SetValue may have rendered; starting again from 0 leaves only what SetMe causes.
    widget.renders = 0;
    b.SetMe("EDIT", -1, 0);
    EXPECT_EQ(widget.renders, 0);
    EXPECT_EQ(b.Caption(), "EDIT");
    EXPECT_EQ(b.CommandFlag(), -1);
    EXPECT_EQ(b.Justific(), 1);
    EXPECT_EQ(b.FontSize(), 11);
    EXPECT_EQ(b.TopOffset(), 1);
    EXPECT_EQ(b.BackColor(), 0x352E43u);
    EXPECT_EQ(b.UpFrame(), 0x2D8CBAu);
    // SetMe leaves the value set before it as it was. It is opening that clears it, as the last
    // test shows.
    EXPECT_TRUE(b.Value());
    const auto look = b.CurrentLook();
    EXPECT_EQ(look.Baseline, 12);
    EXPECT_TRUE(look.Centred);
}

TEST(ToolBarButton, LooksOfNormalOnAndPressed)
{
    Button t;
    const QImage normal = t.view.Picture();
    ASSERT_EQ(normal.size(), QSize(80, 18));
    // Row 17 is the last of the 18, under the caption, so these samples read skin and not text.
    // Column 75 lies in the right-hand piece of the skin.
    EXPECT_EQ(ListGridPictures::At(normal, 1, 17), ListGridPictures::SkinLeft);
    EXPECT_EQ(ListGridPictures::At(normal, 75, 17), ListGridPictures::SkinRight);
    EXPECT_GT(CaptionLeft(normal, false), 10); // "BANKS" centred, black

    // Press: darker skin until the release, which clicks once.
    QTest::mousePress(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
    EXPECT_EQ(ListGridPictures::At(t.view.Picture(), 1, 17), Darker(ListGridPictures::SkinLeft, 30));
    EXPECT_EQ(t.changed, 0);
    QTest::mouseRelease(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
    EXPECT_EQ(t.changed, 1);
    EXPECT_EQ(ListGridPictures::At(t.view.Picture(), 1, 17), ListGridPictures::SkinLeft);

    // Dragged out and released outside: pressed look meanwhile, nothing raised.
    QTest::mousePress(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
    // x 120 is past the width of 80, yet the release still reaches the view that took the press,
    // which lets it end the pressed look.
    QTest::mouseRelease(&t.view, Qt::LeftButton, {}, QPoint(120, 9));
    EXPECT_EQ(t.changed, 1);
    EXPECT_FALSE(t.b.Down());

    // On: darker skin, pale bold caption; a second SetValue renders nothing; a click does
    // not change Value.
    const qint64 off = t.Rendered();
    // The cache key changes with each new picture, so equal keys prove that nothing was rendered,
    // which equal pixels could not.
    t.b.SetValue(true);
    const qint64 on = t.Rendered();
    EXPECT_NE(on, off);
    t.b.SetValue(true);
    EXPECT_EQ(t.Rendered(), on);
    EXPECT_EQ(ListGridPictures::At(t.view.Picture(), 1, 17), Darker(ListGridPictures::SkinLeft, 30));
    EXPECT_GE(CaptionLeft(t.view.Picture(), true), 0);
    EXPECT_TRUE(t.b.CurrentLook().Bold);
    QTest::mousePress(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
    // Held down while on, the caption loses its bold but keeps the pale colour; the release brings
    // the bold back.
    EXPECT_FALSE(t.b.CurrentLook().Bold);
    EXPECT_EQ(t.b.CurrentLook().CaptionColour, 0xFBFBFBu);
    QTest::mouseRelease(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
    EXPECT_TRUE(t.b.CurrentLook().Bold);
    EXPECT_TRUE(t.b.Value());

    // Left-justified: the caption starts at x 0 whatever LeftOffset holds.
    t.b.SetValue(false);
    // An offset of 30 is large enough to show: were it used, the caption could not start within
    // the first columns.
    t.b.SetJustific(0, t.b.FontSize(), 30, t.b.TopOffset());
    t.b.SetCaption("LIBRARIAN");
    EXPECT_LE(CaptionLeft(t.view.Picture(), false), 2);
}

TEST(ToolBarButton, DropDownMenuReportsTheChosenItem)
{
    Button t;
    t.b.AddMenuItem("First", false, true);
    t.b.AddMenuItem("Second", true);
    int status = 0;
    std::vector<int64_t> chosen;
    QObject::connect(&t.b, &ToolBarButton::MenuStatus, [&] { ++status; });
    QObject::connect(&t.b, &ToolBarButton::PopMenu, [&](int64_t item) { chosen.push_back(item); });

    // Drives the menu the press opens: check what it shows, then pick or dismiss.
    auto pressWith = [&](std::function<void(QMenu*)> act) {
        bool shown = false;
        // Queued before the press, because the press does not return until the menu closes. The
        // timer then fires in the menu's own event loop, the one place where the open menu can be
        // checked and answered.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // A failed ASSERT leaves only this callback and not the test, so the flag tells the
            // outer code whether the menu was found.
            shown = true;
            const auto actions = menu->actions();
            ASSERT_EQ(actions.size(), 2);
            EXPECT_EQ(actions[0]->text(), "First");
            EXPECT_FALSE(actions[0]->isChecked());
            EXPECT_TRUE(actions[1]->isChecked());
            EXPECT_FALSE(t.b.Down());
            act(menu);
        });
        QTest::mousePress(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
        QTest::mouseRelease(&t.view, Qt::LeftButton, {}, QPoint(40, 9));
        EXPECT_TRUE(shown);
    };
    const QImage before = t.view.Picture();
    auto pick = [](int i) {
        return [i](QMenu* m) {
            m->setActiveAction(m->actions()[i]);
            QTest::keyClick(m, Qt::Key_Return);
        };
    };
    pressWith(pick(1));
    pressWith(pick(0));
    pressWith([](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
    // Every opening raises MenuStatus, the dismissed one too, but only a pick raises PopMenu, with
    // the item's index from 0: picks of 1 and 0, then Escape, give 3 and {1, 0}. The menu takes
    // the place of the click, so Changed stays silent.
    EXPECT_EQ(status, 3);
    EXPECT_EQ(chosen, (std::vector<int64_t>{1, 0}));
    EXPECT_EQ(t.changed, 0);
    EXPECT_EQ(t.view.Picture(), before);
}

TEST(ToolBarButton, OpenReplacesThePictureMadeInOpenMe)
{
    ListGridPictures pictures;
    ToolBarButtonView view;
    ToolBarButton& b = *view.Model();
    // Turned on before the first show so that the clearing at opening can be seen.
    b.SetValue(true);
    QObject::connect(&b, &ToolBarButton::OpenMe, [&] {
        b.SetMe("", -1, 0);
        b.SetCaption("Bank A");
        // A picture already exists inside the handler; the size check after show() makes sure the
        // final one fits 120 x 17.
        EXPECT_FALSE(view.Picture().isNull());
    });
    view.resize(120, 17);
    view.show();
    EXPECT_FALSE(b.Value()); // cleared at opening
    EXPECT_EQ(view.Picture().size(), QSize(120, 17));
    EXPECT_EQ(b.Caption(), "Bank A");
}

} // namespace
