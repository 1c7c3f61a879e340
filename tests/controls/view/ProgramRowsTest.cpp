/*
 * Draws one program as list rows of three heights and checks the result, mostly on a recording
 * paint device whose texts, fills, images and lines are compared with exact places and colours.
 * The fixture rebuilds the program before each test, and a test hands it to a row function
 * together with a painter. The painter's scope closes before the recording is read. One test
 * paints into a real image instead, and the last one expects an exception.
 */
#include "controls/view/ProgramRows.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "RecordingDevice.h"
#include "TestPictures.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

class ProgramRowsTest : public ::testing::Test {
protected:
    TestPictures pics;
    Program prog;

    void SetUp() override
    {
        // The block has to be set first, since the writes through Data() below go into it.
        prog.SetBlock(std::make_shared<Bytes>(256, 0));
        prog.SetName("Deep Bass");
        prog.SetCat(5);
        (*prog.Data())[101] = 120; // tempo
        (*prog.Data())[103] = 3;   // arpeggiator mode other than "Up"
        // Only category 5 has a real name, so finding "Basses" in a row shows that the program's
        // own category number reached the lookup.
        NameCategories(TestSession(), [](int c) { return c == 5 ? std::string("Basses") : std::string("?"); });
    }
    void TearDown() override {}

    struct Expect {
        QString text;
        double x, y, size;
        uint32_t colour;
    };
    // The ASSERT guards the dereferences below, but it leaves only this helper: the calling test
    // goes on with its next check.
    static void Check(const RecordingDevice& d, const Expect& e)
    {
        const RecordingDevice::TextOp* op = d.find(e.text);
        ASSERT_NE(op, nullptr) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(op->at.x(), e.x) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(op->at.y(), e.y) << e.text.toStdString();
        EXPECT_NEAR(op->pixelSize, e.size, 0.01) << e.text.toStdString();
        EXPECT_EQ(op->colour.rgb(), TestPictures::rgb(e.colour)) << e.text.toStdString();
        EXPECT_FALSE(op->bold);
    }
    // The separator must be the last line drawn, on the row's lowest pixel line: y = 47 for a
    // height of 48.
    static void CheckBottomLine(const RecordingDevice& d, int w, int h)
    {
        ASSERT_FALSE(d.lines.empty());
        const auto& l = d.lines.back();
        EXPECT_EQ(l.line, QLineF(0, h - 1, w, h - 1));
        EXPECT_EQ(l.colour.rgb(), TestPictures::rgb(0x8F8F8F));
    }
};

TEST_F(ProgramRowsTest, TallRowTextsAndMarksAgainstTheMargin)
{
    RecordingDevice d(400, 48);
    {
        QPainter g(&d);
        ProgramRows::RowDrawExp(TestSession().Profile(), TestSession().Library(), prog, false, 1, 4, g, QSize(400, 48), 24);
    }
    // Bank and slot count from 0: bank 1, slot 4 reads "B: 005". The name is looked up with its
    // padding to 16 characters.
    Check(d, {"B: 005", 6, 15, 12, 0xECB613});
    Check(d, {"Deep Bass       ", 66, 15, 12, 0xF4F4F4});
    Check(d, {"Basses", 8, 42, 11, 0x8BB5E2});
    Check(d, {"ARP", 302, 42, 10, 0xE18324});
    // The last argument moves the tempo left from the right edge: 346 here with 24, 370 below with
    // 0.
    Check(d, {"120", 346, 42, 10, 0x51C7FF});
    EXPECT_EQ(d.find("UNI"), nullptr);
    // Unselected: the LCD picture, its top 240 x h stretched over the row.
    ASSERT_EQ(d.images.size(), 1u);
    EXPECT_EQ(d.images[0].dest, QRectF(0, 0, 400, 48));
    EXPECT_EQ(d.images[0].src, QRectF(0, 0, 240, 48));
    EXPECT_TRUE(d.rects.empty());
    CheckBottomLine(d, 400, 48);

    RecordingDevice sel(400, 48);
    {
        QPainter g(&sel);
        (*prog.Data())[103] = 0;
        ProgramRows::RowDrawExp(TestSession().Profile(), TestSession().Library(), prog, true, 5, 6, g, QSize(400, 48), 0);
    }
    // Bank 5 gives no letter and no zero padding, just the slot plus one: 6 becomes "7".
    Check(sel, {"7", 6, 15, 12, 0xF0C646});
    Check(sel, {"Deep Bass       ", 66, 15, 12, 0xFFFFFE});
    Check(sel, {"120", 370, 42, 10, 0xC4ECFF});
    EXPECT_EQ(sel.find("ARP"), nullptr);
    ASSERT_FALSE(sel.rects.empty());
    // A selected row is filled with a plain colour in place of the picture.
    EXPECT_EQ(sel.rects[0].rect, QRectF(0, 0, 400, 48));
    EXPECT_EQ(sel.rects[0].colour.rgb(), TestPictures::rgb(0x0078D7));
    EXPECT_TRUE(sel.images.empty());
}

TEST_F(ProgramRowsTest, MiddleAndShortRows)
{
    RecordingDevice mid(300, 32);
    {
        QPainter g(&mid);
        ProgramRows::RowDrawNcat(TestSession().Library(), prog, true, 0, 0, g, QSize(300, 32));
    }
    Check(mid, {"A: 001", 6, 15, 12, 0xF0C646});
    Check(mid, {"Basses", 100, 28, 11, 0x8BB5E2});
    EXPECT_EQ(mid.find("120"), nullptr);
    EXPECT_EQ(mid.rects[0].colour.rgb(), TestPictures::rgb(0x0078D7));
    CheckBottomLine(mid, 300, 32);

    RecordingDevice sh(300, 20);
    {
        QPainter g(&sh);
        // This function gets no library, and the row holds just two texts, number and name. Its
        // selection fill is black, not the blue of the taller rows.
        ProgramRows::RowDrawNn(prog, true, 3, 127, g, QSize(300, 20));
    }
    Check(sh, {"D: 128", 6, 13, 12, 0xF0C646});
    Check(sh, {"Deep Bass       ", 66, 13, 12, 0xFFFFFE});
    EXPECT_EQ(sh.find("Basses"), nullptr);
    ASSERT_FALSE(sh.rects.empty());
    EXPECT_EQ(sh.rects[0].colour.rgb(), TestPictures::rgb(0x000000));
    EXPECT_EQ(sh.texts.size(), 2u);
    CheckBottomLine(sh, 300, 20);
}

TEST_F(ProgramRowsTest, RenderedRowsForLooking)
{
    // The three heights and a selected row, side by side in one picture kept in the build folder.
    QImage sheet(420, 48 + 32 + 20 + 48, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    {
        QPainter g(&sheet);
        ProgramRows::RowDrawExp(TestSession().Profile(), TestSession().Library(), prog, false, 0, 0, g, QSize(420, 48), 24);
        // Translations add up, so the rows start at y = 0, 48, 80 and 100.
        g.translate(0, 48);
        ProgramRows::RowDrawNcat(TestSession().Library(), prog, false, 0, 1, g, QSize(420, 32));
        g.translate(0, 32);
        ProgramRows::RowDrawNn(prog, false, 0, 2, g, QSize(420, 20));
        g.translate(0, 20);
        ProgramRows::RowDrawExp(TestSession().Profile(), TestSession().Library(), prog, true, 0, 3, g, QSize(420, 48), 24);
    }
    // Ten pixels into the last row, the selected one, where its fill must show.
    EXPECT_EQ(sheet.pixel(200, 48 + 32 + 20 + 10), TestPictures::rgb(0x0078D7));
    // With the variable unset or empty nothing is saved, and the test still checks the pixel
    // above.
    const QString dir = qEnvironmentVariable("ZOR_BUILD_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(sheet.save(QDir(dir).filePath("program_rows.png")));
    }
}

TEST_F(ProgramRowsTest, ProgramWithoutDataRaisesToTheCaller)
{
    Program empty;
    // Declared before the painter, so the painter is destroyed first and never outlives its
    // device.
    RecordingDevice d(300, 20);
    QPainter g(&d);
    EXPECT_ANY_THROW(ProgramRows::RowDrawNn(empty, false, 0, 0, g, QSize(300, 20)));
}

} // namespace
