#include "app/EngineLinks.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "base/ModuleState.h"
#include "midi/PlayState.h"
#include "midi/InstrumentLink.h"
#include "midi/ProgramSend.h"
#include "model/QuitAndSave.h"
#include "model/MidiLinks.h"

namespace EngineLinks {

namespace {
// The program model's reach into the MIDI layer: the layer's settings and its program sends.
class ShippedMidiLayerLink final : public MidiLayerLink {
public:
    MidiLinks::MidiSettings GetMidiSettings() override
    {
        MidiLinks::MidiSettings m;
        static_cast<MidiLinks::MidiPorts&>(m) = App::Instance().Link().Ports();
        m.MIDI_CH = App::Instance().Session().Channel();
        m.MIDIVolume = PlayState::Of(App::Instance().Session()).MIDIVolume;
        return m;
    }
    void SetMidiSettings(const MidiLinks::MidiSettings& m) override
    {
        App::Instance().Link().Ports() = m;
        App::Instance().Session().SetChannel(m.MIDI_CH);
        PlayState::Of(App::Instance().Session()).MIDIVolume = m.MIDIVolume;
    }
    void SendEditProgram(const Program& p) override { ProgramSend::Send_Edit_Program(App::Instance().Session(), p, true); }
    void SendWriteProgram(const Program& p, int bank, int program) override
    {
        ProgramSend::Send_Write_Program(App::Instance().Session(), p, bank, program);
    }
};
}

void Connect()
{
    static ShippedMidiLayerLink link;
    MidiLinks::Install(&link);
    QuitAndSave::QuitAppHook = [] { return App::Instance().QuitApp(); };
}

static const ModuleState::Registrar reg("EngineLinks", Connect);
}
