/*
 * Silences the ALSA and JACK libraries, and tests for the sequencer by opening it and closing it
 * again.
 */
#include "platform/MidiSystemProbe.h"
#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <mutex>

namespace platform::MidiSystemProbe {

namespace {
void JackMessage(const char*) {}
void AlsaMessage(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void QuietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(&AlsaMessage);
        jack_set_error_function(&JackMessage);
        jack_set_info_function(&JackMessage);
    });
}

bool AlsaSequencerAvailable()
{
    QuietLibraries();
    snd_seq_t* seq = nullptr;
    // Nonblocking mode; a failed open leaves no handle to close, so only the success path closes
    // one.
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(seq);
    return true;
}

} // namespace platform::MidiSystemProbe
