#pragma once
#include "model/MidiLayerLink.h"
#include "model/StartValues.h"
#include "app/view/PianoWiring.h"
#include "support/TestSession.h"
#include "support/ModuleState.h"
#include "midi/MidiSetup.h"
#include "midi/PlayState.h"
#include "midi/view/KeyStateFilter.h"
#include "support/MidiTestSupport.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The piano's playing state at its start values, the shipped wiring of the piano, and the
// MIDI output open on the loopback so every byte sent can be read back.
class PianoRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestLink().Ports().OutPortName = "Peer In";
        TestLink().Ports().InPortName = "Peer Out";
        rig.Start();
        ASSERT_EQ(TestLink().Ports().OutPortNumber, 0);
        TestSession().MidiLayer().SetNoteVelocity(PlayState::StartVolume);
        TestSession().Playing().Octave = PlayState::StartOctave;
        keyFilter = PianoWiring::WirePiano(TestSession().Keys());
    }
    void TearDown() override
    {
        keyFilter.reset();
        ModuleState::ResetAll();
    }

    // Messages the instrument received since the last call.
    std::vector<Bytes> Take()
    {
        std::vector<Bytes> got = rig.Received();
        rig.timeline->clear();
        return got;
    }

    miditest::LoopbackRig rig;
    std::unique_ptr<KeyStateFilter> keyFilter;
};
