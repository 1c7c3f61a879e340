// A simulated Rerez a4 on JACK MIDI. It opens the ports "Sim a4 out" (what the instrument
// sends) and "Sim a4 in" (what it receives) under the client name given by --name
// (default "Sim a4"), prints "ready" once both exist, and runs until SIGTERM or SIGINT.
#include "support/SimInstrument.h"
#include <rtmidi/RtMidi.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {
std::atomic<bool> stopRequested{false};
void onSignal(int) { stopRequested = true; }

// Messages from JACK's thread, handled on the main thread in arrival order.
std::mutex mutex;
std::condition_variable wake;
std::deque<Bytes> inbox;

void onInput(double, std::vector<unsigned char>* message, void*)
{
    if (!message || message->empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        inbox.emplace_back(message->begin(), message->end());
    }
    wake.notify_one();
}
}

int main(int argc, char** argv)
{
    std::string client = "Sim a4";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--name") == 0)
            client = argv[i + 1];

    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    try {
        RtMidiOut out(RtMidi::UNIX_JACK, client);
        RtMidiIn in(RtMidi::UNIX_JACK, client, 4096);
        in.ignoreTypes(false, true, true); // SysEx wanted; clock and active sensing not
        in.setCallback(&onInput);
        out.openVirtualPort(client + " out");
        in.openVirtualPort(client + " in");

        SimInstrument sim;
        sim.Output = [&out](const Bytes& m) {
            std::vector<unsigned char> bytes(m.begin(), m.end());
            out.sendMessage(&bytes);
        };
        std::cout << "ready" << std::endl;

        while (!stopRequested) {
            std::deque<Bytes> batch;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait_for(lock, std::chrono::milliseconds(100), [] { return !inbox.empty(); });
                batch.swap(inbox);
            }
            for (const Bytes& m : batch)
                sim.Receive(m);
        }
        in.closePort();
        out.closePort();
    } catch (const RtMidiError& e) {
        std::cerr << "siminstrument: " << e.getMessage() << std::endl;
        return 1;
    }
    return 0;
}
