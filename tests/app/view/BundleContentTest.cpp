// Checks the bundle that the build draws and writes into <build>/resources.
#include "model/BundleFiles.h"
#include "model/RunFolders.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/BundlePaths.h"
#include "model/view/BundlePictures.h"
#include "model/view/SkinPictures.h"
#include "edit/ParameterPaths.h"
#include "model/ParameterTable.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include "models/DesktopParamTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/DesktopModel.h"
#include "models/KeyboardModel.h"

namespace {

// The build folder: $ZOR_BUILD_DIR, else the parent of the test program's folder.
QString BuildFolder()
{
    // An empty variable counts as unset. canonicalPath resolves the .. part, so /b/tests gives /b,
    // and returns an empty string if the folder does not exist.
    const QString env = qEnvironmentVariable("ZOR_BUILD_DIR");
    return env.isEmpty() ? QDir(QCoreApplication::applicationDirPath() + "/..").canonicalPath() : env;
}

QString ResourcesFolder()
{
    return BuildFolder() + "/resources";
}

// Uses the real resources folder of the build for each test.
class BundleContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked before the shared state is touched; a fatal failure here also skips the test
        // body, so a missing bundle is reported once per test instead of as a run of missing
        // pictures.
        ASSERT_TRUE(QDir(ResourcesFolder()).exists()) << "the build writes the bundle first";
        RunFolders::OfThisRun().Resources = ResourcesFolder().toStdString();
        ++RunFolders::OfThisRun().Generation;
    }
    void TearDown() override
    {
        RunFolders::OfThisRun().Resources = {};
        ++RunFolders::OfThisRun().Generation;
    }
};

// With an accessor set, the name only labels failures and need not match the file: RedLedOff opens
// IledR0.png. With a null accessor, it is the full file name with its ending, as in key_Cd.png.
struct PictureCase {
    const char* name; // the file name where the picture is asked for by name
    BundlePicture (*accessor)();
    QSize size; // the size the drawing code relies on

    BundlePicture Open() const { return accessor ? accessor() : BundlePictures::Held(name); }
};

// Sizes fixed by the controls that draw them.
const PictureCase Pictures[] = {
    {"Arrowleft", BundlePictures::Arrowleft, {28, 31}},
    {"Arrowright", BundlePictures::Arrowright, {28, 31}},
    {"RoundT", BundlePictures::RoundT, {17, 18}},
    {"bbbut", BundlePictures::Bbbut, {60, 18}},
    {"bbbutdn", BundlePictures::Bbbutdn, {60, 18}},
    {"MoLCD", BundlePictures::MoLCD, {164, 43}},
    {"ZOR_Logo_White_p", BundlePictures::ZorLogoWhiteP, {180, 51}},
    {"Rerez_a4_Wood_L", BundlePictures::RerezA4WoodL, {33, 687}},
    {"Rerez_a4_Wood_R", BundlePictures::RerezA4WoodR, {33, 687}},
    {"EnvBkNew", BundlePictures::EnvBkNew, {200, 58}},
    {"SeqSuvBack", BundlePictures::SeqSuvBack, {28, 157}},
    {"SeqSuvBackCol", BundlePictures::SeqSuvBackCol, {28, 157}},
    {"SeqLedNew", BundlePictures::SeqLedNew, {27, 14}},
    {"littlbut", BundlePictures::Littlbut, {27, 13}},
    {"RedLedOff", BundlePictures::RedLedOff, {20, 11}},
    {"RedLedOn", BundlePictures::RedLedOn, {20, 11}},
    {"RedLedDim", BundlePictures::RedLedDim, {20, 11}},
    {"YellowLedOff", BundlePictures::YellowLedOff, {20, 11}},
    {"YellowLedOn", BundlePictures::YellowLedOn, {20, 11}},
    {"YellowLedDim", BundlePictures::YellowLedDim, {20, 11}},
    {"LED_Rect0", BundlePictures::LedRect0, {20, 12}},
    {"LED_Rect1", BundlePictures::LedRect1, {20, 12}},
    {"LabelBoxL", BundlePictures::LabelBoxL, {200, 18}},
    {"LabelBoxR", BundlePictures::LabelBoxR, {14, 18}},
    {"ButtSlvL", BundlePictures::ButtSlvL, {400, 16}},
    {"ButtSlvR", BundlePictures::ButtSlvR, {10, 16}},
    {"ButtOrgL", BundlePictures::ButtOrgL, {400, 16}},
    {"ButtOrgR", BundlePictures::ButtOrgR, {10, 16}},
    {"ButtSlvL18", BundlePictures::ButtSlvL18, {400, 18}},
    {"ButtSlvR18", BundlePictures::ButtSlvR18, {10, 18}},
    {"msButtSlvL", BundlePictures::MsButtSlvL, {400, 16}},
    {"msButtSlvR", BundlePictures::MsButtSlvR, {10, 16}},
    {"msButtSlvL18", BundlePictures::MsButtSlvL18, {400, 18}},
    {"msButtSlvR18", BundlePictures::MsButtSlvR18, {10, 18}},
    {"msLED_Ch0", BundlePictures::MsLedCh0, {14, 14}},
    {"msLED_Ch1", BundlePictures::MsLedCh1, {14, 14}},
    {"LED_Ch0", BundlePictures::LedCh0, {16, 12}},
    {"LED_Ch1", BundlePictures::LedCh1, {16, 12}},
    {"SliderVBlue", BundlePictures::SliderVBlue, {19, 90}},
    {"ThumbBlue", BundlePictures::ThumbBlue, {11, 16}},
    {"OctaveLG127", BundlePictures::OctaveLG127, {676, 48}},
    {"keyGC", BundlePictures::KeyGc, {9, 48}},
    {"keyGD", BundlePictures::KeyGd, {9, 48}},
    {"keyGB", BundlePictures::KeyGb, {9, 48}},
    {"keyGS", BundlePictures::KeyGs, {8, 29}},
    {"key_Cd.png", nullptr, {18, 94}},
    {"key_Dd.png", nullptr, {18, 94}},
    {"key_Ed.png", nullptr, {18, 94}},
    {"key_Fd.png", nullptr, {18, 94}},
    {"key_Gd.png", nullptr, {18, 94}},
    {"key_Ad.png", nullptr, {18, 94}},
    {"key_Bd.png", nullptr, {18, 94}},
    {"key_Sd.bmp", nullptr, {11, 63}},
    {"key_Cu.png", nullptr, {18, 94}},
    {"key_Du.png", nullptr, {18, 94}},
    {"key_Eu.png", nullptr, {18, 94}},
    {"key_Fu.png", nullptr, {18, 94}},
    {"key_Gu.png", nullptr, {18, 94}},
    {"key_Au.png", nullptr, {18, 94}},
    {"key_Bu.png", nullptr, {18, 94}},
    {"key_Su.bmp", nullptr, {11, 63}},
    {"morphpic", BundlePictures::Morphpic, {608, 170}},
    {"SendPh_up", BundlePictures::SendPhUp, {32, 12}},
    {"MoLCD_sm", BundlePictures::MoLcdSm, {240, 64}},
    {"MoLCD_2", BundlePictures::MoLcd2, {240, 64}},
    {"Plistrow", BundlePictures::Plistrow, {208, 45}},
    {"Top_Ver", BundlePictures::TopVer, {16, 16}},
    {"Bottom_Ver", BundlePictures::BottomVer, {16, 16}},
    {"Thumb_Ver", BundlePictures::ThumbVer, {16, 42}},
    {"Left_Hor", BundlePictures::LeftHor, {16, 16}},
    {"right_Hor", BundlePictures::RightHor, {16, 16}},
    {"Thumb_Hor", BundlePictures::ThumbHor, {42, 16}},
};

// Range of one program byte: the parameter's range, the category 0..31, and
// 0 for the bytes that hold no parameter.
// The tables of the model byte (0x29 x4, 0x27 Keyboard, 0x25 Desktop).
std::pair<int, int> RangeOf(int index, int model = 0x29)
{
    if (index == 117)
        return {0, 31};
    // A range of 0..0 means that ExpectInRange accepts nothing but zero in such a byte.
    if (index < 0 || index >= ParameterTable::ParamCount)
        return {0, 0};
    // Rows are indexed by byte position, so row 41 describes byte 41.
    const ParameterTable::ParamRow* row = &TestModels::Rows(*TestModels::Of(model))[size_t(index)];
    // The Desktop's own table replaces the leading rows; from RowCount on, the row chosen above
    // stays in force.
    if (model == 0x25 && index < DesktopParamTable::RowCount)
        row = &DesktopParamTable::Rows()[size_t(index)];
    if (row->Kind == ParameterTable::RowKind::None)
        return {0, 0};
    return {row->Min, row->Max};
}

// Reports each byte that is out of range; a value equal to either limit passes. The model must
// match the program's layout, since volume is byte 41 on the x4 and 40 on the Desktop.
void ExpectInRange(const Bytes& program, const std::string& what, int model = 0x29)
{
    ASSERT_EQ(256u, program.size()) << what;
    for (int i = 0; i < 256; ++i) {
        const auto [lo, hi] = RangeOf(i, model);
        EXPECT_TRUE(program[i] >= lo && program[i] <= hi)
            << what << ": byte " << i << " is " << int(program[i]) << ", range " << lo << ".." << hi;
    }
}

// Takes the 16 characters at 184..199 and drops the padding spaces at the end, so a name of
// nothing but spaces comes back empty. The program must hold at least 200 bytes.
std::string NameOf(const Bytes& program)
{
    std::string n(program.begin() + 184, program.begin() + 200);
    while (!n.empty() && n.back() == ' ')
        n.pop_back();
    return n;
}

// Bytes strictly between the first start marker and the first end marker after it.
Bytes section(const Bytes& file, const std::string& start, const std::string& end)
{
    // The string is only for its search; it keeps zero bytes, so a position in it is also a
    // position in the file.
    const std::string s(file.begin(), file.end());
    const size_t a = s.find(start);
    if (a == std::string::npos)
        return {};
    // Searching from past the start marker keeps the result from having a negative length. In the
    // x4 file the first section runs from 13 to 98317, which is 98304 bytes.
    const size_t b = s.find(end, a + start.size());
    if (b == std::string::npos)
        return {};
    return Bytes(file.begin() + long(a + start.size()), file.begin() + long(b));
}

}

TEST_F(BundleContent, EveryPictureExistsAtTheSizeItsDrawingNeeds)
{
    // Ties the table to the lower bound in GeneratorWritesTheSameBytesEveryRun, which counts 72
    // pictures in two resolutions; a new row changes both numbers.
    EXPECT_EQ(72u, std::size(Pictures));
    for (const PictureCase& c : Pictures) {
        const BundlePicture pic = c.Open();
        ASSERT_NE(nullptr, pic) << c.name;
        EXPECT_EQ(c.size, pic->size()) << c.name;
        EXPECT_EQ(pic.get(), c.Open().get()) << c.name << " is held";
        const BundlePicture hi = BundlePictures::HiRes(pic);
        ASSERT_NE(nullptr, hi) << c.name << " has a double-resolution drawing";
        EXPECT_EQ(c.size * 2, hi->size()) << c.name;
    }
}

TEST_F(BundleContent, WhiteKeysLeaveTheBlackKeysAreaClear)
{
    // C's right edge lies under C sharp (columns 11..17, rows 0..62); its foot does not.
    const BundlePicture c = BundlePictures::Held("key_Cu.png");
    // Alpha 0 is clear and 255 solid. On the 18 by 94 key, (14, 30) lies inside the cut-out, (14,
    // 80) is below its last row 62, and (5, 30) is left of its first column 11.
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(0, qAlpha(c->pixel(14, 30)));
    EXPECT_EQ(255, qAlpha(c->pixel(14, 80)));
    EXPECT_EQ(255, qAlpha(c->pixel(5, 30)));
}

TEST_F(BundleContent, PackSlicesDecodeToTheirPictures)
{
    EXPECT_EQ(607327u, BundleFiles::Knapxslpak().size());
    EXPECT_EQ(4837004u, BundleFiles::Ebkxgpak().size());

    const QImage knob = SkinPictures::KnobStrip();
    EXPECT_EQ(QSize(2988, 48), knob.size());
    EXPECT_EQ(QSize(550, 260), SkinPictures::SplashPicture().size());
    EXPECT_EQ(QSize(1150, 700), SkinPictures::EditorBackground().size());
    EXPECT_EQ(QSize(1150, 700), SkinPictures::SequencerBackground().size());

    // each slice is one whole PNG file, ending exactly at its last byte
    const std::pair<const Bytes*, BundleFiles::PackSlice> slices[] = {
        {&BundleFiles::Knapxslpak(), BundleFiles::KnobStrip},
        {&BundleFiles::Knapxslpak(), BundleFiles::Splash},
        {&BundleFiles::Ebkxgpak(), BundleFiles::EditorBackground},
        {&BundleFiles::Ebkxgpak(), BundleFiles::SequencerBackground}};
    const Bytes pngStart{0x89, 'P', 'N', 'G'};
    // A PNG ends with the IEND chunk, whose type and checksum are these same eight bytes in every
    // file, so they reveal a slice that is too short or runs on past the picture.
    const Bytes iend{'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    for (const auto& [pack, slice] : slices) {
        const Bytes cut = BundleFiles::Cut(*pack, slice);
        // Cut shortens a slice that reaches past the pack's end, so equal sizes show that the
        // whole slice lies inside. The reads at both ends below need this.
        ASSERT_EQ(size_t(slice.Length), cut.size());
        EXPECT_EQ(pngStart, Bytes(cut.begin(), cut.begin() + 4)) << slice.Offset;
        EXPECT_EQ(iend, Bytes(cut.end() - 8, cut.end())) << slice.Offset;
    }

    const BundlePicture knob2x = BundlePictures::Held("KnobStrip@2x.png");
    ASSERT_NE(nullptr, knob2x);
    EXPECT_EQ(QSize(2 * 2988, 96), knob2x->size());

    const std::pair<BundlePicture, QSize> skins2x[] = {{BundlePictures::Held("m_x4_spl@2x.png"), {1100, 520}},
                                                       {BundlePictures::Held("MobackSndX4@2x.png"), {2300, 1400}},
                                                       {BundlePictures::SequencerBackgroundHiRes(), {2300, 1400}}};
    for (const auto& [pic, size] : skins2x) {
        ASSERT_NE(nullptr, pic);
        EXPECT_EQ(size, pic->size());
    }

    // the knob frames differ: the pointer turns from frame to frame
    EXPECT_NE(knob.copy(0, 0, 48, 48), knob.copy(49 * 30, 0, 48, 48));
    // Frames are 48 columns wide and start 49 apart, so frame 30 starts at 1470 and frame 59 at
    // 2891. The strip's 2988 columns hold 61 of them, as 60 * 49 + 48 = 2988.
    EXPECT_NE(knob.copy(49 * 30, 0, 48, 48), knob.copy(49 * 59, 0, 48, 48));
}

TEST_F(BundleContent, InitialProgramUnpacksToAPlayableProgramInRange)
{
    const Bytes file = RerezA4Model().InitialProgramFile().value_or(Bytes());
    ASSERT_GE(file.size(), 298u);
    // Leaves out the 5 bytes ahead of the packed data and takes the next 293, which must unpack to
    // the 256 bytes that ExpectInRange requires.
    const Bytes program = SysexPacking::UnPackData(Bytes(file.begin() + 5, file.begin() + 298));
    ExpectInRange(program, "initial program");
    EXPECT_EQ("Init Program", NameOf(program));
    EXPECT_EQ(0, program[117]);
    // These positions belong to the x4 layout; the Desktop keeps volume at 40, sequencer at 100
    // and arpeggiator at 98.
    EXPECT_GT(program[41], 0) << "volume";
    EXPECT_GT(program[20], 100) << "filter open";
    EXPECT_EQ(1, program[2]) << "oscillator 1 saw";
    EXPECT_EQ(0, program[106]) << "sequencer off";
    EXPECT_EQ(0, program[104]) << "arpeggiator off";
}

TEST_F(BundleContent, ProgramInitialiseLoadsTheBundledInitialProgram)
{
    Program program;
    // Goes through Program and the model instead of unpacking by hand as above, so both routes
    // have to arrive at the same name and category.
    program.Initialize(RerezA4Model()); // the bundle file itself
    ASSERT_TRUE(program.IsWhole());
    EXPECT_EQ("Init Program", program.TrimName());
    EXPECT_EQ(0, program.Cat());
}

TEST_F(BundleContent, FactoryBanksHaveTheMarkerLayoutAndFourFullBanks)
{
    const Bytes& file = RerezA4Model().FactoryBanks();
    // Each marker is 13 bytes and each program 256. Three banks of 128 take 98304 bytes, so the
    // end marker stands at 13 + 98304 = 98317 and the next start marker at 98330; the fourth
    // bank's 32768 bytes then end at 131111, and its end marker closes the file at 131124.
    ASSERT_EQ(131124u, file.size());
    auto textAt = [&](size_t at) { return std::string(file.begin() + long(at), file.begin() + long(at + 13)); };
    EXPECT_EQ("Virir  Data >", textAt(0));
    EXPECT_EQ("< Virir  Data", textAt(98317));
    EXPECT_EQ("Rereza4Data >", textAt(98330));
    EXPECT_EQ("< Rereza4Data", textAt(131111));
    EXPECT_EQ(98304u, section(file, "Virir  Data >", "< Virir  Data").size());
    EXPECT_EQ(32768u, section(file, "Rereza4Data >", "< Rereza4Data").size());
}

TEST_F(BundleContent, FactoryProgramsAreDistinctPlayableAndInRange)
{
    const Bytes& file = RerezA4Model().FactoryBanks();
    const Bytes three = section(file, "Virir  Data >", "< Virir  Data");
    const Bytes four = section(file, "Rereza4Data >", "< Rereza4Data");
    ASSERT_EQ(98304u, three.size());
    ASSERT_EQ(32768u, four.size());
    std::set<std::string> names;
    std::set<int> categories;
    std::set<Bytes> sounds;
    int sequenced = 0, arpeggiated = 0;
    for (int p = 0; p < 512; ++p) {
        const Bytes& from = p < 384 ? three : four;
        // Programs 0..383 come from the first section and 384..511 from the second, where counting
        // restarts: program 400 is number 16 there and starts at byte 4096.
        const size_t at = size_t(p < 384 ? p : p - 384) * 256;
        const Bytes program(from.begin() + long(at), from.begin() + long(at + 256));
        const std::string what = "program " + std::to_string(p);
        ExpectInRange(program, what);
        // a packed round trip keeps every byte: the program survives a dump to the instrument
        EXPECT_EQ(program, SysexPacking::UnPackData(SysexPacking::PackData(program))) << what;
        const std::string name = NameOf(program);
        EXPECT_FALSE(name.empty()) << what;
        names.insert(name);
        categories.insert(program[117]);
        // Stops short of the name at 184, so two programs that differ only in name count as one
        // sound and make the set smaller than 512.
        sounds.insert(Bytes(program.begin(), program.begin() + 184));
        // audible: a source, a volume and an amplifier that opens
        const bool source = program[2] > 0 || program[8] > 0 || program[5] > 0 || program[11] > 0 || program[17] > 0;
        EXPECT_TRUE(source) << what << " has no sound source";
        EXPECT_GT(program[41], 0) << what;
        // Byte 32 above zero is enough by itself; otherwise byte 33 must be above zero together
        // with 37 or 38.
        EXPECT_TRUE(program[32] > 0 || (program[33] > 0 && (program[38] > 0 || program[37] > 0))) << what;
        sequenced += program[106];
        arpeggiated += program[104];
    }
    EXPECT_EQ(512u, names.size()) << "names are distinct";
    EXPECT_EQ(512u, sounds.size()) << "sounds are distinct";
    EXPECT_GE(categories.size(), 20u) << "spread over the library categories";
    EXPECT_EQ(0u, categories.count(0)) << "every factory program has a category";
    EXPECT_GT(sequenced, 50);
    EXPECT_GT(arpeggiated, 20);
}

// The Keyboard's and the Desktop's files: three banks each, every program in its own
// model's layout and ranges, carrying the x4 bank's sound parameter by parameter.
TEST_F(BundleContent, KeyboardAndDesktopFactoryBanksAreThreeBanksInTheirOwnLayout)
{
    const Bytes x4 = section(RerezA4Model().FactoryBanks(), "Virir  Data >", "< Virir  Data");
    ASSERT_EQ(98304u, x4.size());
    struct Case {
        int model;
        std::shared_ptr<const InstrumentModel> instrument;
        // (x4 byte, own byte) of the same parameter
        std::vector<std::pair<int, int>> same;
    };
    // The Keyboard's sampled parameters sit where the x4 has them, while six of the Desktop's
    // eight are shifted, such as 107 to 101.
    const Case cases[] = {
        {0x27, std::make_shared<KeyboardModel>(), {{0, 0}, {66, 66}, {107, 107}, {130, 130}}},
        {0x25, std::make_shared<DesktopModel>(), {{0, 0}, {16, 17}, {17, 18}, {66, 65}, {41, 40}, {107, 101}, {101, 95}, {130, 130}}},
    };
    for (const Case& c : cases) {
        // The trace adds the model to each failure as a decimal number: 39 is 0x27, 37 is 0x25.
        SCOPED_TRACE(c.model);
        const Bytes& file = c.instrument->FactoryBanks();
        // Only the three-bank section is present: 13 + 98304 + 13 = 98330.
        ASSERT_EQ(98330u, file.size());
        EXPECT_EQ("Virir  Data >", std::string(file.begin(), file.begin() + 13));
        EXPECT_EQ("< Virir  Data", std::string(file.end() - 13, file.end()));
        const Bytes banks = section(file, "Virir  Data >", "< Virir  Data");
        ASSERT_EQ(98304u, banks.size());
        for (int p = 0; p < 384; ++p) {
            const Bytes own(banks.begin() + p * 256, banks.begin() + p * 256 + 256);
            const Bytes from(x4.begin() + p * 256, x4.begin() + p * 256 + 256);
            const std::string what = "program " + std::to_string(p);
            ExpectInRange(own, what, c.model);
            EXPECT_EQ(NameOf(own), NameOf(from)) << what;
            EXPECT_EQ(own[117], from[117]) << what;
            for (const auto& [x4Byte, ownByte] : c.same) {
                // A model's range can end lower than the x4's, so the expected value is capped at
                // its maximum: 127 in the x4 becomes 64 where the model's range ends at 64.
                const int hi = RangeOf(ownByte, c.model).second;
                EXPECT_EQ(own[size_t(ownByte)], std::min<int>(from[size_t(x4Byte)], hi)) << what << " byte " << ownByte;
            }
        }
    }
}

TEST_F(BundleContent, TheDesktopInitialProgramLoadsAtItsModelByte)
{
    const Bytes file = DesktopModel().InitialProgramFile().value_or(Bytes());
    // 5 bytes ahead of the data, 293 packed bytes and the closing byte make 299.
    ASSERT_EQ(299u, file.size());
    // A MIDI system exclusive message starts with 0xF0 and ends with 0xF7; the third byte is the
    // model byte, here the Desktop's.
    EXPECT_EQ(Bytes({0xF0, 0x01, 0x25, 0x03, 0x00}), Bytes(file.begin(), file.begin() + 5));
    EXPECT_EQ(0xF7, file.back());
    Program program;
    program.Initialize(DesktopModel()); // the bundle file itself
    ASSERT_TRUE(program.IsWhole());
    EXPECT_EQ("Init Program", program.TrimName());
    // The model byte selects the Desktop's ranges; the default would judge the bytes by the x4's
    // table.
    ExpectInRange(*program.Data(), "Desktop initial program", 0x25);
    EXPECT_GT((*program.Data())[40], 0) << "volume";
    EXPECT_EQ(1, (*program.Data())[2]) << "oscillator 1 saw";
    EXPECT_EQ(0, (*program.Data())[98]) << "arpeggiator off";
    EXPECT_EQ(0, (*program.Data())[100]) << "sequencer off";
}

TEST_F(BundleContent, GeneratorWritesTheSameBytesEveryRun)
{
    const QString tool = BuildFolder() + "/tools/bundlegen/zor_bundlegen";
    ASSERT_TRUE(QFile::exists(tool));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets Qt draw without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // In an AddressSanitizer build, a leak found at exit would turn the exit code nonzero and fail
    // the check below.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    run.setProcessEnvironment(env);
    run.start(tool, {out.path()});
    // Waits up to four minutes, and fails as well if the tool could not start; the exit code means
    // something only once it has finished.
    ASSERT_TRUE(run.waitForFinished(240000));
    ASSERT_EQ(0, run.exitCode()) << run.readAllStandardError().toStdString();

    int compared = 0;
    QDirIterator it(out.path(), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // Files are paired by name, so a fresh file with no namesake in the built folder fails the
        // open below.
        QFile fresh(path), built(ResourcesFolder() + "/" + it.fileName());
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << it.fileName().toStdString();
        EXPECT_TRUE(fresh.readAll() == built.readAll()) << it.fileName().toStdString();
        ++compared;
    }
    // At least 72 pictures in two resolutions and 7 further files, 151 in all. Without this bound
    // an empty output folder would pass, as the loop would compare nothing.
    EXPECT_GE(compared, 72 * 2 + 7);
}
