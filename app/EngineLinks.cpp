/*
 * Connects the program model to the MIDI layer through one installed link object. The link asks
 * App for the connection and session on each call, so it keeps working after NewSession replaces
 * them. EngineLinks owns the link, and the App must outlive it.
 */
#include "app/EngineLinks.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "midi/PlayState.h"
#include "midi/InstrumentLink.h"
#include "midi/ProgramSend.h"
#include "model/MidiLinks.h"

namespace {
// The program model's reach into the MIDI layer: the layer's settings and its program sends,
// on the application's current connection and session.
class ShippedMidiLayerLink final : public MidiLayerLink {
public:
    explicit ShippedMidiLayerLink(App& app) : app_(app) {}
    MidiLinks::MidiSettings GetMidiSettings() override
    {
        MidiLinks::MidiSettings m;
        // The cast assigns just the MidiPorts part of m; channel and volume are kept with the
        // session and filled in separately.
        static_cast<MidiLinks::MidiPorts&>(m) = app_.Link().Ports();
        m.MIDI_CH = app_.Session().Channel();
        m.MIDIVolume = PlayState::Of(app_.Session()).MIDIVolume;
        return m;
    }
    void SetMidiSettings(const MidiLinks::MidiSettings& m) override
    {
        app_.Link().Ports() = m;
        app_.Session().SetChannel(m.MIDI_CH);
        PlayState::Of(app_.Session()).MIDIVolume = m.MIDIVolume;
    }
    void SendEditProgram(const Program& p) override { ProgramSend::Send_Edit_Program(app_.Session(), p, true); }
    void SendWriteProgram(const Program& p, int bank, int program) override
    {
        ProgramSend::Send_Write_Program(app_.Session(), p, bank, program);
    }

private:
    App& app_;
};
}

EngineLinks::EngineLinks(App& app) : app_(app), link_(std::make_unique<ShippedMidiLayerLink>(app)) { Connect(); }

EngineLinks::~EngineLinks()
{
    // Uninstalls only its own link, so one installed later by another owner stays in place.
    if (MidiLinks::Installed() == link_.get())
        MidiLinks::Install(nullptr);
}

void EngineLinks::Connect()
{
    MidiLinks::Install(link_.get());
}
