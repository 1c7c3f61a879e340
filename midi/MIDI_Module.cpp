#include "midi/MIDI_Module.h"
#include "midi/MIDI_IO_Core.h"
#include "model/ZOR_MIDI_Module.h"

namespace MIDI_Module {

int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
std::string MIDI_IN_STRING;
std::string MIDI_OUT_STRING;
std::string MIDI_KBD_STRING;
std::array<std::string, PortNameBound + 1> MIDIPORT_IN_NAME;
std::array<std::string, PortNameBound + 1> MIDIPORT_OUT_NAME;
int MIDIPORT_IN_COUNT = 0;
int MIDIPORT_OUT_COUNT = 0;

bool ClockOn = false;
bool RealTmCnt = false;
bool VsysexOn = false;
bool CCMapActive = false;

int Win_MIDI_IO = 0;
int Receive_TYPE = 0;
bool MIDI_DIS = false;
Bytes SYSEXSTR;

std::unique_ptr<ColClass> PRMC;
int PAR_MSB = 0, PAR_LSB = 0, VAL_MSB = 0, VAL_LSB = 0;
int PAR_ON = 0;
MemoryBlock sMIDIMes;

std::function<void(const std::string&)> StatusTextHook;
std::function<void()> ShowSetupHook;
std::function<void()> SetOffLineHook;
std::function<void(int)> PianoNoteOnHook;
std::function<void(int)> PianoNoteOffHook;
std::function<void(int)> SeqEditChangeByKeyHook;
std::function<void(const Bytes&)> SysexMessageHook;

void CreateQueue()
{
    if (!PRMC)
        PRMC = std::make_unique<ColClass>();
}

void Show_MIDI_Setup()
{
    if (ShowSetupHook)
        ShowSetupHook();
}

void Seq_Start_Stop(int) {}

} // namespace MIDI_Module
