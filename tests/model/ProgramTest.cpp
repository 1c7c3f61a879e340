/*
 * Checks how a Program reads, edits, replaces and copies its byte block, and how an instrument's
 * initial program gets into it. Most tests hand a block over through the fixture, change it with a
 * setter and then compare whole blocks, so a stray write shows up as well as a missing one. Data()
 * gives the block the program holds, which several programs can share, while GetData() gives a
 * copy; the tests on in-place writes and on copying rest on that difference.
 */
#include "support/ProgramFixtures.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "edit/ParameterPaths.h"
#include "model/LibrarySink.h"
#include "library/ProgramLibrary.h"
#include "base/RuntimeErrors.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include <gtest/gtest.h>
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/DesktopModel.h"

namespace {
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramFixtures::BlankPrograms(); }
    // The bytes are copied in, so a test can go on comparing with its own array after the program
    // has changed.
    Program WithData(const Bytes& d)
    {
        Program p;
        p.SetData(d);
        return p;
    }
};
}

TEST_F(ProgramTest, NewObjectHasNoBlock)
{
    Program p;
    EXPECT_THROW(p.Name(), NilObjectException);
    EXPECT_THROW(p.SetCat(1), NilObjectException);
    EXPECT_THROW(p.GetData(), NilObjectException);
    EXPECT_THROW(p.BPM(TestSession().Profile()), NilObjectException);
    // The order matters: IsWhole() leaves an empty block behind on an object that had none, so the
    // missing block has to be checked before it.
    EXPECT_FALSE(p.Data());
    EXPECT_FALSE(p.IsWhole());
    ASSERT_TRUE(p.Data());
    EXPECT_TRUE(p.Data()->empty());
    Program other;
    // By now p has a block, if an empty one; it is the source that has none.
    EXPECT_THROW(p.CopyFrom(other), NilObjectException);
}

TEST_F(ProgramTest, NamePaddingCuttingAndTrimming)
{
    Program p = WithData(Bytes(256, 0));
    struct Case { std::string in, name, trimmed; };
    for (const Case& c : {Case{"", std::string(16, ' '), ""},
                          Case{"Bass", "Bass            ", "Bass"},
                          Case{"  Lead Pad  ", "  Lead Pad      ", "Lead Pad"},
                          Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}}) {
        // A name always fills 16 places: "  Lead Pad  " has 12 characters and gets 4 spaces more,
        // and the 20 letters lose their last 4. Spaces in front are stored too and go only in
        // TrimName().
        p.SetName(c.in);
        EXPECT_EQ(p.Name(), c.name) << c.in;
        EXPECT_EQ(p.Name().size(), 16u);
        EXPECT_EQ(p.TrimName(), c.trimmed) << c.in;
    }
    EXPECT_EQ(p.Data()->size(), 256u);
    // Bytes around the name stay.
    EXPECT_EQ((*p.Data())[183], 0);
}

TEST_F(ProgramTest, SetCatReplacesTheBlockSetNameWritesInPlace)
{
    Bytes d = ProgramFixtures::SampleData(3, "Shared", 4);
    Program a = WithData(d);
    Program b;
    b.SetBlock(a.Data()); // shared block
    // Written into the shared block, so b sees the new name as well.
    a.SetName("Renamed");
    EXPECT_EQ(b.TrimName(), "Renamed");
    // This gives a a block of its own, so b keeps category 4 from here on.
    a.SetCat(9);
    EXPECT_EQ(a.Cat(), 9);
    EXPECT_EQ(b.Cat(), 4);
    ASSERT_EQ(a.Data()->size(), 256u);
    // The old block with only byte 117, the category, changed is what a must hold now; the new
    // name is in both.
    Bytes expect = *b.Data();
    expect[117] = 9;
    EXPECT_EQ(*a.Data(), expect);

    Program empty = WithData({});
    // With no bytes to stand around it, the category becomes the whole block.
    empty.SetCat(7);
    EXPECT_EQ(*empty.Data(), Bytes{7});
}

TEST_F(ProgramTest, RegionsAndModelDependentBytes)
{
    Bytes d = ProgramFixtures::SampleData(5);
    // Byte 92 is the first clock divider. The tempo is byte 101 for models 0x27 and 0x29 but byte
    // 95 for the Desktop; the values 120 and 140 differ so that reading the wrong one fails.
    d[92] = 3;
    d[95] = 140;
    d[101] = 120;
    Program p = WithData(d);
    EXPECT_EQ(p.Sequence1(), Bytes(d.begin() + 120, d.begin() + 184));
    EXPECT_EQ(p.ClockDiv1(), 3);
    EXPECT_EQ(p.ClockDiv2(), 0);
    for (int model : {0x27, 0x29})
        EXPECT_EQ(p.BPM(TestModels::Of(model)->Profile()), 120) << model;
    EXPECT_EQ(p.BPM(DesktopModel().Profile()), 140);
    EXPECT_EQ(p.ClockDiv1(), 3);

    struct Arp { int mode, onoff; bool on; };
    // Mode goes to byte 103 and onoff to byte 104, written straight into the program's block. The
    // pair 0 and 1 reads as off, 3 and 0 or 14 and 0 as on.
    for (Arp c : {Arp{0, 1, false}, Arp{3, 0, true}, Arp{14, 0, true}}) {
        (*p.Data())[103] = uint8_t(c.mode);
        (*p.Data())[104] = uint8_t(c.onoff);
        EXPECT_EQ(p.ArpOn(TestSession().Profile()), c.on) << c.mode;
    }
    EXPECT_FALSE(p.IsUnison());

    // Bytes 101, 103 and 104 lie past the end of 50 bytes, so tempo and arpeggiator throw.
    // Category, name and layer give way instead: 0, empty, and the bytes there are.
    Program shortOne = WithData(Bytes(50, 1));
    EXPECT_THROW(shortOne.BPM(TestSession().Profile()), OutOfBoundsException);
    EXPECT_THROW(shortOne.ArpOn(TestSession().Profile()), OutOfBoundsException);
    EXPECT_EQ(shortOne.Cat(), 0);
    EXPECT_TRUE(shortOne.Name().empty());
    EXPECT_EQ(shortOne.GetLayerA().size(), 50u);
}

TEST_F(ProgramTest, LayerTakesBackOnlyTheSoundBytes)
{
    Bytes d = ProgramFixtures::SampleData(7);
    Program p = WithData(d);
    Bytes layer = p.GetLayerA();
    ASSERT_EQ(layer.size(), 200u);
    EXPECT_EQ(layer, Bytes(d.begin(), d.begin() + 200));

    // A layer one byte short or a whole block long is ignored altogether, not cut or padded to
    // fit.
    for (size_t n : {199u, 256u}) {
        p.SetLayerA(Bytes(n, 0x42));
        EXPECT_EQ(*p.Data(), d) << n;
    }
    // Of the 200 bytes handed back only the first 117 are taken; the category at 117 and what
    // follows it stay the program's own.
    p.SetLayerA(Bytes(200, 0x42));
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ((*p.Data())[i], i < 117 ? 0x42 : d[i]) << i;
}

TEST_F(ProgramTest, CopiesAreIndependent)
{
    Program src = WithData(ProgramFixtures::SampleData(8, "Source"));
    Program dst;
    dst.CopyFrom(src);
    // SetName writes in place, so a block shared by both would show "Changed" in dst too.
    src.SetName("Changed");
    EXPECT_EQ(dst.TrimName(), "Source");

    Bytes got = dst.GetData();
    got[0] ^= 0xFF;
    EXPECT_NE(got, *dst.Data());

    Bytes block = ProgramFixtures::SampleData(9);
    dst.SetData(block);
    block[1] ^= 0xFF;
    EXPECT_NE(*dst.Data(), block);
    dst.SetData(Bytes(3, 1));
    EXPECT_FALSE(dst.IsWhole());
}

TEST_F(ProgramTest, InitializeLoadsTheModelsInitialProgram)
{
    // Installed before Initialize, which reads the initial program from the session's instrument
    // as it is at that moment.
    Bytes init = ProgramFixtures::InstallInitialProgram();
    Program p;
    p.Initialize(TestSession().Instrument());
    ASSERT_TRUE(p.IsWhole());
    EXPECT_EQ(*p.Data(), init);

    // A missing file leaves an empty block.
    p.Initialize(RerezA4Model(Bytes{}));
    // p held a whole program before that call, so this also shows that the old bytes are not kept.
    EXPECT_FALSE(p.IsWhole());

    // An unknown model byte leaves the block as it was.
    p.SetData(init);
    p.Initialize(UnknownModel(0x30));
    EXPECT_EQ(*p.Data(), init);

    // The Desktop reads its own file.
    Bytes dk = ProgramFixtures::SampleData(11, "Desktop");
    p.Initialize(DesktopModel(ProgramFixtures::InitialProgramFile(dk)));
    EXPECT_EQ(*p.Data(), dk);
}

TEST_F(ProgramTest, CategoryComesFromTheLibrary)
{
    Program p = WithData(ProgramFixtures::SampleData(2, "x", 3));
    LibrarySink& library = TestSession().Library();
    EXPECT_EQ(library.CategoryOf(p), ProgramLibrary::DefaultCategory(3)); // the session's library named it
    NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
    EXPECT_EQ(library.CategoryOf(p), "Cat3");
    // SetCat takes any number here; the range is checked only when the category's name is looked
    // up.
    p.SetCat(51);
    EXPECT_THROW(library.CategoryOf(p), OutOfBoundsException);
}

// Nothing is installed first, so this reads the instrument's own file. Offsets 5 to 297 are 293
// bytes, the packed size of a 256-byte program.
TEST_F(ProgramTest, InitializeReadsTheBundlesInitialProgram)
{
    Program p;
    p.Initialize(TestSession().Instrument());
    ASSERT_TRUE(p.IsWhole()) << "the bundle's InitialProgramKB.m_p holds no packed program at offsets 5 to 297";
    EXPECT_FALSE(p.TrimName().empty());
}
