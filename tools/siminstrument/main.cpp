// A simulated Rerez a4 on JACK MIDI. It opens the ports "Sim a4 out" (what the instrument
// sends) and "Sim a4 in" (what it receives) under the client name given by --name
// (default "Sim a4"), prints "ready" once both exist, and runs until SIGTERM or SIGINT.
// With --report it also prints every message it receives ("in F0 01 ..."), every change of
// its edit buffer ("edit <index> <value>"), and takes commands on stdin, one a line:
// "nrpn <number> <value>" sends an NRPN parameter change on channel 1, "set <index> <value>"
// changes its edit buffer silently, "name <text>" sets the edit buffer's program name.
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
#include <sstream>
#include <string>
#include <thread>

namespace {
std::atomic<bool> stopRequested{false};
void onSignal(int) { stopRequested = true; }

// Messages from JACK's thread, handled on the main thread in arrival order.
std::mutex mutex;
std::condition_variable wake;
std::deque<Bytes> inbox;

std::deque<std::string> commands;

void readCommands()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            commands.push_back(line);
        }
        wake.notify_one();
    }
}

std::string hex(const Bytes& m)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : m) {
        s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

void runCommand(SimInstrument& sim, const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "nrpn") {
        int number = -1, value = -1;
        in >> number >> value;
        if (number < 0 || number > 16383 || value < 0 || value > 16383)
            return;
        for (const Bytes& m : {Bytes{0xB0, 99, uint8_t(number >> 7)}, Bytes{0xB0, 98, uint8_t(number & 127)},
                               Bytes{0xB0, 6, uint8_t(value >> 7)}, Bytes{0xB0, 38, uint8_t(value & 127)}})
            if (sim.Output)
                sim.Output(m);
    } else if (verb == "set") {
        int index = -1, value = -1;
        in >> index >> value;
        if (index >= 0 && size_t(index) < sim.EditBuffer.size() && value >= 0 && value < 256)
            sim.EditBuffer[size_t(index)] = uint8_t(value);
    } else if (verb == "name") {
        std::string text;
        std::getline(in >> std::ws, text);
        // The name takes the last 16 bytes of the program's first 200, blank-padded.
        for (size_t i = 0; i < 16 && 184 + i < sim.EditBuffer.size(); ++i)
            sim.EditBuffer[184 + i] = uint8_t(i < text.size() ? text[i] : ' ');
    }
    std::cout << "done " << verb << std::endl;
}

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
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            client = argv[i + 1];
        else if (std::strcmp(argv[i], "--report") == 0)
            report = true;
    }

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
        if (report)
            std::thread(readCommands).detach();

        while (!stopRequested) {
            std::deque<Bytes> batch;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait_for(lock, std::chrono::milliseconds(100), [] { return !inbox.empty(); });
                batch.swap(inbox);
            }
            std::deque<std::string> orders;
            {
                std::lock_guard<std::mutex> lock(mutex);
                orders.swap(commands);
            }
            for (const std::string& line : orders)
                runCommand(sim, line);
            for (const Bytes& m : batch) {
                const Bytes before = sim.EditBuffer;
                sim.Receive(m);
                if (!report)
                    continue;
                std::cout << "in" << hex(m) << "\n";
                for (size_t i = 0; i < sim.EditBuffer.size() && i < before.size(); ++i)
                    if (sim.EditBuffer[i] != before[i])
                        std::cout << "edit " << i << ' ' << int(sim.EditBuffer[i]) << "\n";
                std::cout.flush();
            }
        }
        in.closePort();
        out.closePort();
    } catch (const RtMidiError& e) {
        std::cerr << "siminstrument: " << e.getMessage() << std::endl;
        return 1;
    }
    return 0;
}
