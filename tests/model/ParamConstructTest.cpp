/*
 * Checks the controls that ParameterTable::BuildControls makes from a model's table, and the value
 * maxima it leaves in the run state. Each Construct test calls Build with a model byte and then
 * reads the controls and maxima back through TestSession. The x4 is compared row by row with its
 * table, the other models at the places where they differ. Further tests cover the value texts of
 * built controls and the note labels of the step editor.
 */
#include "model/ParameterTable.h"
#include "models/RerezA4Model.h"
#include "support/TestSession.h"
#include "support/FreshSession.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "edit/ParameterPaths.h"

#include <gtest/gtest.h>
#include "support/TestModels.h"


namespace {

// Builds the table for a model byte on a fresh session made with that model.
class Construct : public ::testing::Test {
protected:
    // The order matters: the fresh session comes first, because the calls after it work on the run
    // state, controls and instrument that TestSession then returns.
    void Build(int model)
    {
        FreshSession(TestModels::Of(model));
        // Cleared so that a maximum still at 0 afterwards shows a row that stored none.
        TestSession().Run().ValueMaxima.fill(0);
        StartValues::LoadLabels(TestSession().Run());
        ParameterTable::BuildControls(TestSession().Controls(), TestSession().Instrument(), TestSession().Run());
    }
};

// Whether the control has a place on the panel (only those are drawn).
bool Placed(int i) { return TestSession().Controls()[i]->Definitions() > 0; }

}

TEST_F(Construct, X4DescriptorsAndTheirRows)
{
    Build(0x29);
    // ASSERT rather than EXPECT, since the lines below dereference these controls and an empty
    // slot would crash the test.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(TestSession().Controls()[i]) << i;
    // The slot after the last parameter can be read but holds no control.
    EXPECT_FALSE(TestSession().Controls()[200]);

    const ParameterControl& d0 = *TestSession().Controls()[0];
    EXPECT_EQ(d0.Caption(), "Osc 1 Freq");
    EXPECT_EQ(d0.ControlType(), 3);
    EXPECT_EQ(d0.Min(), 0);
    EXPECT_EQ(d0.Max(), 120);
    EXPECT_FLOAT_EQ(d0.UnscaledLeft(), 20.0f);
    // The control takes the row's StandingTop and not its Top, which is 42 for this row.
    EXPECT_FLOAT_EQ(d0.UnscaledTop(), 26.0f);
    EXPECT_FLOAT_EQ(d0.UnscaledWidth(), 65.0f);
    EXPECT_FLOAT_EQ(d0.UnscaledHeight(), 64.0f);
    EXPECT_EQ(d0.CaptionKind(), 0);
    EXPECT_EQ(d0.Group(), 0);
    EXPECT_EQ(d0.Nrpn(), 0);
    EXPECT_EQ(d0.Index(), 0);
    EXPECT_TRUE(Placed(0));

    // Pairs whose NRPN number differs from the row index, such as row 6 with number 5; a build
    // that simply used the index would fail here.
    struct Nrpn {
        int index, nrpn;
    };
    // The first element spells out its type so that the type of the whole braced list can be
    // deduced.
    for (Nrpn c : {Nrpn{5, 114}, {6, 5}, {11, 115}, {15, 93}, {18, 116}, {19, 110}, {40, 28}, {70, 98},
                   {95, 99}, {101, 91}, {104, 100}, {105, 94}, {106, 101}, {107, 77}})
        EXPECT_EQ(TestSession().Controls()[c.index]->Nrpn(), c.nrpn) << c.index;

    EXPECT_EQ(TestSession().Controls()[15]->Caption(), "Pitch Bend Range");
    EXPECT_EQ(TestSession().Controls()[15]->ControlType(), 0);
    EXPECT_EQ(TestSession().Controls()[15]->Group(), 23);
    EXPECT_EQ(TestSession().Controls()[15]->Max(), 12);
    EXPECT_EQ(TestSession().Controls()[15]->CaptionKind(), 93);
    EXPECT_EQ(TestSession().Controls()[40]->ControlType(), -1);
    EXPECT_EQ(TestSession().Controls()[41]->CaptionKind(), 29);
    EXPECT_FLOAT_EQ(TestSession().Controls()[107]->UnscaledTop(), -2016.0f);
    EXPECT_EQ(TestSession().Controls()[70]->Caption(), "Repeat Mode ");

    // Every row of the table reaches its control unchanged.
    const auto& table = TestModels::Rows(RerezA4Model());
    // The names differ between the two sides: Param in the row becomes CaptionKind in the control,
    // and CntType becomes ControlType. The positions are cast because the control keeps them as
    // floats and the row as integers.
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const ParameterTable::ParamRow& r = table[i];
        const ParameterControl& d = *TestSession().Controls()[i];
        EXPECT_EQ(d.Caption(), r.Caption);
        EXPECT_EQ(d.Min(), r.Min);
        EXPECT_EQ(d.Max(), r.Max);
        EXPECT_EQ(d.Group(), r.Group);
        EXPECT_EQ(d.Nrpn(), r.Nrpn);
        EXPECT_EQ(d.CaptionKind(), r.Param);
        EXPECT_EQ(d.ControlType(), r.CntType);
        EXPECT_EQ(int(d.UnscaledLeft()), r.Left);
        EXPECT_EQ(int(d.UnscaledTop()), r.StandingTop());
    }
}

TEST_F(Construct, ValueRowsAndPlaceholders)
{
    Build(0x29);
    EXPECT_EQ(TestSession().Controls()[120]->Caption(), "Seq 1 Step 1");
    EXPECT_EQ(TestSession().Controls()[120]->Max(), 127);
    EXPECT_EQ(TestSession().Controls()[120]->Group(), 16);
    // A value row starts at -1, outside its range of 0 to 127, so it cannot be mistaken for a step
    // that was set to 0.
    EXPECT_EQ(TestSession().Controls()[120]->CurrentValue(), -1);
    EXPECT_EQ(TestSession().Controls()[120]->ControlType(), 0);
    EXPECT_FALSE(Placed(120));
    EXPECT_FALSE(Placed(121));
    // Row 136 is the first step of sequence 2 and stops at 126, one below the steps of sequence 1.
    EXPECT_EQ(TestSession().Controls()[136]->Max(), 126);
    EXPECT_EQ(TestSession().Controls()[183]->Caption(), "Seq 4 Step 16");
    EXPECT_EQ(TestSession().Controls()[183]->Group(), 19);
    EXPECT_EQ(TestSession().Controls()[184]->Caption(), "Name Character 1");
    EXPECT_EQ(TestSession().Controls()[184]->Min(), 32);
    EXPECT_EQ(TestSession().Controls()[184]->Max(), 127);
    EXPECT_EQ(TestSession().Controls()[184]->Group(), 100);
    EXPECT_EQ(TestSession().Controls()[199]->Caption(), "Name Character 16");
    // Indexes without a row of their own still get a control, so code that walks all 200 finds no
    // empty slot; such a control has no caption, range or place.
    for (int i : {99, 100, 111, 117, 119}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TestSession().Controls()[i]->Caption(), "");
        EXPECT_EQ(TestSession().Controls()[i]->Max(), 0);
        EXPECT_EQ(TestSession().Controls()[i]->Nrpn(), 0);
        EXPECT_EQ(TestSession().Controls()[i]->Group(), 0);
        EXPECT_FALSE(Placed(i));
    }
    EXPECT_EQ(ParameterTable::GrpName[21], "UNISON");
    EXPECT_EQ(ParameterTable::GrpName[24], "");
}

TEST_F(Construct, MaximaOfTheSoundRowsAndTheSteps)
{
    Build(0x29);
    auto& m = TestSession().Run().ValueMaxima;
    EXPECT_EQ(m[25], 254);
    EXPECT_EQ(m[101], 250);
    EXPECT_EQ(m[105], 4);
    EXPECT_EQ(m[99], 0);
    EXPECT_EQ(m[0], 120);
    EXPECT_EQ(m[120], 127);
    EXPECT_EQ(m[135], 127);
    EXPECT_EQ(m[136], 126);
    EXPECT_EQ(m[183], 126);
    // The name rows have a Max of 127 in their controls but store nothing in the run state, so the
    // cleared 0 remains.
    EXPECT_EQ(m[184], 0);
    EXPECT_EQ(m[111], 0);
}

TEST_F(Construct, KeyboardTakesItsHigherMaxima)
{
    Build(0x27);
    // On the x4 these four rows end at 20. The higher limit must reach both the control and the
    // run state, or the two would disagree about which values are allowed.
    for (int i : {71, 74, 77, 80}) {
        EXPECT_EQ(TestSession().Controls()[i]->Max(), 22) << i;
        EXPECT_EQ(TestSession().Run().ValueMaxima[i], 22) << i;
    }
    EXPECT_EQ(TestSession().Controls()[98]->Max(), 2);
    EXPECT_EQ(TestSession().Controls()[105]->Max(), 5);
    EXPECT_EQ(TestSession().Controls()[0]->Caption(), "Osc 1 Freq");
}

TEST_F(Construct, OtherModelBytesLeaveTheSoundRowsAsNew)
{
    // With a byte that has no sound rows the controls are still created, but empty. The sequencer
    // steps are there all the same, as they do not depend on the model.
    Build(0x11);
    EXPECT_EQ(TestSession().Controls()[0]->Caption(), "");
    EXPECT_EQ(TestSession().Controls()[0]->Max(), 0);
    EXPECT_EQ(TestSession().Controls()[120]->Caption(), "Seq 1 Step 1");
}

TEST_F(Construct, KnobsShowTheValueCaptions)
{
    // The value captions of the session.
    Build(0x29);
    // Row 2 has caption kind 2, where 4 is the first pulse width, and row 101 has the tempo kind
    // 91. The last argument, false, keeps the change from being sent.
    TestSession().Controls()[2]->SetValue(TestSession(), 4, false);
    EXPECT_EQ(TestSession().Controls()[2]->ValueText(), "PW 00");
    TestSession().Controls()[101]->SetValue(TestSession(), 120, false);
    EXPECT_EQ(TestSession().Controls()[101]->ValueText(), "120 bpm");
}

TEST(Labels, StepEditorNoteLabelsAreFilled)
{
    // No controls are needed: LoadLabels alone fills the list. It has 24 entries to an octave, so
    // index 24 is C1 and 127 = 5 * 24 + 7 is D#+5.
    StartValues::LoadLabels(TestSession().Run());
    EXPECT_EQ(StartValues::KeyListSeq[0], "C0");
    EXPECT_EQ(StartValues::KeyListSeq[1], "C+0");
    EXPECT_EQ(StartValues::KeyListSeq[24], "C1");
    EXPECT_EQ(StartValues::KeyListSeq[127], "D#+5");
    for (const std::string& s : StartValues::KeyListSeq)
        EXPECT_FALSE(s.empty());
}
