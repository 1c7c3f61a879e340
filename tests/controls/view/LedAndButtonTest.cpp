/*
 * Drives the small panel controls without a visible window: a test places a control, calls its
 * mouse methods or sends Qt events, then checks its value, its signals or the pixels it draws.
 * Commands from the LEDs travel through the shared TestCommands(), whose Command_ hook a test
 * replaces for its own duration and must clear again. Colours are compared at chosen points with
 * the flat colours of the test pictures, and the label's text with a reference painted on the
 * spot. The label tests also depend on the shared session's model, since its profile gives the
 * panel colour.
 */
#include "support/FakeEditorCommands.h"
#include "model/RunState.h"
#include "support/TestCommands.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/PictureButton.h"
#include "controls/view/LedCheck.h"
#include "controls/view/ZeltDraw.h"
#include "controls/view/ZeltLabel.h"
#include "model/view/DrawnText.h"
#include "controls/view/ZeltLed.h"
#include "model/EditorViews.h"
#include "edit/ParameterPaths.h"
#include "TestPictures.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Call = std::array<int, 4>;

// Collects each command as {i, c, x, v} while it lives. The hook captures this and sits in the
// shared TestCommands(), so the destructor must clear it, or a later command would write into a
// dead vector. Declare it before the control under test, so that it outlives it.
struct CommandRecorder {
    std::vector<Call> commands;
    CommandRecorder()
    {
        TestCommands().Over().Command_ = [this](int i, int c, int x, int v) { commands.push_back({i, c, x, v}); };
    }
    ~CommandRecorder() { TestCommands().Over().Command_ = nullptr; }
};

QImage Grab(QWidget& w)
{
    // grab() paints the widget into a pixmap at once, so no window or event loop is needed; the
    // fixed format keeps later pixel reads alike on every platform.
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ZeltLed, SetMePlacesSixteenHigherAndScalesInDouble)
{
    TestPictures pics;
    ZeltLed led(TestCommands());
    // The top is given as 24 and the control lands at 24 - 16 = 8. That 8 is also what scaling
    // starts from.
    led.SetMe("Adj Osc 1+2", 600, 522, 24, 100, 15, 0, 1);
    EXPECT_EQ(led.y(), 8);
    EXPECT_EQ(led.Value(), 0);
    // 0.9f is slightly below 0.9, so in double 100 * 0.9f is 89.999998 and truncates to 89; float
    // arithmetic would round it to 90. Likewise 522 gives 469.8, cut to 469, and 15 gives 13.5,
    // cut to 13.
    led.ScaleMe(0.9f);
    EXPECT_EQ(led.width(), 89);
    EXPECT_EQ(led.x(), 469);
    EXPECT_EQ(led.height(), 13);
    // Scaling starts from the placed size, not the last scaled one: 8 * 1.25 = 10, whereas going
    // on from the 0.9 position, 7, would give 8.
    led.ScaleMe(1.25f);
    EXPECT_EQ(led.y(), 10);
}

TEST(ZeltLed, ReleaseStrictlyInsideTogglesAndSendsItsCode)
{
    TestPictures pics;
    CommandRecorder rec;
    ZeltLed led(TestCommands());
    led.SetMe("Adj  All Env", 601, 240, 378, 100, 15, 0, 1);
    // For a 100 x 15 control the first four points lie exactly on an edge and the last lies
    // outside. All of them end the press without toggling.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {100, 5}, {5, 15}, {300, -2}}) {
        EXPECT_TRUE(led.MouseDown(5, 5));
        EXPECT_TRUE(led.Down());
        led.MouseUp(x, y);
        EXPECT_FALSE(led.Down());
    }
    EXPECT_TRUE(rec.commands.empty());
    EXPECT_EQ(led.Value(), 0);

    led.MouseDown(5, 5);
    led.MouseUp(1, 1);
    led.MouseDown(5, 5);
    // (1, 1) and (99, 14) are the extreme points that still count as inside. The value goes 0, 1,
    // 0, and the new value is the last number of each command.
    led.MouseUp(99, 14);
    ASSERT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(rec.commands[0], (Call{0, 601, 0, 1}));
    EXPECT_EQ(rec.commands[1], (Call{0, 601, 0, 0}));

    // Set to 2 elsewhere: a click makes it 0.
    led.SetValue(2);
    led.MouseDown(5, 5);
    led.MouseUp(5, 5);
    EXPECT_EQ(rec.commands.back(), (Call{0, 601, 0, 0}));
}

// Nothing standing in: a click goes straight to the editor's own dispatcher.
TEST(ZeltLed, ClickReachesTheEditorDispatcher)
{
    TestPictures pics;
    // Connected as the start-up connects it.
    TestCommands().Over().Command_ = [](int i, int c, int x, int v) { ParameterPaths::SendCommandMessage(TestSession(), NoOpLinks(), TestViews(), i, c, x, v); };
    // Filled by reference from the hook below, so both shared hooks are cleared before this vector
    // goes away. Code 302 is expected to arrive as track 2, counted from zero.
    std::vector<int> shown;
    TestViews().ShowSeqFunWindow = [&](int track) { shown.push_back(track); };
    ZeltLed led(TestCommands());
    led.SetMe("Fun 3", 302, 240, 378, 100, 15, 0, 1);
    led.MouseDown(5, 5);
    led.MouseUp(5, 5);
    TestViews().ShowSeqFunWindow = nullptr;
    TestCommands().Over().Command_ = nullptr;
    EXPECT_EQ(shown, std::vector<int>{2});
}

TEST(ZeltLed, PicturesByStateAndLedType)
{
    TestPictures pics;
    ZeltLed led(TestCommands());
    led.SetMe("Adj Osc 1+2", 600, 522, 24, 100, 15, 0, 1);
    led.ScaleMe(1.0f);
    // (10, 8) falls on the LED and (25, 1) on the background beside it, so the pair tells a wrong
    // LED picture from a misplaced one.
    EXPECT_EQ(Grab(led).pixel(10, 8), TestPictures::rgb(0x404000));
    EXPECT_EQ(Grab(led).pixel(25, 1), TestPictures::rgb(0x242424));
    led.SetValue(1);
    EXPECT_EQ(Grab(led).pixel(10, 8), TestPictures::rgb(0xFFFF00));
    // While the button is held, the pressed picture replaces the lit one, though the value is
    // still 1.
    led.MouseDown(5, 5);
    EXPECT_EQ(Grab(led).pixel(10, 8), TestPictures::rgb(0x808000));
    led.MouseUp(-1, -1); // outside: no toggle
    EXPECT_EQ(Grab(led).pixel(10, 8), TestPictures::rgb(0xFFFF00));
    led.SetValue(2); // no LED
    EXPECT_EQ(Grab(led).pixel(10, 8), TestPictures::rgb(0x242424));

    ZeltLed red(TestCommands());
    // The last argument picks the LED type: 0 gives the red pictures here, 1 the yellow ones
    // above.
    red.SetMe("x", 1, 0, 16, 100, 15, 0, 0);
    red.ScaleMe(1.0f);
    EXPECT_EQ(Grab(red).pixel(10, 8), TestPictures::rgb(0x400000));
}

TEST(ZeltLed, RedrawsWholeControlAtEveryScale)
{
    TestPictures pics;
    ZeltLed led(TestCommands());
    led.SetMe("Adj Osc 1+2", 600, 522, 24, 100, 15, 0, 1);
    led.ScaleMe(1.0f);
    (void)Grab(led);
    // The control has already been drawn at 100 x 15, so anything kept from that size would show
    // up as wrong pixels in the doubled area.
    led.ScaleMe(2.0f);
    ASSERT_EQ(led.width(), 200);
    ASSERT_EQ(led.height(), 30);
    const QImage img = Grab(led);
    // Beyond the first size the background is painted, and the LED is drawn at its scaled place.
    EXPECT_EQ(img.pixel(195, 28), TestPictures::rgb(0x242424));
    EXPECT_EQ(img.pixel(35, 25), TestPictures::rgb(0x404000));
    // Half size is 50 wide and 7.5 high, cut to 7, which makes (49, 6) the last pixel of the
    // control.
    led.ScaleMe(0.5f);
    EXPECT_EQ(Grab(led).pixel(49, 6), TestPictures::rgb(0x242424));
}

TEST(LedCheck, TogglesOnThePressAndClaimsNothing)
{
    TestPictures pics;
    LedCheck led;
    led.resize(70, 13);
    bool seen = false;
    // The slot reads the value during the signal, which proves that the toggle comes before
    // Clicked is emitted.
    QObject::connect(&led, &LedCheck::Clicked, [&] { seen = led.Value(); });
    EXPECT_FALSE(led.MouseDown(3, 3));
    EXPECT_TRUE(seen);
    EXPECT_EQ(Grab(led).pixel(5, 5), TestPictures::rgb(0x00F000));
    // The same path through real Qt events: the press toggles back to false, and the release must
    // not toggle a second time.
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(led.Value());
    EXPECT_FALSE(seen);

    // The spy starts here, so it counts nothing but the two SetValue calls. Neither may emit,
    // whether or not the value changes.
    QSignalSpy clicked(&led, &LedCheck::Clicked);
    led.SetValue(false);
    led.SetValue(true);
    EXPECT_EQ(clicked.count(), 0);
}

TEST(LedCheckClassLb, CaptionLayoutByHeight)
{
    TestPictures pics;
    struct Case {
        int height, ledTop;
    };
    // The expected tops agree with centring a 12-pixel LED, (height - 12) / 2: 14 gives 1 and 18
    // gives 3. A control lower than the LED keeps it at 0 instead of moving it above the edge.
    for (const Case c : {Case{14, 1}, Case{18, 3}, Case{12, 0}, Case{11, 0}}) {
        LedCheckClassLb led;
        led.resize(130, c.height);
        led.SetCaption("Auto Audition", 10);
        led.SetValue(true);
        const QImage img = Grab(led);
        EXPECT_EQ(img.pixel(5, c.ledTop), TestPictures::rgb(0x00F000)) << c.height;
        // At top 0 there is no row above to look at.
        if (c.ledTop > 0) {
            EXPECT_NE(img.pixel(5, c.ledTop - 1), TestPictures::rgb(0x00F000)) << c.height;
        }
    }
    // An empty caption puts the LED at the corner.
    LedCheckClassLb layer;
    layer.resize(16, 12);
    EXPECT_EQ(Grab(layer).pixel(0, 0), TestPictures::rgb(0x003000));
    QSignalSpy clicked(&layer, &LedCheckClassLb::Clicked);
    layer.MouseDown(1, 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(layer.Value());
}

TEST(PictureButton, ClickOnReleaseOverItEdgesIncluded)
{
    TestPictures pics;
    PictureButton b;
    b.resize(60, 18);
    b.SetCaption("OK");
    QSignalSpy click(&b, &PictureButton::Click);
    // Unlike the LED, this button accepts a release on its border: (60, 18) is the far corner of a
    // 60 x 18 control and still clicks, while one pixel further, as in the next list, does not.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {60, 18}, {30, 9}}) {
        b.MouseDown(10, 10);
        EXPECT_TRUE(b.HeldDown());
        b.MouseUp(x, y);
        EXPECT_FALSE(b.HeldDown());
    }
    EXPECT_EQ(click.count(), 3);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 5}, {61, 5}, {5, 19}}) {
        b.MouseDown(10, 10);
        b.MouseUp(x, y);
    }
    EXPECT_EQ(click.count(), 3);

    EXPECT_EQ(Grab(b).pixel(2, 2), TestPictures::rgb(0x505050));
    b.SetValue(true);
    b.MouseDown(10, 10);
    b.MouseUp(10, 10);
    EXPECT_EQ(click.count(), 4);
    EXPECT_EQ(Grab(b).pixel(2, 2), TestPictures::rgb(0x303030)); // latched
}

TEST(ArrowButton, ActionStrictlyInsideAndArrowPlace)
{
    TestPictures pics;
    ArrowButton a(1);
    a.resize(34, 140);
    // Both sizes tested agree with centring a 28 x 31 arrow: (34 - 28) / 2 = 3 and (140 - 31) / 2
    // = 54.5, then 0 and 26.5 for 28 x 84. The half pixel is kept, not rounded.
    EXPECT_EQ(a.ArrowOrigin(), QPointF(3, 54.5));
    QSignalSpy action(&a, &ArrowButton::Action);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {34, 5}, {5, 140}, {-5, -5}}) {
        a.MouseDown(5, 5);
        EXPECT_TRUE(a.Pressed());
        a.MouseUp(x, y);
        EXPECT_FALSE(a.Pressed());
    }
    EXPECT_EQ(action.count(), 0);
    a.MouseDown(5, 5);
    a.MouseUp(1, 1);
    EXPECT_EQ(action.count(), 1);

    QImage img = Grab(a);
    EXPECT_EQ(img.pixel(17, 70), TestPictures::rgb(0xFF00A0));
    EXPECT_EQ(img.pixel(1, 1), TestPictures::rgb(0x383838));
    EXPECT_EQ(img.pixel(0, 0), TestPictures::rgb(0x6A6A6A));
    ArrowButton none(2);
    none.resize(34, 140);
    // No release follows, so the button is grabbed while held down.
    none.MouseDown(5, 5);
    img = Grab(none);
    EXPECT_EQ(img.pixel(17, 70), TestPictures::rgb(0x494949));
    EXPECT_EQ(img.pixel(33, 139), TestPictures::rgb(0x888888));

    ArrowButton small;
    small.resize(28, 84);
    EXPECT_EQ(small.ArrowOrigin(), QPointF(0, 26.5));
}

TEST(ZeltLabel, RendersOnModelColourAndSendsChangeCode)
{
    CommandRecorder rec;
    ZeltLabel l(TestSession().Profile());
    l.resize(180, 14);
    l.InitializeMe("Trn", "System", 10, 0xFFFFFF, false, 0, 0x000000);
    // The literal colour below is the panel colour for this model. The session is shared, so this
    // stops the test with a clear cause if the model differs.
    ASSERT_EQ(TestSession().Model(), 0x29);
    EXPECT_EQ(l.Picture().pixel(170, 2), TestPictures::rgb(0x46494B));
    l.Caption("");
    for (int x = 0; x < 180; x += 7)
        EXPECT_EQ(l.Picture().pixel(x, 7), TestPictures::rgb(0x46494B));
    l.Caption("Trn NRPN Index: 23 Val: 50");
    int white = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 180; ++x)
            white += qGreen(l.Picture().pixel(x, y)) > 0xC0;
    // The panel's green is 0x49, so pixels above 0xC0 can come only from the white text.
    EXPECT_GT(white, 10);
    for (int y = 11; y < 14; ++y) // nothing far below the baseline at 10
        for (int x = 0; x < 180; ++x)
            EXPECT_LT(qGreen(l.Picture().pixel(x, y)), 0xF0) << x << "," << y;

    // A click claims the mouse and sends no command.
    EXPECT_TRUE(l.MouseDown(3, 3));
    l.MouseUp(-20, 40);
    EXPECT_TRUE(rec.commands.empty());
}

// The status line draws its caption in runs of digits and other characters, each shaped once,
// and keeps the pixels of the runs a new caption shares at its start with the last one: the
// picture must stay what drawing the whole caption at once gives, clipped at the label's end
// (laid from stamps of the runs, a glyph's edge may round its last bit otherwise).
TEST(ZeltLabel, CaptionsDrawnInRunsGiveThePixelsOfTheWholeText)
{
    // The order matters, as each caption is drawn over the one before: a changed last digit, a
    // shorter number, an unchanged caption, a cut end, an empty text. The last two differ only
    // beyond the clipped end.
    const char* captions[] = {"Rec. NRPN Index: 39 Val: 100", "Rec. NRPN Index: 39 Val: 101",
                              "Rec. NRPN Index: 39 Val: 7",   "Rec. NRPN Index: 39 Val: 1",
                              "Rec. NRPN Index: 39 Val: 1",   "Rec. NRPN Index: 39 Val: ",
                              "Rec. NRPN Index: 39",          "Rec. NRPN Index: 4 Val: 16383",
                              "Rec. NRPN Index: 16383 Val: 0", "ON-LINE",
                              "",                             "12ab34 5",
                              "Received a text far too long for the status line 1234567890",
                              "Received a text far too long for the status line 1234567891"};
    for (const bool bold : {false, true})
        for (const int size : {10, 13}) {
            ZeltLabel l(TestSession().Profile());
            l.resize(180, 14);
            l.InitializeMe("Trn", "System", size, 0xFFFFFF, bold, 0, 0x000000);
            for (int pass = 0; pass < 2; ++pass) // shaped afresh, then from what was shaped
                for (const char* caption : captions) {
                    l.Caption(caption);
                    QImage whole = ZeltDraw::NewPicture(180, 14);
                    QPainter g(&whole);
                    g.setRenderHint(QPainter::TextAntialiasing);
                    g.fillRect(whole.rect(), ZeltDraw::Rgb(TestSession().Profile().PanelRgb));
                    g.setFont(ZeltDraw::SystemFont(&whole, size, bold));
                    g.setPen(Qt::white);
                    g.drawText(QPointF(2, size), QString::fromLatin1(caption));
                    g.end();
                    EXPECT_TRUE(TestPictures::SameUpToLastBit(l.Picture(), whole))
                        << caption << " size " << size << (bold ? " bold" : "");
                    const auto drawn = DrawnText::Of(&l);
                    // However many runs were painted, the label must report one text, the whole
                    // caption. The check is fatal because the next line reads the first entry.
                    ASSERT_EQ(drawn.size(), 1u);
                    EXPECT_EQ(drawn[0].Text, QString::fromLatin1(caption));
                }
        }
}

// A caption is laid out and compared with the picture when it comes; captions that come before
// the picture is drawn, or a colour changed in between, must still give the last caption in
// the present colour.
TEST(ZeltLabel, CaptionsComingBeforeTheDrawingGiveTheLastInThePresentColour)
{
    const auto whole = [](const char* caption, QRgb pen) {
        QImage img = ZeltDraw::NewPicture(180, 14);
        QPainter g(&img);
        g.setRenderHint(QPainter::TextAntialiasing);
        g.fillRect(img.rect(), ZeltDraw::Rgb(TestSession().Profile().PanelRgb));
        g.setFont(ZeltDraw::SystemFont(&img, 10, false));
        g.setPen(QColor::fromRgb(pen));
        g.drawText(QPointF(2, 10), QString::fromLatin1(caption));
        return img;
    };
    ZeltLabel l(TestSession().Profile());
    l.resize(180, 14);
    l.InitializeMe("Trn", "System", 10, 0xFFFFFF, false, 0, 0x000000);
    l.Caption("Rec. NRPN Index: 39 Val: 100");
    l.Picture();
    l.Caption("Rec. NRPN Index: 39 Val: 101");
    // The picture still shows 100 here, as 101 was never drawn. What may be kept has to be judged
    // against those pixels, not against the caption that came last.
    l.Caption("Rec. NRPN Index: 39 Val: 7");
    EXPECT_TRUE(TestPictures::SameUpToLastBit(l.Picture(), whole("Rec. NRPN Index: 39 Val: 7", 0xFFFFFFFF)));
    l.Caption("Rec. NRPN Index: 39 Val: 8");
    // The caption was laid out while the colour was white. Its start matches the drawn one, but
    // those white pixels must not be kept.
    l.SetForeColor(0x40C0FF);
    EXPECT_TRUE(TestPictures::SameUpToLastBit(l.Picture(), whole("Rec. NRPN Index: 39 Val: 8", 0xFF40C0FF)));
    l.Caption("Rec. NRPN Index: 39 Val: 1234");
    EXPECT_TRUE(TestPictures::SameUpToLastBit(l.Picture(), whole("Rec. NRPN Index: 39 Val: 1234", 0xFF40C0FF)));
}

} // namespace
