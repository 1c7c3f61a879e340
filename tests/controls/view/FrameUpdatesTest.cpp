#include "controls/view/FrameUpdates.h"

#include <QtGui/QBackingStore>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A widget that keeps its pixels in a picture, as the panel and the status line do. Its width
// is not a multiple of four, so the frame's comparison meets pixels left over from its blocks.
class Picture : public QWidget, public FrameUpdates::Pixels {
public:
    QImage image{13, 9, QImage::Format_ARGB32_Premultiplied};
    explicit Picture(QWidget* parent) : QWidget(parent)
    {
        image.fill(qRgb(20, 30, 40));
        resize(image.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    const QImage* PixelsOf(const QRect& rect, QPoint& at) override
    {
        at = rect.topLeft();
        return &image;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image); }
};

QImage OnScreen(const QWidget& widget)
{
    QBackingStore* store = widget.window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy(widget.geometry()).convertToFormat(QImage::Format_RGB32) : QImage();
}

const FrameUpdates::Shown* ShownOf(const QWidget& widget)
{
    for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
        if (s.Widget == &widget)
            return &s;
    return nullptr;
}

// The picture at (20, 10) in a 100 x 60 window, shown, once the window shows it whole.
void ShowInWindow(QWidget& window, Picture& picture)
{
    window.resize(100, 60);
    picture.move(20, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return OnScreen(picture) == picture.image.convertToFormat(QImage::Format_RGB32); }));
}

} // namespace

// A frame sends the display only the pixels of a part that differ from what the window shows,
// and the window then shows the part whole as the widget has it.
TEST(FrameUpdates, AFrameSendsOnlyThePixelsThatChanged)
{
    QWidget window;
    Picture picture(&window);
    ASSERT_NO_FATAL_FAILURE(ShowInWindow(window, picture));

    struct Case {
        std::string Name;
        std::vector<QPoint> Changed;
        QRect Expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, QRect()},
        {"one pixel", {{5, 4}}, QRect(5, 4, 1, 1)},
        {"opposite corners", {{0, 0}, {12, 8}}, QRect(0, 0, 13, 9)},
        {"the last column, after the blocks of four", {{12, 3}}, QRect(12, 3, 1, 1)},
        {"later rows reach further left and right", {{6, 1}, {1, 5}, {11, 6}}, QRect(QPoint(1, 1), QPoint(11, 6))},
        {"a row within the bounds found", {{2, 2}, {10, 3}, {6, 4}}, QRect(QPoint(2, 2), QPoint(10, 4))},
    };
    int shade = 0;
    for (const Case& c : cases) {
        for (const QPoint& p : c.Changed)
            picture.image.setPixel(p, qRgb(200, 100 + shade % 100, 50));
        ++shade;
        FrameUpdates::Update(&picture, picture.rect(), &picture);
        FrameUpdates::HandOut();
        const FrameUpdates::Shown* shown = ShownOf(picture);
        ASSERT_NE(shown, nullptr) << c.Name << ": the frame left the part to a paint event";
        EXPECT_EQ(shown->Rect, picture.rect()) << c.Name;
        EXPECT_EQ(shown->Changed, c.Expected) << c.Name;
        EXPECT_EQ(OnScreen(picture), picture.image.convertToFormat(QImage::Format_RGB32)) << c.Name;
    }
}

namespace {
// A picture that keeps account of what it drew: the parts it may have changed, and the parts it
// knows it redrew.
class AccountedPicture : public Picture {
public:
    using Picture::Picture;
    QRect unsure, redrawn;
    QRect Unsure(const QRect& rect) override { return unsure & rect; }
    QRect Redrawn(const QRect& rect) override { return redrawn & rect; }
};
} // namespace

// What a widget knows it redrew goes on screen as it is, without being compared; what it only
// may have changed is compared as before. The marked part need not start at the widget's corner.
TEST(FrameUpdates, APartKnownRedrawnIsSentWithoutComparing)
{
    QWidget window;
    AccountedPicture picture(&window);
    ASSERT_NO_FATAL_FAILURE(ShowInWindow(window, picture));

    struct Case {
        std::string Name;
        QRect Marked, Unsure, Redrawn;
        std::vector<QPoint> Changed;
        QRect Expected;
    };
    const std::vector<Case> cases = {
        {"redrawn, one pixel of it changed", QRect(2, 1, 11, 8), QRect(), QRect(3, 2, 6, 5), {{5, 4}}, QRect(3, 2, 6, 5)},
        {"redrawn and unchanged: sent all the same", QRect(2, 1, 11, 8), QRect(), QRect(4, 3, 2, 2), {}, QRect(4, 3, 2, 2)},
        {"redrawn beside a compared change", QRect(2, 1, 11, 8), QRect(2, 1, 11, 8), QRect(3, 2, 3, 3), {{12, 8}},
         QRect(QPoint(3, 2), QPoint(12, 8))},
        {"redrawn beyond the marked part: cut to it", QRect(0, 0, 6, 9), QRect(), QRect(4, 4, 6, 3), {{5, 5}, {8, 5}},
         QRect(4, 4, 2, 3)},
    };
    int shade = 0;
    for (const Case& c : cases) {
        const QImage before = picture.image.copy();
        for (const QPoint& p : c.Changed)
            picture.image.setPixel(p, qRgb(90, 100 + shade % 100, 150));
        ++shade;
        picture.unsure = c.Unsure;
        picture.redrawn = c.Redrawn;
        FrameUpdates::Update(&picture, c.Marked, &picture);
        FrameUpdates::HandOut();
        const FrameUpdates::Shown* shown = ShownOf(picture);
        ASSERT_NE(shown, nullptr) << c.Name;
        EXPECT_EQ(shown->Changed, c.Expected) << c.Name;
        // The screen shows the picture within the marked part, and what it showed outside it.
        QImage expected = before;
        QPainter(&expected).drawImage(c.Marked.topLeft(), picture.image.copy(c.Marked));
        EXPECT_EQ(OnScreen(picture), expected.convertToFormat(QImage::Format_RGB32)) << c.Name;
        // Put the rest on screen for the next case.
        picture.unsure = picture.rect();
        picture.redrawn = QRect();
        FrameUpdates::Update(&picture, picture.rect(), &picture);
        FrameUpdates::HandOut();
    }
}
