#include "model/ParameterControl.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "controls/view/EnvelopeGraphControl.h"
#include "TestPictures.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

struct Sent {
    int source, index, kind, nrpn, value;
    bool operator==(const Sent&) const = default;
};

// A graph bound like the filter envelope, with a send path that stores and echoes back
// through SetValue as the real one does.
class EnvelopeGraphControlTest : public ::testing::Test {
protected:
    TestPictures pics;
    EnvelopeGraphControl env{&TestSession()};
    std::vector<Sent> sent;

    void SetUp() override
    {
        env.InitializePar(28, 29, 30, 31);
        env.InitializeNR(23, 24, 25, 26);
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int s, int i, int k, int n, int v, bool) {
            sent.push_back({s, i, k, n, v});
            const int stage = i - 28;
            env.SetValue(stage, v);
        });
    }
    void TearDown() override {}

    std::vector<int> Xs() const { return {env.PointX()[0], env.PointX()[1], env.PointX()[2], env.PointX()[3], env.PointX()[4]}; }
    std::vector<int> Ys() const { return {env.PointY()[0], env.PointY()[1], env.PointY()[2], env.PointY()[3], env.PointY()[4]}; }
    // Screen point of a breakpoint at the graph's zoom.
    QPoint at(int i) const
    {
        return QPoint(int((env.PointX()[size_t(i)] + env.GraphLeft()) * env.ScaleWN()), int((env.PointY()[size_t(i)] + env.GraphTop()) * env.ScaleWN()));
    }
};

TEST_F(EnvelopeGraphControlTest, OpenedGraphPositions)
{
    EXPECT_EQ(env.GraphWidth(), 200);
    EXPECT_EQ(env.GraphHeight(), 58);
    EXPECT_FLOAT_EQ(env.Scale(), 52.0f / 127.0f);
    EXPECT_EQ(Xs(), (std::vector<int>{0, 0, 0, 32, 32}));
    EXPECT_EQ(Ys(), (std::vector<int>{55, 2, 55, 55, 55}));

    env.SetValueS(127, 127, 64, 127);
    EXPECT_EQ(env.PointX()[4], 188);
    EXPECT_EQ(env.PointY()[2], 28);
    EXPECT_EQ(env.PointY()[3], 28);

    env.SetValue(2, 100);
    EXPECT_EQ(env.PointY()[2], 14);
    EXPECT_EQ(env.PointY()[3], 14);
    env.SetValue(2, 128); // out of range: ignored
    EXPECT_EQ(env.ValueY()[2], 100);
    env.SetValue(7, 5); // unknown stage: nothing changes
    EXPECT_EQ(env.PointX()[4], 188);
}

TEST_F(EnvelopeGraphControlTest, DragDecayAndSustainTogether)
{
    env.SetValueS(20, 30, 60, 40);
    const QPoint p = at(2);
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    EXPECT_EQ(env.DownIndex(), 2);
    env.MouseDrag(p.x() + 10, p.y() - 5);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Sent{1, 29, -1, 24, 40}));
    EXPECT_EQ(sent[1], (Sent{1, 30, -1, 25, 65}));
    // The same position again is not acted on.
    env.MouseDrag(p.x() + 10, p.y() - 5);
    EXPECT_EQ(sent.size(), 2u);
    env.MouseUp(0, 0);
    EXPECT_FALSE(env.Down());
    EXPECT_FALSE(env.DragOn());
}

TEST_F(EnvelopeGraphControlTest, ReleaseClampsAtZeroAndSendsOnce)
{
    env.SetValueS(20, 30, 60, 10);
    const QPoint p = at(4);
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    EXPECT_EQ(env.DownIndex(), 4);
    env.MouseDrag(p.x() - 15, p.y());
    env.MouseDrag(p.x() - 25, p.y());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Sent{1, 31, -1, 26, 0}));
}

TEST_F(EnvelopeGraphControlTest, AttackLevelIsFixed)
{
    env.SetValueS(40, 30, 60, 10);
    const QPoint p = at(1);
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    EXPECT_EQ(env.DownIndex(), 1);
    env.MouseDrag(p.x(), p.y()); // a first event at the press: takes its column
    // then one that moves only vertically
    env.MouseDrag(p.x(), p.y() + 20);
    EXPECT_TRUE(sent.empty());
    env.MouseDrag(p.x() + 3, p.y() + 20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Sent{1, 28, -1, 23, 43}));
}

TEST_F(EnvelopeGraphControlTest, HitBoxesAreOpenAndLowerIndexWins)
{
    env.SetValueS(0, 0, 127, 10);
    // Points 1 and 2 coincide: the attack is taken.
    QPoint p = at(1);
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    EXPECT_EQ(env.DownIndex(), 1);
    env.MouseUp(0, 0);

    env.SetValueS(30, 30, 60, 10);
    p = at(2);
    EXPECT_FALSE(env.MouseDown(p.x() + 6, p.y()));
    EXPECT_TRUE(env.MouseDown(p.x() + 5, p.y()));
    EXPECT_FALSE(env.MouseDown(p.x(), p.y() - 6));
    // The plateau's end is no handle.
    p = at(3);
    env.SetValueS(30, 30, 60, 127);
    EXPECT_FALSE(env.MouseDown(p.x(), p.y()));
}

TEST_F(EnvelopeGraphControlTest, ZoomDoublesHitBoxesButNotValueSteps)
{
    env.SetValueS(20, 30, 60, 40);
    env.ScaleMe(2.0f);
    const QPoint p = at(2);
    EXPECT_TRUE(env.MouseDown(p.x() + 11, p.y()));
    EXPECT_FALSE(env.MouseDown(p.x() + 12, p.y()));
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    env.MouseDrag(p.x() + 10, p.y());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, 40);
}

TEST_F(EnvelopeGraphControlTest, PictureShowsBackgroundFillAndHeldText)
{
    env.SetValueS(60, 60, 64, 60);
    const QImage& pic = env.Picture();
    EXPECT_EQ(pic.pixel(199, 1), TestPictures::rgb(0x102030)); // background
    // Under the plateau: the filled area.
    EXPECT_EQ(pic.pixel((env.PointX()[2] + env.PointX()[3]) / 2, 45), TestPictures::rgb(0x5F4405));

    auto textPixels = [&](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = env.PointX()[2] + 5; x < img.width(); ++x)
                if (img.pixel(x, y) != TestPictures::rgb(0x102030) && img.pixel(x, y) != TestPictures::rgb(0x5F4405)
                    && qRed(img.pixel(x, y)) > 0xC0 && qBlue(img.pixel(x, y)) > 0x60)
                    ++n;
        return n;
    };
    const int before = textPixels(env.Picture());
    const QPoint p = at(2);
    ASSERT_TRUE(env.MouseDown(p.x(), p.y()));
    env.MouseDrag(p.x() + 1, p.y());
    EXPECT_GT(textPixels(env.Picture()), before);
    env.MouseUp(0, 0);
    EXPECT_EQ(textPixels(env.Picture()), before);
}

// A change redraws only the part of the picture it moves: the picture is then the one a graph
// drawn afresh for the same values shows, and nothing outside the part it names has changed.
TEST_F(EnvelopeGraphControlTest, AChangeRedrawsWhatItMovesAsAGraphDrawnAfresh)
{
    enum Redrawn { Nothing, Some, Whole };
    struct Step {
        int stage, value;
        Redrawn redrawn;
    };
    const Step steps[] = {
        {0, 10, Whole}, {0, 11, Nothing}, {0, 17, Whole}, // 10 and 11 are the same pixel
        {3, 90, Some},  {3, 0, Some},     {1, 40, Some},  // release, decay: not the attack's part
        {2, 127, Some}, {0, 60, Whole},   {2, 0, Some},   // the decay and sustain level, then all low
        {0, 0, Whole},  {3, 127, Some},   {1, 127, Some}, {2, 64, Some}, {0, 127, Whole},
    };
    env.SetValueS(20, 30, 60, 40);
    QRect changed;
    QImage before = env.TakePicture(changed).copy();
    for (const Step& step : steps) {
        env.SetValue(step.stage, step.value);
        const QImage after = env.TakePicture(changed).copy();
        EnvelopeGraphControl fresh;
        fresh.SetValueS(env.ValueX()[1], env.ValueX()[2], env.ValueY()[2], env.ValueX()[4]);
        EXPECT_TRUE(after == fresh.Picture()) << step.stage << " " << step.value;
        int outside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                outside += !changed.contains(x, y) && after.pixel(x, y) != before.pixel(x, y);
        EXPECT_EQ(outside, 0) << step.stage << " " << step.value;
        if (step.redrawn == Nothing)
            EXPECT_TRUE(changed.isEmpty()) << step.stage << " " << step.value;
        else if (step.redrawn == Some)
            EXPECT_TRUE(!changed.isEmpty() && changed.width() < after.width() * 3 / 4) << step.stage << " " << step.value;
        else
            EXPECT_FALSE(changed.isEmpty()) << step.stage << " " << step.value;
        before = after;
    }
}

} // namespace

namespace {
// The graph as the painter draws it whole: background, the filled area, the segments, the handles.
QImage DrawnWhole(const EnvelopeGraphControl& env, const QImage& background)
{
    QImage picture(env.GraphWidth(), env.GraphHeight(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.drawImage(QPoint(0, 0), background);
    QPolygon poly;
    for (size_t i = 0; i <= 4; ++i)
        poly << QPoint(env.PointX()[i], env.PointY()[i]);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x5F, 0x44, 0x05));
    g.drawPolygon(poly);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(0xC9, 0x91, 0x0E));
    for (size_t i = 0; i < 4; ++i)
        g.drawLine(env.PointX()[i], env.PointY()[i], env.PointX()[i + 1], env.PointY()[i + 1]);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xC9, 0x91, 0x0E));
    for (const size_t i : {1, 2, 4})
        g.drawEllipse(QRectF(env.PointX()[i] - 2, env.PointY()[i] - 2, 4, 4));
    return picture;
}
// A plain background, as the graphs' picture.
QImage PlainBackground(TestPictures& pics)
{
    QImage background(200, 58, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor(12, 30, 40));
    pics.Put("EnvBkNew.png", background);
    return background;
}
} // namespace

// The graph drawn in parts, its handles laid from one dot, over a background with a frame and
// a gradient: each pixel is the one the painter gives drawing it whole.
TEST(EnvelopeGraphPicture, DrawnInPartsAsThePainterDrawsItWhole)
{
    QImage background(200, 58, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&background);
        for (int y = 0; y < 58; ++y)
            p.fillRect(0, y, 200, 1, QColor(12, 14 + y / 2, 40 + (y % 2) * 9));
        p.setPen(QColor(0, 0, 0));
        p.drawRect(0, 0, 199, 57);
    }
    TestPictures pics;
    pics.Put("EnvBkNew.png", background);
    EnvelopeGraphControl env;
    const int values[][4] = {{20, 30, 60, 40}, {90, 30, 60, 40}, {5, 30, 60, 40}, {5, 127, 60, 40}, {5, 10, 0, 127},
                             {127, 127, 127, 127}, {0, 0, 0, 0}, {64, 64, 64, 64}, {70, 64, 64, 64}, {63, 64, 64, 64}};
    for (const auto& v : values)
        for (int stage = 0; stage < 4; ++stage) {
            env.SetValue(stage, v[stage]);
            EXPECT_TRUE(env.Picture() == DrawnWhole(env, background)) << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        }
    // A burst: the values drawn together.
    for (const auto& v : values)
        for (int stage = 0; stage < 4; ++stage)
            env.SetValue(stage, (v[stage] * 7 + stage * 13) % 128);
    EXPECT_TRUE(env.Picture() == DrawnWhole(env, background));
}

// Every value of each stage, from a few others: the shapes a value works out the first time
// (its segments' filled areas and lines) are the painter's.
TEST(EnvelopeGraphPicture, EveryValueOfEachStageAsThePainterDrawsIt)
{
    TestPictures pics;
    const QImage background = PlainBackground(pics);
    const int starts[][4] = {{40, 30, 70, 50}, {0, 127, 0, 127}, {127, 5, 127, 3}};
    for (const auto& start : starts)
        for (int stage = 0; stage < 4; ++stage) {
            EnvelopeGraphControl env;
            for (int s = 0; s < 4; ++s)
                env.SetValue(s, start[s]);
            for (int v = 0; v <= 127; ++v) {
                env.SetValue(stage, v);
                ASSERT_TRUE(env.Picture() == DrawnWhole(env, background)) << "stage " << stage << " value " << v;
            }
        }
}

// More shapes than a graph keeps, in one graph, its room made ahead: a shape worked out in the
// room made ahead or in a forgotten one's (larger or smaller) is the painter's, and a forgotten
// shape is worked out again when needed.
TEST(EnvelopeGraphPicture, ShapesMadeInRoomAheadOrInForgottenOnesAsThePainterDrawsThem)
{
    TestPictures pics;
    const QImage background = PlainBackground(pics);
    EnvelopeGraphControl env;
    const int starts[][4] = {{40, 30, 70, 50}, {0, 127, 0, 127}, {127, 5, 127, 3}, {10, 100, 20, 90}, {90, 60, 40, 10},
                             {64, 64, 64, 64}, {20, 10, 100, 120}};
    for (int s = 0; s < 4; ++s)
        env.SetValue(s, starts[0][s]);
    env.Picture();
    while (env.MakeFillAhead()) {
    }
    int room = 0;
    while (env.MakeRoomAhead())
        ASSERT_LT(++room, 2048);
    EXPECT_GT(room, 100);
    for (const auto& start : starts)
        for (int stage = 0; stage < 4; ++stage) {
            for (int s = 0; s < 4; ++s)
                env.SetValue(s, start[s]);
            for (int v = 127; v >= 0; --v) {
                env.SetValue(stage, v);
                ASSERT_TRUE(env.Picture() == DrawnWhole(env, background)) << "stage " << stage << " value " << v;
            }
        }
    ASSERT_GT(env.FillsMade(), 1100u); // more than are kept
    ASSERT_GT(env.StrokesMade(), 1100u);
    const size_t fills = env.FillsMade(), strokes = env.StrokesMade();
    for (int s = 0; s < 4; ++s)
        env.SetValue(s, starts[0][s]);
    env.SetValue(2, 77);
    EXPECT_TRUE(env.Picture() == DrawnWhole(env, background));
    EXPECT_GT(env.FillsMade(), fills);
    EXPECT_GT(env.StrokesMade(), strokes);
}

// The shapes made ahead are those any value of one stage needs, the others as they stand: such a
// value then draws no shape, and the graph is the painter's.
TEST(EnvelopeGraphPicture, ShapesMadeAheadCoverEachStagesValues)
{
    TestPictures pics;
    const QImage background = PlainBackground(pics);
    EnvelopeGraphControl env;
    const int start[4] = {40, 30, 70, 50};
    for (int stage = 0; stage < 4; ++stage)
        env.SetValue(stage, start[stage]);
    env.Picture();
    int pieces = 0;
    while (env.MakeFillAhead())
        ASSERT_LT(++pieces, 2000);
    EXPECT_GT(pieces, 100);
    EXPECT_FALSE(env.MakeFillAhead());
    const size_t made = env.FillsMade(), strokes = env.StrokesMade();
    for (int stage = 0; stage < 4; ++stage) {
        for (const int v : {0, 1, 2, 37, 64, 100, 126, 127}) {
            env.SetValue(stage, v);
            EXPECT_TRUE(env.Picture() == DrawnWhole(env, background)) << "stage " << stage << " value " << v;
        }
        env.SetValue(stage, start[stage]);
        env.Picture();
        EXPECT_EQ(env.FillsMade(), made) << "stage " << stage;
        EXPECT_EQ(env.StrokesMade(), strokes) << "stage " << stage;
    }
}

// A graph drawing straight into another picture's pixels draws there what it draws alone and
// nothing around, only the part a value changes when it drew there last; when those pixels moved
// (the picture made anew, or copied as it is written to while shared), or it drew its own picture
// since, it draws there whole.
TEST(EnvelopeGraphPicture, DrawnStraightIntoAHostsPixels)
{
    QImage background(200, 58, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 58; ++y)
        for (int x = 0; x < 200; ++x)
            background.setPixel(x, y, qRgb(10 + x / 2, 20 + y, 40));
    TestPictures pics;
    pics.Put("EnvBkNew.png", background);
    EnvelopeGraphControl env;
    const QPoint at(31, 17);
    const QRect area(at, QSize(200, 58));
    QImage host(260, 100, QImage::Format_ARGB32_Premultiplied);
    host.fill(QColor(1, 2, 3));
    auto outside = [&](QImage picture) {
        QPainter(&picture).fillRect(area, Qt::black);
        return picture;
    };
    const QImage around = outside(host);
    QRect changed;
    const int values[][4] = {{20, 30, 60, 40}, {90, 30, 60, 40}, {5, 127, 0, 127}, {64, 64, 64, 64}, {0, 0, 0, 0}};
    ASSERT_TRUE(env.DrawIn(host, at, false, changed));
    EXPECT_EQ(changed, QRect(0, 0, 200, 58));
    for (const auto& v : values)
        for (int stage = 0; stage < 4; ++stage) {
            env.SetValue(stage, v[stage]);
            ASSERT_TRUE(env.DrawIn(host, at, false, changed));
            EXPECT_TRUE(host.copy(area) == DrawnWhole(env, background)) << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        }
    EXPECT_TRUE(outside(host) == around);
    env.SetValue(0, 30);
    ASSERT_TRUE(env.DrawIn(host, at, false, changed));
    EXPECT_TRUE(!changed.isEmpty() && changed != QRect(0, 0, 200, 58)); // a value: its part

    // Pixels made anew, the same pixels overwritten (told whole), the graph's own picture drawn
    // between: drawn whole there each time.
    QImage old;
    const std::function<void(QImage&)> meanwhile[] = {
        [&](QImage& h) { old = h; h = QImage(260, 100, QImage::Format_ARGB32_Premultiplied); },
        [&](QImage& h) { h.fill(Qt::white); },
        [&](QImage&) { env.SetValue(1, 3); env.Picture(); },
        [](QImage& h) { const QImage shared = h; h.bits(); }, // written to while shared: copied
    };
    for (size_t i = 0; i < std::size(meanwhile); ++i) {
        host.fill(Qt::white);
        ASSERT_TRUE(env.DrawIn(host, at, true, changed));
        meanwhile[i](host);
        host.fill(Qt::white);
        env.SetValue(0, int(40 + i));
        ASSERT_TRUE(env.DrawIn(host, at, i == 1, changed)) << i;
        EXPECT_EQ(changed, QRect(0, 0, 200, 58)) << i;
        EXPECT_TRUE(host.copy(area) == DrawnWhole(env, background)) << i;
        EXPECT_TRUE(env.Picture() == DrawnWhole(env, background)) << i;
    }
    // A host that cannot hold it.
    QImage small(100, 40, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(env.DrawIn(small, QPoint(), false, changed));
    QImage other(260, 100, QImage::Format_RGB888);
    EXPECT_FALSE(env.DrawIn(other, at, false, changed));
}
