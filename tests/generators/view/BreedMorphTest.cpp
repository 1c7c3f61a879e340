/*
 * Checks how GeneratorEngine breeds 128 children from two bank slots and how it morphs one program
 * into another in steps 0 to 100. The breeding tests place the parents in the session, run a
 * function code and read BredChildren; the morph tests hand two programs to the engine, call
 * MorphFunction() and read Morphers. A scripted random source logs the range of each draw, so
 * tests can count draws as well as check bytes. Where a test needs real randomness, it swaps in an
 * engine from NewEngine().
 */
#include "GenFixture.h"
#include "support/TestSession.h"

namespace {

constexpr int MixEntry = 15; // "Mix" on byte 16, range 0..127
constexpr int MixByte = 16;

class Breed : public GenTest {
protected:
    std::unique_ptr<GeneratorEngine> e;
    ScriptedRandom rnd;
    void SetUp() override
    {
        // The base set-up comes first because the engine is built on shipped.
        GenTest::SetUp();
        e = std::make_unique<GeneratorEngine>(*shipped, rnd.Factory());
    }
    // Two parents that differ in one byte at most, in the slots the tests name as 0, 0, 1, 5 when
    // they call Breed().
    void Parents(uint8_t a, uint8_t b, int byte)
    {
        TestSession().SetSlot(0, 0, program(0));
        TestSession().SetSlot(1, 5, program(0));
        (*slot(0, 0)->Data())[size_t(byte)] = a;
        (*slot(1, 5)->Data())[size_t(byte)] = b;
    }
};

class Morph : public GenTest {
protected:
    std::unique_ptr<GeneratorEngine> e;
    void SetUp() override
    {
        GenTest::SetUp();
        e = NewEngine();
        // With switch 0 off the steps are plain copies of A, so the morph tests need it on.
        e->SetLayerFilter(0, true);
        e->SetMorphPrograms(*a, *b);
    }
    // Programs A and B with one byte changed, handed to the engine again.
    void at(int byte, uint8_t valueA, uint8_t valueB)
    {
        (*a->Data())[size_t(byte)] = valueA;
        (*b->Data())[size_t(byte)] = valueB;
        // The engine holds copies, so a change to a and b has no effect on it until they are set
        // again.
        e->SetMorphPrograms(*a, *b);
    }
    // Two separate objects, since at() gives them different bytes.
    std::shared_ptr<Program> a = program(0), b = program(0);
};

}

// Child i is a + (b - a) * i / 127, rounded down. From 100 to 0, child 1 is 99.2 and gives 99;
// truncating the difference of -0.79 before adding it would have given 100.
TEST_F(Breed, MorphChildrenRoundTowardMinusInfinity)
{
    struct Case { uint8_t a, b; std::vector<std::pair<int, int>> kids; };
    const Case cases[] = {
        {0, 100, {{0, 0}, {1, 0}, {2, 1}, {63, 49}, {64, 50}, {126, 99}, {127, 100}}},
        {100, 0, {{0, 100}, {1, 99}, {2, 98}, {63, 50}, {64, 49}, {126, 0}, {127, 0}}},
        {0, 1, {{0, 0}, {126, 0}, {127, 1}}},
        {1, 0, {{0, 1}, {1, 0}, {127, 0}}},
    };
    for (const Case& c : cases) {
        Parents(c.a, c.b, MixByte);
        e->Breed(GeneratorFunctionCode::Morph, 0, 0, 1, 5);
        for (auto [i, v] : c.kids)
            EXPECT_EQ(Kid(i, MixByte), v) << int(c.a) << "->" << int(c.b) << " child " << i;
    }
    // Morph works from the child number alone and asks for no random numbers.
    EXPECT_TRUE(rnd.log->draws.empty());
}

TEST_F(Breed, EveryEntryExcludedGivesCopiesOfParentOneWithoutDraws)
{
    TestSession().SetSlot(0, 0, program(7));
    (*slot(0, 0)->Data())[184] = 3; // below the name characters' range: copied, not clamped
    TestSession().SetSlot(1, 5, program(9));
    for (int j = 0; j <= e->LastEntry(); ++j)
        e->SetParFilter(j, true);
    for (int64_t fn : {0, 1, 2, 3, 9}) {
        // Emptied for each code, so children left by the code before cannot satisfy the checks.
        TestSession().Generated().BredChildren = {};
        e->Breed(fn, 0, 0, 1, 5);
        for (int i = 0; i < 128; ++i) {
            ASSERT_TRUE(TestSession().Generated().BredChildren[size_t(i)]) << fn;
            EXPECT_EQ(*TestSession().Generated().BredChildren[size_t(i)]->Data(), *slot(0, 0)->Data()) << fn << " child " << i;
        }
    }
    EXPECT_TRUE(rnd.log->draws.empty());
}

// An answer of 0 takes parent one's value and 1 takes parent two's. An excluded entry uses up no
// answer.
TEST_F(Breed, MixAndMutateDrawOneParentPerIncludedEntry)
{
    TestSession().SetSlot(0, 0, program(10));
    TestSession().SetSlot(1, 5, program(20));
    (*slot(1, 5)->Data())[117] = 99; // category: never bred
    e->SetParFilter(1, true);      // byte 1 stays parent 1's
    for (int64_t fn : {GeneratorFunctionCode::Mix, GeneratorFunctionCode::Mutate}) {
        // The log runs on across calls, so it is emptied before the draws of the next code are
        // counted.
        rnd.log->draws.clear();
        rnd.log->answers = {1, 0, 1}; // entries 0, 2, 3 of child 0; the rest draw 0
        e->Breed(fn, 0, 0, 1, 5);
        // 185 entries less the excluded one leave 184 draws for each of the 128 children.
        ASSERT_EQ(rnd.log->draws.size(), size_t(128 * 184));
        for (auto [lo, hi] : rnd.log->draws)
            ASSERT_TRUE(lo == 0 && hi == 1);
        EXPECT_EQ(Kid(0, 0), 20);
        // Entry 1 was skipped, so the second answer, 0, went to entry 2 and the third, 1, to entry
        // 3.
        EXPECT_EQ(Kid(0, 1), 10);
        EXPECT_EQ(Kid(0, 2), 10);
        EXPECT_EQ(Kid(0, 3), 20);
        EXPECT_EQ(Kid(1, 0), 10);
        EXPECT_EQ(Kid(0, 117), 10);
    }
    // With the platform's generator every bred byte is one of the parents' values.
    e = NewEngine();
    e->SetParFilter(1, true);
    e->Breed(GeneratorFunctionCode::Mix, 0, 0, 1, 5);
    // Seeing both values on the Mix byte rules out an engine that takes the same parent each time.
    bool sawA = false, sawB = false;
    for (int i = 0; i < 128; ++i)
        for (int64_t b : e->EntryParameter()) {
            const uint8_t v = Kid(i, int(b));
            const auto lim = shipped->Limits(b);
            // A parent value above a small range is clamped to it.
            const auto clamp = [&lim](int64_t x) { return std::max(std::min(x, lim.Max), lim.Min); };
            // On a name character the lower limit is 32, so 10 and 20 both end as 32; on the Mix
            // byte they stay as they are.
            const bool ok = v == clamp(10) || v == clamp(20);
            ASSERT_TRUE(ok) << "child " << i << " byte " << b << " = " << int(v);
            sawA |= b == MixByte && v == 10;
            sawB |= b == MixByte && v == 20;
        }
    EXPECT_TRUE(sawA && sawB);
}

TEST_F(Breed, RandomDrawsWithinEachParametersRange)
{
    TestSession().SetSlot(0, 0, program(0));
    TestSession().SetSlot(1, 5, program(0));
    e->Breed(GeneratorFunctionCode::Random, 0, 0, 1, 5);
    // Random draws for the 16 name characters as well, hence 185 draws a child.
    ASSERT_EQ(rnd.log->draws.size(), size_t(128 * 185));
    EXPECT_EQ(rnd.log->draws[0], std::make_pair(int64_t(0), int64_t(120)));   // Osc 1 Freq
    // Draws come in entry order: index 100 is entry 100, which sits on byte 101.
    EXPECT_EQ(rnd.log->draws[100], std::make_pair(int64_t(30), int64_t(250))); // BPM Tempo
    EXPECT_EQ(rnd.log->draws[169], std::make_pair(int64_t(32), int64_t(127))); // Name Char 1
    // No answers are scripted here, and the bytes end at the low end of their ranges.
    EXPECT_EQ(Kid(0, 101), 30);
    EXPECT_EQ(Kid(0, 184), 32);

    e = NewEngine(); // the platform's generator
    e->Breed(GeneratorFunctionCode::Random, 0, 0, 1, 5);
    for (int i = 0; i < 128; ++i)
        for (int64_t b : e->EntryParameter()) {
            const auto lim = shipped->Limits(b);
            ASSERT_GE(Kid(i, int(b)), lim.Min);
            ASSERT_LE(Kid(i, int(b)), lim.Max);
        }
}

// Included entries are clamped even when the code is unknown and parent one is copied. This
// differs from excluded entries, whose bytes are copied as they are.
TEST_F(Breed, OutOfRangeParentValuesAreClampedAndUnknownCodesCopyParentOne)
{
    Parents(0, 0, 0);
    (*slot(0, 0)->Data())[184] = 10;  // name character below 32
    (*slot(0, 0)->Data())[101] = 255; // tempo above 250
    e->Breed(GeneratorFunctionCode::Morph, 0, 0, 1, 5);
    EXPECT_EQ(Kid(0, 184), 32);
    EXPECT_EQ(Kid(0, 101), 250);
    e->Breed(7, 0, 0, 1, 5);
    EXPECT_EQ(Kid(64, 184), 32);
    EXPECT_EQ(Kid(64, 101), 250);
    EXPECT_EQ(Kid(64, 16), 0);
}

TEST_F(Breed, MissingParentLeavesTheLastChildrenAndOldChildrenKeepTheirBytes)
{
    Parents(0, 100, MixByte);
    e->Breed(GeneratorFunctionCode::Morph, 0, 0, 1, 5);
    const auto old = TestSession().Generated().BredChildren[64];
    Parents(100, 0, MixByte);
    e->Breed(GeneratorFunctionCode::Morph, 0, 0, 1, 5);
    // Child 64 of the first run was 50 and the second run makes it 49, so a reused program object
    // would show here.
    EXPECT_EQ((*old->Data())[MixByte], 50);
    EXPECT_NE(TestSession().Generated().BredChildren[64], old);
    const auto kids = TestSession().Generated().BredChildren;
    TestSession().SetSlot(2, 0, std::make_shared<Program>()); // no data
    e->Breed(GeneratorFunctionCode::Mix, 2, 0, 1, 5);
    e->Breed(GeneratorFunctionCode::Mix, 9, 0, 1, 5);
    // The lists hold shared pointers, so equality means the very same children are still in place,
    // not new ones with equal bytes.
    EXPECT_EQ(TestSession().Generated().BredChildren, kids);
}

// The step is i / 100.0 times the difference, in doubles. For 29 the product is just under 29 and
// truncates to 28; downward, 55 lands just past 55, and 100 less that truncates to 44.
TEST_F(Morph, StepsAreTruncatedAfterTheDoubleProduct)
{
    at(MixByte, 0, 100);
    e->MorphFunction();
    for (int i = 0; i <= 100; ++i) {
        const int expect = i == 29 ? 28 : i == 57 ? 56 : i == 58 ? 57 : i;
        EXPECT_EQ(step(i, MixByte), expect) << "step " << i;
    }
    at(MixByte, 100, 0);
    e->MorphFunction();
    for (int i = 0; i <= 100; ++i) {
        const int expect = i == 55 ? 44 : i == 56 ? 43 : 100 - i;
        EXPECT_EQ(step(i, MixByte), expect) << "step " << i;
    }
    // The list has 128 places, but a morph fills 0 to 100 and leaves the rest empty.
    for (int i = 101; i < 128; ++i)
        EXPECT_FALSE(TestSession().Generated().Morphers[size_t(i)]);
}

TEST_F(Morph, LastStepKeepsCategoryAndExcludedEntriesOfA)
{
    at(117, 5, 9);      // category: no entry names it
    at(0, 10, 20);      // entry 0, excluded below
    at(1, 10, 20);      // entry 1, included
    at(184, 10, 70);    // name character: A's is clamped even at step 0
    e->SetParFilter(0, true);
    e->MorphFunction();
    EXPECT_EQ(step(100, 117), 5);
    EXPECT_EQ(step(100, 0), 10);
    EXPECT_EQ(step(100, 1), 20);
    EXPECT_EQ(step(0, 184), 32);
    EXPECT_EQ(step(100, 184), 70);
}

TEST_F(Morph, WithoutLayerSwitchEveryStepIsAnUnclampedCopyOfA)
{
    auto fresh = NewEngine();
    // Switch 1 alone does not start a morph. The threes also lie below the limits of the tempo and
    // the name characters, so clamping would show.
    fresh->SetLayerFilter(1, true);
    fresh->SetMorphPrograms(*program(3), *program(90));
    fresh->MorphFunction();
    for (int i = 0; i <= 100; ++i)
        ASSERT_EQ(*TestSession().Generated().Morphers[size_t(i)]->Data(), Bytes(256, 3)) << i;
}

TEST_F(Morph, MissingProgramLeavesTheLastStepsAndOldStepsKeepTheirBytes)
{
    at(MixByte, 0, 100);
    e->MorphFunction();
    const auto old = TestSession().Generated().Morphers[50];
    // Both ends are 100 now, so step 50 becomes 100 while the step held in old must stay 50.
    at(MixByte, 100, 100);
    e->MorphFunction();
    EXPECT_EQ((*old->Data())[MixByte], 50);
    EXPECT_EQ(step(50, MixByte), 100);
    const auto steps = TestSession().Generated().Morphers;
    e->SetMorphPrograms(*a, Program());
    e->MorphFunction();
    Program shortB;
    // One byte short of a full 256-byte program, which counts as missing just like a program
    // without data.
    shortB.SetData(Bytes(255, 100));
    e->SetMorphPrograms(*a, shortB);
    e->MorphFunction();
    EXPECT_EQ(TestSession().Generated().Morphers, steps);
    // The engine keeps its own copies: a later change to the programs handed leaves them alone.
    at(MixByte, 0, 100);
    (*a->Data())[MixByte] = 77;
    e->MorphFunction();
    EXPECT_EQ(step(0, MixByte), 0);
    EXPECT_EQ((*e->MorphA()->Data())[MixByte], 0);
}
