#include "model/RunState.h"
#include "support/TestSession.h"
#include "controls/view/ParameterControlView.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/ControlPaintCache.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/DrawnText.h"
#include "TestPictures.h"
#include "base/TestSeams.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// A knob strip whose frame k is filled with the colour (k, 0x80, 0x40), so the frame shown
// can be read back from a pixel.
QImage TestStrip()
{
    QImage strip(61 * 49, 48, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (int k = 0; k < 61; ++k)
        p.fillRect(QRect(49 * k, 0, 48, 48), QColor(k, 0x80, 0x40));
    return strip;
}

// A parameter defined as the table defines it, and its view.
ParameterControlView Made(ControlPaintCache& paint, int index, const std::string& caption, int left, int top, int width,
                          int height, int min, int max, int type, int kind, int labelWidth, int group)
{
    auto c = std::make_shared<ParameterControl>();
    c->InitializeMe(index, caption, left, top, width, height, min, max, type, kind, labelWidth, group);
    return ParameterControlView(TestSession(), paint, c);
}

// A new caption with no new definition: the drawing has to notice the caption itself.
void Recaption(ParameterControl& v, const std::string& caption)
{
    v.InitializePAR(v.Index(), caption, v.Min(), v.Max(), v.Group());
}

class ParameterControlPaintTest : public ::testing::Test {
protected:
    TestPictures pics;
    ControlPaintCache paint;
    void SetUp() override { TestSeams::SetKnobFilm(paint, TestStrip()); }

    static int BrightPixels(const QImage& img, int y0, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGreen(img.pixel(x, y)) > 0xC0 && qRed(img.pixel(x, y)) > 0xC0;
        return n;
    }
};

TEST_F(ParameterControlPaintTest, KnobShowsItsFrameAtEveryScale)
{
    ParameterControlView c = Made(paint, 0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    for (float s : {1.0f, 1.5f}) {
        c.ScaleMe(s);
        c.Value().SetValue(TestSession(), 63, false);
        QImage img = ParameterControlPaint::Image(c);
        ASSERT_EQ(img.width(), int(65 * s));
        EXPECT_EQ(qRed(img.pixel(int(30 * s), int(10 * s))), 29);
        EXPECT_EQ(img.pixel(1, int(50 * s)), TestPictures::rgb(0x242424));
        EXPECT_GT(BrightPixels(img, int(48 * s), int(60 * s)), 5) << "caption below the knob";
        c.Value().SetValue(TestSession(), 127, false);
        img = ParameterControlPaint::Image(c);
        EXPECT_EQ(qRed(img.pixel(int(30 * s), int(10 * s))), 59);
    }
}

// A knob that takes value after value keeps the pixels of its unchanged caption where the
// rows under it are as they were: its picture must be what a control drawn afresh shows, also
// after its caption or its scale changed.
TEST_F(ParameterControlPaintTest, AKnobRedrawnForNewValuesShowsWhatAFreshOneShows)
{
    auto fresh = [this](const ParameterControlView& like, int value) {
        ParameterControlView f = Made(paint, 0, like.Value().Caption(), 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
        f.ScaleMe(like.Scale());
        f.Value().SetValue(TestSession(), value, false);
        return ParameterControlPaint::Image(f).copy();
    };
    ParameterControlView c = Made(paint, 0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    c.ScaleMe(1.0f);
    struct Step {
        int Value;
        const char* Caption;
        float Scale;
    };
    const Step steps[] = {{63, "Osc 1 Freq", 1.0f},  {64, "Osc 1 Freq", 1.0f},
                          {63, "Osc 1 Freq", 1.0f},  {1, "Osc 1 Freq", 1.0f},
                          {127, "Osc 1 Freq", 1.0f}, {127, "Osc 1 Freq", 1.0f},
                          {126, "LPF Attack", 1.0f}, {125, "LPF Attack", 1.0f},
                          {124, "LPF Attack", 1.5f}, {0, "LPF Attack", 1.5f},
                          {7, "Glide", 1.0f}};
    for (const Step& step : steps) {
        Recaption(c.Value(), step.Caption);
        if (c.Scale() != step.Scale)
            c.ScaleMe(step.Scale);
        c.Value().SetValue(TestSession(), step.Value, false);
        const QImage shown = ParameterControlPaint::Image(c).copy();
        EXPECT_TRUE(shown == fresh(c, step.Value)) << step.Value << " " << step.Caption << " scale " << step.Scale;
    }
}

// A panel draws a control whose picture is out of date straight into its own picture: the
// pixels there must be the control's picture drawn afresh, at any place and scale, and nothing
// around them may change; a control drawn already, or one that would not lie wholly within
// the panel's picture, is left to the copy of its picture.
TEST_F(ParameterControlPaintTest, DrawnStraightIntoAPanelGivesThePicturesPixels)
{
    ParameterControlView knob = Made(paint, 0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    ParameterControlView list = Made(paint, 13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    const QRgb panel = TestPictures::rgb(0x123456);
    for (ParameterControlView* c : {&knob, &list})
        for (const float scale : {1.0f, 1.5f}) {
            c->ScaleMe(scale);
            QImage target(301, 203, QImage::Format_ARGB32_Premultiplied);
            target.fill(panel);
            const QRect place(7, 5, c->Picture()->Width, c->Picture()->Height);
            for (const int value : {1, 2, 2, 3, 0}) { // the same value again takes the kept caption rows
                c->Value().SetValue(TestSession(), value, false);
                ASSERT_TRUE(ParameterControlPaint::DrawStraight(*c, target, place.left(), place.top()));
                ParameterControlView fresh(*c);
                fresh.ScaleMe(fresh.Scale()); // a blank picture of its own
                EXPECT_TRUE(target.copy(place) == ParameterControlPaint::Image(fresh).copy())
                    << c->Value().Caption() << " " << value << " at " << scale;
            }
            QImage around = target.copy();
            QPainter(&around).fillRect(place, panel);
            for (int y = 0; y < around.height(); ++y)
                for (int x = 0; x < around.width(); ++x)
                    ASSERT_EQ(around.pixel(x, y), panel) << x << "," << y;

            const QImage before = target.copy();
            c->Value().SetValue(TestSession(), 1, false);
            EXPECT_FALSE(ParameterControlPaint::DrawStraight(*c, target, 301 - place.width() + 1, 0)) << "past the edge";
            ParameterControlPaint::Picture(*c);
            EXPECT_FALSE(ParameterControlPaint::DrawStraight(*c, target, 0, 0)) << "drawn already";
            EXPECT_TRUE(target == before);
        }
}

// Drawn straight over what it drew there before, a control redraws only the pixels a new value
// changes (where the grounds differ, the old and the new value text, the caption's rows where
// those reach them): the target must hold the control's picture drawn afresh, and nothing
// outside the part it says it drew may have changed, through new values, captions, scales and
// places.
TEST_F(ParameterControlPaintTest, DrawnStraightOverItselfRedrawsOnlyWhatChanged)
{
    ParameterControlView knob = Made(paint, 0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    ParameterControlView list = Made(paint, 13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    const QRgb panel = TestPictures::rgb(0x123456);
    struct Step {
        int Value;
        const char* Caption;
        float Scale;
        int Left;
    };
    // 1 and 2 show the same frame of the knob's film; 64, 0 and 127 others; a caption, a scale
    // and a place of their own each draw the control whole.
    const Step steps[] = {{1, nullptr, 1.0f, 7},   {2, nullptr, 1.0f, 7},   {2, nullptr, 1.0f, 7},
                          {64, nullptr, 1.0f, 7},  {0, nullptr, 1.0f, 7},   {127, nullptr, 1.0f, 7},
                          {3, "LPF Attack", 1.0f, 7}, {2, "LPF Attack", 1.0f, 7}, {1, "LPF Attack", 1.5f, 7},
                          {3, "LPF Attack", 1.5f, 7}, {0, "LPF Attack", 1.5f, 40}, {1, "LPF Attack", 1.5f, 40}};
    for (ParameterControlView* c : {&knob, &list}) {
        const std::string firstCaption = c->Value().Caption();
        c->ScaleMe(1.0f);
        QImage target(301, 203, QImage::Format_ARGB32_Premultiplied);
        target.fill(panel);
        ParameterControlPaint::Straight last;
        int partly = 0;
        for (const Step& step : steps) {
            Recaption(c->Value(), step.Caption ? step.Caption : firstCaption);
            if (c->Scale() != step.Scale)
                c->ScaleMe(step.Scale);
            const int value = std::min(step.Value, c->Value().Max());
            c->Value().SetValue(TestSession(), value, false);
            const QRect place(step.Left, 5, c->Picture()->Width, c->Picture()->Height);
            const QImage before = target.copy();
            QRect changed;
            ASSERT_TRUE(ParameterControlPaint::DrawStraight(*c, target, place.left(), place.top(), &last, &changed));
            ParameterControlView fresh(*c);
            fresh.ScaleMe(fresh.Scale()); // a blank picture of its own
            const std::string what = c->Value().Caption() + " " + std::to_string(value) + " at " + std::to_string(step.Scale);
            EXPECT_TRUE(target.copy(place) == ParameterControlPaint::Image(fresh).copy()) << what;
            const QRect drawn = changed.translated(place.topLeft());
            for (int y = 0; y < target.height(); ++y)
                for (int x = 0; x < target.width(); ++x)
                    if (!drawn.contains(x, y)) {
                        ASSERT_EQ(target.pixel(x, y), before.pixel(x, y)) << what << ": " << x << "," << y;
                    }
            if (&step == &steps[2]) {
                EXPECT_TRUE(changed.isEmpty()) << "the same value again draws nothing";
            }
            partly += !changed.isEmpty() && changed != QRect(QPoint(0, 0), place.size());
        }
        // Among them a value of the same film frame (a knob) or of the same box (a menu).
        EXPECT_GE(partly, 1) << firstCaption;
    }
}

TEST_F(ParameterControlPaintTest, ListSwitchAndLedPictures)
{
    ParameterControlView list = Made(paint, 13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    list.ScaleMe(1.0f);
    QImage img = ParameterControlPaint::Image(list);
    EXPECT_EQ(img.pixel(3, 16), TestPictures::rgb(0x303070));
    EXPECT_EQ(img.pixel(90, 3), TestPictures::rgb(0x7070A0));
    EXPECT_GT(BrightPixels(img, 20, 32), 5);

    ParameterControlView sw = Made(paint, 12, "Sync Osc 2->1", 125, 22, 105, 16, 0, 1, ParameterControl::TypeSwitch, 10, 0, 2);
    sw.ScaleMe(1.0f);
    EXPECT_EQ(ParameterControlPaint::Image(sw).pixel(5, 8), TestPictures::rgb(0x101010));
    sw.Value().SetValue(TestSession(), 1, false);
    EXPECT_EQ(ParameterControlPaint::Image(sw).pixel(5, 8), TestPictures::rgb(0x20F020));

    ParameterControlView led = Made(paint, 4, "Keyboard", 345, 72, 65, 32, 0, 1, ParameterControl::TypeLed, 4, 0, 0);
    led.ScaleMe(2.0f);
    led.Value().SetValue(TestSession(), 1, false);
    img = ParameterControlPaint::Image(led);
    EXPECT_EQ(img.pixel(65, 12), TestPictures::rgb(0x20F020));
    EXPECT_EQ(img.pixel(40, 12), TestPictures::rgb(0x242424));

    // The panel copies the picture to the control's scaled place.
    QImage panel(1000, 400, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::black);
    {
        QPainter p(&panel);
        ParameterControlPaint::DrawInto(p, led);
    }
    EXPECT_EQ(panel.pixel(led.Left() + 65, led.Top() + 12), TestPictures::rgb(0x20F020));
}

// A value text's stamp made ahead (as the panel makes them while idle) is the one the value's
// drawing takes, and the picture is what a stamp made when drawn gives.
TEST_F(ParameterControlPaintTest, AValueStampMadeAheadIsTheOneDrawnAndLooksTheSame)
{
    ParameterControlView knob = Made(paint, 0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ParameterControl::TypeKnob, 0, 0, 0);
    ParameterControlView list = Made(paint, 13, "Glide Mode", 395, 43, 100, 32, 0, 3, ParameterControl::TypeList, 11, 120, 2);
    struct Case {
        ParameterControlView* Control;
        float Scale;
        std::string Caption;
        QImage Warmed;
    };
    std::vector<Case> cases;
    int n = 0;
    for (ParameterControlView* c : {&knob, &list})
        for (float s : {1.0f, 1.5f})
            for (const char* text : {"ahead 1", "a much longer menu text that takes smaller steps"})
                cases.push_back({c, s, text + std::string(" #") + std::to_string(++n), {}});
    for (Case& k : cases) {
        k.Control->ScaleMe(k.Scale);
        ParameterControlPaint::Image(*k.Control); // its caption's stamp
        ParameterControlPaint::MakeValueStamp(ParameterControlPaint::BoxOf(*k.Control), k.Caption);
        const size_t made = ZeltDraw::StampCount();
        k.Control->Value().ValueChanging(2, k.Caption);
        k.Warmed = ParameterControlPaint::Image(*k.Control).copy();
        EXPECT_EQ(ZeltDraw::StampCount(), made) << k.Caption << ": the drawing made a stamp of its own";
    }
    // Enough other stamps make the cache forget them all; the values drawn afresh make their
    // stamps as they draw.
    for (size_t last = 0; ZeltDraw::StampCount() >= last;) {
        last = ZeltDraw::StampCount();
        ZeltDraw::SystemStamp(10, false, QString::number(last) + "x", 0xFFFFFFFFu, {});
    }
    for (Case& k : cases) {
        ParameterControlView fresh = Made(paint, k.Control->Value().Index(), k.Control->Value().Caption(), int(k.Control->Value().UnscaledLeft()),
                                          int(k.Control->Value().UnscaledTop()), int(k.Control->Value().UnscaledWidth()), int(k.Control->Value().UnscaledHeight()),
                                          k.Control->Value().Min(), k.Control->Value().Max(), k.Control->Value().ControlType(), k.Control->Value().CaptionKind(),
                                          k.Control->Value().LabelWidth(), k.Control->Value().Group());
        fresh.ScaleMe(k.Scale);
        const size_t before = ZeltDraw::StampCount();
        fresh.Value().ValueChanging(2, k.Caption);
        EXPECT_TRUE(ParameterControlPaint::Image(fresh) == k.Warmed) << k.Caption << " at " << k.Scale;
        EXPECT_GT(ZeltDraw::StampCount(), before) << k.Caption;
    }
}

} // namespace

// A caption wider than its control takes the room its panel gives beside it, moved aside from
// the nearer neighbour; without room it shows shortened, with the whole caption as its tooltip.
TEST_F(ParameterControlPaintTest, CaptionTakesTheRoomBesideItElseShowsShortened)
{
    const QString caption = QStringLiteral("Mod Wheel Destination Long");
    ParameterControlView list = Made(paint, 84, caption.toStdString(), 810, 212, 80, 32, 0, 47, ParameterControl::TypeList, 0, 0, 0);
    list.ScaleMe(1.0f);
    auto cap = ParameterControlPaint::Caption(list, 1.0f);
    const int need = QFontMetrics(cap.Font).horizontalAdvance(caption);
    ASSERT_GT(need, 80);
    EXPECT_EQ(cap.Room, QRect(0, cap.Room.top(), 80, cap.Room.height()));
    EXPECT_TRUE(cap.Shortened());
    EXPECT_TRUE(cap.Shown.endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(cap.Font).horizontalAdvance(cap.Shown), 80);
    EXPECT_EQ(ParameterControlPaint::CaptionTip(list, 1.0f), caption);

    // Room on the left only: the whole caption ends at the control's right edge.
    ParameterControlPaint::SetCaptionRoom(list, float(need), 0);
    cap = ParameterControlPaint::Caption(list, 1.0f);
    EXPECT_FALSE(cap.Shortened());
    EXPECT_EQ(cap.Shown, caption);
    EXPECT_EQ(int(cap.Baseline.x()) + need, 80);
    EXPECT_TRUE(ParameterControlPaint::CaptionTip(list, 1.0f).isEmpty());
    // At half the scale the room shrinks with the control.
    EXPECT_EQ(ParameterControlPaint::Caption(list, 0.5f).Room.left(), -int(need * 0.5f));

    // The panel shows the caption's part beside the picture and records the whole caption.
    QWidget panel;
    QImage ground(400, 100, QImage::Format_ARGB32_Premultiplied);
    ground.fill(Qt::black);
    {
        QPainter p(&ground);
        ParameterControlPaint::DrawCaptionBeside(p, &panel, list, 1.0f, 200, 0);
    }
    int beside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 200 - need; x < 200; ++x)
            beside += qRed(ground.pixel(x, y)) > 0xC0;
    EXPECT_GT(beside, 5);
    const auto drawn = DrawnText::Of(&panel);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Text, caption);
    EXPECT_EQ(drawn[0].Rect.width(), need + 80);
    ParameterControlPaint::SetCaptionRoom(list, 0, 0);
}
