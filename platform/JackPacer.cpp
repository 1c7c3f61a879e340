/*
 * Spaces out MIDI sends with a token bucket counted in bytes of port buffer. The constructor
 * derives the budget from the timing it is given and starts with a full bucket; Send cuts a long
 * message and passes each piece through Admit, which earns room back by elapsed time and sleeps
 * when it runs short. The bucket state has no lock, so one pacer serves one sending thread at a
 * time.
 */
#include "platform/JackPacer.h"
#include <jack/jack.h>
#include <jack/midiport.h>
#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {
// A JACK event record (time, size, offset) rounded up, as the server lays it out.
constexpr size_t EventRecord = 16;
}

std::optional<JackPacer::Timing> JackPacer::ServerTiming()
{
    Timing t;
    jack_status_t status{};
    jack_client_t* c = jack_client_open("pacer", jack_options_t(JackNoStartServer | JackUseExactName), &status);
    if (!c) // another pacer may hold the exact name; any name will do
        c = jack_client_open("pacer", JackNoStartServer, &status);
    if (!c)
        return std::nullopt;
    const jack_nframes_t frames = jack_get_buffer_size(c);
    const jack_nframes_t rate = jack_get_sample_rate(c);
    const size_t bytes = jack_port_type_get_buffer_size(c, JACK_DEFAULT_MIDI_TYPE);
    jack_client_close(c);
    if (frames > 0 && rate > 0)
        t.PeriodSeconds = double(frames) / double(rate);
    if (bytes > 4 * EventRecord)
        t.BufferBytes = bytes;
    return t;
}

JackPacer::JackPacer(Timing timing, Clock now, Sleep sleep)
    : timing_(timing), now_(std::move(now)), sleep_(std::move(sleep))
{
    if (!now_)
        now_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    if (!sleep_)
        sleep_ = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
    if (!(timing_.PeriodSeconds > 0))
        timing_.PeriodSeconds = Timing{}.PeriodSeconds;
    // The default 32768-byte buffer gives 8192 a period; the floor of 64 keeps LongestPiece() at
    // 48 or more, so the loop in Send advances even for a tiny buffer.
    budget_ = std::max<size_t>(timing_.BufferBytes / 4, 4 * EventRecord);
    tokens_ = double(budget_);
    last_ = now_();
}

size_t JackPacer::Cost(size_t messageBytes) { return messageBytes + EventRecord; }

size_t JackPacer::LongestPiece() const { return budget_ - EventRecord; }

void JackPacer::Admit(size_t messageBytes)
{
    // Capped at the budget, so one call asks for at most one period of sleep.
    const double cost = double(std::min(Cost(messageBytes), budget_));
    const double perSecond = double(budget_) / timing_.PeriodSeconds;
    const double t = now_();
    tokens_ = std::min(double(budget_), tokens_ + std::max(0.0, t - last_) * perSecond);
    // last_ can lie ahead of the clock when a sleep ended early; keeping the later value earns no
    // time twice.
    last_ = std::max(last_, t);
    tokens_ -= cost;
    if (tokens_ < 0) {
        // Wait until the room is earned; a longer sleep than asked counts next time.
        const double wait = -tokens_ / perSecond;
        // With an empty bucket, a 4080-byte message costs 4096 of 8192 and waits half a period.
        sleep_(wait);
        tokens_ = 0;
        last_ += wait;
    }
}

void JackPacer::Send(const Bytes& message, const std::function<void(const Bytes&)>& send)
{
    const size_t piece = LongestPiece();
    if (message.size() <= piece) {
        Admit(message.size());
        send(message);
        return;
    }
    // A 20000-byte message with 8176-byte pieces goes out as 8176, 8176 and 3648.
    for (size_t start = 0; start < message.size(); start += piece) {
        const size_t end = std::min(message.size(), start + piece);
        Admit(end - start);
        send(Bytes(message.begin() + long(start), message.begin() + long(end)));
    }
}

} // namespace platform
