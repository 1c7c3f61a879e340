/*
 * Checks the list boxes by rendering them and reading pixels back, and by watching their signals
 * and properties. Solid-colour pictures stand in for the skin, so an exact pixel value shows which
 * picture lies there, while antialiased text is found by counting pixels near its colour. A box
 * must be filled and shown before it is grabbed, and a grab is a snapshot: after a selection
 * changes, a new one is needed. Pixel positions are taken from the viewport's corner within the
 * grabbed box.
 */
#include "model/view/EditorFonts.h"
#include "controls/ListBoxLook.h"
#include "controls/view/SkinnedList.h"
#include "controls/view/OffspringList.h"
#include "ListGridPictures.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pixels of a region close to a colour (text is antialiased; its stems are not).
int Near(const QImage& img, const QRect& region, uint32_t colour)
{
    // Clipping keeps pixel() within the image; a region wholly outside gives an empty rectangle,
    // and the count is 0.
    const QRect r = region & img.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Every channel must differ by less than 24. Red 0xD3 (211) thus accepts 188 to 234,
            // which keeps amber apart from the pale 0xFFFFEE, but white and that pale differ by
            // just 17 in blue and both match.
            if (std::abs(qRed(p) - int(colour >> 16 & 0xFF)) < 24 && std::abs(qGreen(p) - int(colour >> 8 & 0xFF)) < 24
                && std::abs(qBlue(p) - int(colour & 0xFF)) < 24)
                ++n;
        }
    return n;
}

// The genetics panel's offspring list: two columns "45,170", laid out with 20-pixel rows.
template <class Box>
struct Listed {
    // Declared before the box so that it is built first and destroyed last: the pictures exist for
    // the box's whole life.
    ListGridPictures pictures;
    Box box;
    explicit Listed(int rows)
    {
        box.resize(215, 176);
        // Opening is expected to replace this height, which is why the pixel tests count in
        // 22-pixel rows.
        box.SetDefaultRowHeight(20);
        box.SetTextFont("Helvetica");
        box.SetColumnCount(2);
        // 45 + 170 fills the 215-pixel width: numbers take x 0 to 44, names x 45 to 214.
        box.SetColumnWidths("45,170");
        for (int r = 0; r < rows; ++r)
            box.AddRow({std::to_string(r + 1), "Program " + std::to_string(r + 1)});
        box.show();
    }
};

TEST(SkinnedListBox, OpeningAppliesTheLookOverLayoutAndOpenMe)
{
    ListGridPictures pictures;
    SkinnedList box;
    box.SetDefaultRowHeight(20);
    box.SetGridLinesHorizontal(1);
    int opened = 0;
    // Setting the font inside the handler proves the order: the look's values must win over those
    // set while opening as well as those set before show().
    QObject::connect(&box, &OffspringList::OpenMe, [&] {
        ++opened;
        box.SetTextFont("Helvetica");
        box.SetTextSize(9);
    });
    box.show();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(box.DefaultRowHeight(), 22);
    // The look's "System" face, in the editor's family as every named face, and its size.
    EXPECT_EQ(box.font().family().toStdString(), EditorFonts::Family);
    EXPECT_EQ(box.font().pixelSize(), 12);
    EXPECT_EQ(box.GridLinesHorizontal(), 0);
    // Later changes by the owner stay.
    box.SetDefaultRowHeight(30);
    EXPECT_EQ(box.DefaultRowHeight(), 30);

    box.SetColumnCount(3);
    // A refresh is expected to bring the column count back from 3 to 1.
    box.RefreshMe();
    EXPECT_EQ(box.ColumnCount(), 1);
}

TEST(SkinnedListBox, EmptyListIsBlackAllOver)
{
    Listed<OffspringList> l(0);
    const QImage img = l.box.Grab();
    // Leaves out a one-pixel edge of the viewport; every pixel inside it must then count as black.
    const QRect area = l.box.viewport()->geometry().adjusted(1, 1, -1, -1);
    EXPECT_EQ(Near(img, area, 0x000000), area.width() * area.height());
}

TEST(SkinnedListBox, ItemRowsShowThePictureStripAndBlackBelow)
{
    Listed<OffspringList> l(3);
    const QImage img = l.box.Grab();
    const QPoint o = l.box.viewport()->geometry().topLeft();
    // 22-pixel rows: rows 0 to 2 take y 0 to 65 of the viewport.
    EXPECT_EQ(ListGridPictures::At(img, o.x() + 42, o.y() + 1), ListGridPictures::Lcd);
    EXPECT_EQ(ListGridPictures::At(img, o.x() + 210, o.y() + 65), ListGridPictures::Lcd);
    // Three rows of 22 end at y 65, so y 66 is the first line below them.
    EXPECT_EQ(ListGridPictures::At(img, o.x() + 42, o.y() + 66), 0x000000u);
    EXPECT_EQ(ListGridPictures::At(img, o.x() + 200, o.y() + 150), 0x000000u);

    // Text colours: numbers amber, names white; the selected row pale in every column.
    const QRect num0(o.x(), o.y(), 45, 22), name0(o.x() + 45, o.y(), 170, 22);
    EXPECT_GT(Near(img, num0, 0xD3A412), 0);
    EXPECT_GT(Near(img, name0, 0xFFFFFF), 0);
    // The pale colour is looked for in the number column because white names would also pass as
    // pale within the tolerance.
    EXPECT_EQ(Near(img, num0, 0xFFFFEE), 0);

    QSignalSpy change(&l.box, &Listbox::Change);
    l.box.SetListIndex(1);
    EXPECT_EQ(change.count(), 1);
    const QImage sel = l.box.Grab();
    const QRect num1(o.x(), o.y() + 22, 45, 22);
    EXPECT_EQ(Near(sel, num1, 0xD3A412), 0);
    EXPECT_GT(Near(sel, num1, 0xFFFFEE), 0);
}

TEST(SkinnedListBox, TextColourByRowSelectionAndColumn)
{
    OffspringList box;
    struct Case {
        int row, listIndex, column;
        QColor expected;
    };
    // A colour no rule produces, so finding it afterwards shows that the pen was left alone, as
    // expected for column 3.
    const QColor keep(0x12, 0x34, 0x56);
    const Case cases[] = {
        {2, 2, 0, QColor(0xFF, 0xFF, 0xEE)}, {2, 2, 5, QColor(0xFF, 0xFF, 0xEE)}, {1, 2, 0, QColor(0xD3, 0xA4, 0x12)},
        {1, -1, 1, QColor(0xFF, 0xFF, 0xFF)}, {0, -1, 2, QColor(0x60, 0x98, 0xD7)}, {0, -1, 3, keep},
    };
    QImage img(4, 4, QImage::Format_RGB32);
    for (const auto& c : cases) {
        // Created anew in each pass, so the previous painter has released the image before the
        // next one begins on it.
        QPainter g(&img);
        g.setPen(keep);
        box.ListCellText(g, c.row, c.listIndex, c.column);
        EXPECT_EQ(g.pen().color(), c.expected) << c.row << " " << c.listIndex << " " << c.column;
    }
}

TEST(SkinnedListBox, SeveralSelectedRowsOnlyTheListIndexRowIsPale)
{
    Listed<OffspringList> l(4);
    l.box.SetMultipleSelection(true);
    l.box.SetSelected(1, true);
    l.box.SetSelected(3, true);
    // Selecting row 3 after row 1 must leave the list index at 1.
    EXPECT_EQ(l.box.ListIndex(), 1);
    const QImage img = l.box.Grab();
    const QPoint o = l.box.viewport()->geometry().topLeft();
    EXPECT_GT(Near(img, QRect(o.x(), o.y() + 22, 45, 22), 0xFFFFEE), 0);
    // Row 3 starts at 3 * 22 = 66; although selected, it must not be pale.
    EXPECT_EQ(Near(img, QRect(o.x(), o.y() + 66, 45, 22), 0xFFFFEE), 0);
}

TEST(SkinnedListBox, TakesTextDropsOnceAllowedAndRaisesChangeForCodeAndUser)
{
    Listed<OffspringList> l(3);
    std::vector<QString> dropped;
    QObject::connect(&l.box, &Listbox::DropObject, [&](const QString& t) { dropped.push_back(t); });
    QMimeData data;
    data.setText("drag prx prg");
    // Sends enter, move and drop in the order of a real drag, straight to the viewport, so the
    // result can be checked as soon as it returns.
    auto drop = [&] {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l.box.viewport(), &enter);
        QDragMoveEvent move(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l.box.viewport(), &move);
        QDropEvent e(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l.box.viewport(), &e);
    };
    drop();
    EXPECT_TRUE(dropped.empty());
    l.box.AcceptTextDrop();
    drop();
    // A single entry also shows that the refused first drop was not delivered late.
    EXPECT_EQ(dropped, std::vector<QString>{"drag prx prg"});

    QSignalSpy change(&l.box, &Listbox::Change);
    // y 49 falls in row 2, which covers 44 to 65.
    QTest::mouseClick(l.box.viewport(), Qt::LeftButton, {}, QPoint(60, 22 * 2 + 5));
    EXPECT_EQ(l.box.ListIndex(), 2);
    l.box.SetListIndex(-1);
    EXPECT_EQ(l.box.ListIndex(), -1);
    // One change comes from the click, the other from clearing the index in code.
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(l.box.Cell(2, 1), "Program 3");
}

} // namespace
