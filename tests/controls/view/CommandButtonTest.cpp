/*
 * Checks where a CommandButton click ends up and which pixels each look paints. A click leaves by
 * one of two routes: a call to the dispatcher, which Recorder catches through a hook in the shared
 * TestCommands object, or the Changed signal, which a QSignalSpy counts. Painting goes through
 * Render into an image, so the pixel checks need no shown window.
 */
#include "support/TestCommands.h"
#include "controls/view/CommandButton.h"
#include "TestPictures.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Collects dispatcher calls for as long as it lives. The hook holds this object's address, so a
// Recorder must stay where it was built, and two must not overlap: the destructor of either clears
// the one shared hook.
struct Recorder {
    std::vector<std::array<int, 4>> calls;
    Recorder()
    {
        TestCommands().Over().Command_ = [this](int i, int c, int x, int v) { calls.push_back({i, c, x, v}); };
    }
    ~Recorder() { TestCommands().Over().Command_ = nullptr; }
};

QImage Render(CommandButton& b)
{
    QImage img(b.width(), b.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it first makes an unpainted spot read 0, which
    // the unknown-style check relies on.
    img.fill(Qt::transparent);
    QPainter g(&img);
    b.PaintBut(g);
    return img;
}

TEST(CommandButton, ReleaseInsideStrictlySendsCommandOrRaisesChanged)
{
    Recorder rec;
    CommandButton b(TestCommands(), nullptr, 3);
    b.SetBounds(0, 0, 80, 16);
    b.SetCommandFlag(70);
    QSignalSpy changed(&b, &CommandButton::Changed);

    // The edges count as outside: a click needs 0 < x < 80 and 0 < y < 16. So x 0 and x 80 both
    // fail, while (1, 1) and (79, 15) below are the extreme points that pass.
    const std::vector<std::pair<int, int>> outside = {{0, 5}, {5, 0}, {80, 5}, {5, 16}, {-3, 5}, {200, 200}};
    for (auto [x, y] : outside) {
        EXPECT_TRUE(b.MouseDown(10, 5));
        EXPECT_TRUE(b.Down());
        b.MouseUp(x, y);
        EXPECT_FALSE(b.Down());
    }
    EXPECT_TRUE(rec.calls.empty());

    b.MouseDown(1, 1);
    b.MouseUp(1, 1);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0], (std::array<int, 4>{3, 70, 1, 1}));
    EXPECT_EQ(changed.count(), 0);

    // The code is read at the release: the route changes between clicks.
    for (int code : {0, -1}) {
        // With a dispatcher present, 0 and -1 still go to Changed, so its count reaches 2 while
        // the recorded calls stay at 1.
        b.SetCommandFlag(code);
        b.MouseDown(5, 5);
        b.MouseUp(79, 15);
    }
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(rec.calls.size(), 1u);

    // A button made without a dispatcher raises Changed whatever its code.
    CommandButton plain;
    plain.SetBounds(0, 0, 80, 16);
    plain.SetCommandFlag(70);
    QSignalSpy plainChanged(&plain, &CommandButton::Changed);
    plain.MouseDown(5, 5);
    plain.MouseUp(5, 5);
    EXPECT_EQ(plainChanged.count(), 1);
    EXPECT_EQ(rec.calls.size(), 1u);
}

TEST(CommandButton, RealMouseClickThroughQt)
{
    Recorder rec;
    CommandButton b(TestCommands(), nullptr);
    b.SetBounds(0, 0, 80, 16);
    b.SetCommandFlag(98);
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(40, 8));
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0][1], 98);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(40, 8));
    // x 120 is past the 80 pixel width, so this release ends the press without a second command.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(120, 8));
    EXPECT_EQ(rec.calls.size(), 1u);
}

TEST(CommandButton, SettersStoreWithoutTouchingOtherFields)
{
    CommandButton b;
    b.SetMe("SEND", 70, 0x352E43, 0x202020, 0xEDBE52, 0x2D8CBA, 0x000000, 0);
    EXPECT_EQ(b.Caption(), "SEND");
    EXPECT_EQ(b.CommandFlag(), 70);
    EXPECT_EQ(b.BackColor(), 0x352E43u);
    EXPECT_EQ(b.DnFrame(), 0u);
    b.SetNewGen("Write", 0, 0);
    EXPECT_EQ(b.CommandFlag(), 70);
    EXPECT_EQ(b.Style(), 0);
    // Neither setter was passed a 1 or an 11, so these values come from the button itself.
    EXPECT_EQ(b.Justific(), 1);
    EXPECT_EQ(b.FontSize(), 11);
    EXPECT_EQ(b.LeftOffset(), 0);
    EXPECT_EQ(b.TopOffset(), 1);
}

TEST(CommandButton, SkinPicturesByStyleAndHeight)
{
    TestPictures pics;
    struct Case {
        int style, height;
        uint32_t face, right;
    };
    // Style 111 depends on height: at 16 it shows the same colours as style 1, at 17 a different
    // pair. Style 1 looks alike at 16 and 18.
    const std::vector<Case> cases = {
        {1, 16, 0xC0C0C0, 0xA0A0A0}, {1, 18, 0xC0C0C0, 0xA0A0A0}, {2, 16, 0xE08020, 0xC06010},
        {111, 16, 0xC0C0C0, 0xA0A0A0}, {111, 17, 0xD0D0E0, 0xB0B0C0}, {112, 17, 0xD0D0E0, 0xB0B0C0},
    };
    for (const Case& c : cases) {
        CommandButton b;
        b.SetBounds(0, 0, 90, c.height);
        b.SetStyle(c.style);
        const QImage up = Render(b);
        EXPECT_EQ(up.pixel(5, 2), TestPictures::rgb(c.face)) << c.style << "/" << c.height;
        EXPECT_EQ(up.pixel(85, 2), TestPictures::rgb(c.right)) << c.style << "/" << c.height;
        b.MouseDown(5, 5);
        const QImage dn = Render(b);
        // The pressed picture is darker by 30 in red, for example 0xC0 (192) becomes 162.
        EXPECT_EQ(qRed(dn.pixel(5, 2)), qRed(TestPictures::rgb(c.face)) - 30);
    }
    // An unknown style draws nothing and still clicks.
    CommandButton b;
    b.SetBounds(0, 0, 90, 16);
    b.SetStyle(5);
    EXPECT_EQ(Render(b).pixel(5, 5), 0u);
    QSignalSpy changed(&b, &CommandButton::Changed);
    b.MouseDown(5, 5);
    b.MouseUp(5, 5);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CommandButton, FlatLooksUpPressedAndOn)
{
    CommandButton b;
    b.SetBounds(0, 0, 60, 15);
    // The empty caption keeps text off the sampled pixels.
    b.SetMe("", 300, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, 0);
    QImage up = Render(b);
    EXPECT_EQ(up.pixel(30, 7), TestPictures::rgb(0x293047));
    EXPECT_EQ(up.pixel(30, 0), TestPictures::rgb(0x2D8CBA)); // top edge: UpFrame
    EXPECT_EQ(up.pixel(30, 14), TestPictures::rgb(0x000000)); // bottom edge: DnFrame
    b.MouseDown(5, 5);
    QImage dn = Render(b);
    EXPECT_EQ(dn.pixel(30, 7), TestPictures::rgb(0x202020));
    // Pressing swaps the two frame colours as well as changing the face.
    EXPECT_EQ(dn.pixel(30, 0), TestPictures::rgb(0x000000));
    EXPECT_EQ(dn.pixel(30, 14), TestPictures::rgb(0x2D8CBA));
    // Released outside, so the press ends without a click and the next rendering shows the on
    // look, not the pressed one.
    b.MouseUp(-1, -1);
    b.SetValue(true, 0x445566, 0x00FF00);
    EXPECT_EQ(Render(b).pixel(30, 7), TestPictures::rgb(0x445566));
}

} // namespace
