// A simulated Rerez a4 on JACK MIDI. It opens the ports "<name> out" (what the instrument
// sends, client <name>) and "<name> in" (what it receives, client "<name> In"), <name> given
// by --name (default "Sim a4"), prints "ready" once both exist, and runs until SIGTERM or
// SIGINT. With --report it also prints every message it receives ("in F0 01 ..."), every
// change of its edit buffer ("edit <index> <value>") and of its global values
// ("global <index> <value>"), and takes commands on stdin, one a line
// (each answered by "done <command>" once its messages are sent):
//   nrpn <number> <value>      turns a knob: the edit buffer (or global value) takes the value
//                              and the NRPN goes out on channel 1
//   flood <count> <first>      count knob turns as nrpn: turn i sets number first + i / 256
//                              to i % 256
//   set <index> <value>        changes its edit buffer silently
//   global <index> <value>     changes one of its global values silently
//   name <text>                sets the edit buffer's program name
//   store <bank> <program>     writes the edit buffer into its memory
//   dump <bank> <program>      sends that stored program as a program dump
//   silent <0|1>               1: answers nothing from now on (a disconnected instrument)
//   slot <bank> <program>      prints "slot <bank> <program>" and the stored 256 bytes in hex
#include "platform/RtMidiDevice.h"
#include "support/SimInstrument.h"
#include <array>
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
std::atomic<bool> silent{false};
void OnSignal(int) { stopRequested = true; }

// Messages from JACK's thread, handled on the main thread in arrival order.
std::mutex mutex;
std::condition_variable wake;
std::deque<Bytes> inbox;

std::deque<std::string> commands;

void ReadCommands()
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

std::string Hex(const Bytes& m)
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

void ReportChanges(const SimInstrument& sim, const Bytes& before, const std::array<int, SimInstrument::GlobalCount>& globalsBefore)
{
    for (size_t i = 0; i < sim.EditBuffer.size() && i < before.size(); ++i)
        if (sim.EditBuffer[i] != before[i])
            std::cout << "edit " << i << ' ' << int(sim.EditBuffer[i]) << "\n";
    for (size_t i = 0; i < sim.Globals.size(); ++i)
        if (sim.Globals[i] != globalsBefore[i])
            std::cout << "global " << i << ' ' << sim.Globals[i] << "\n";
}

void RunCommand(SimInstrument& sim, const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // As a knob turned on the instrument: its own value changes too.
    auto nrpn = [&sim](int number, int value) { sim.SendNrpn(number, value); };
    auto slotOk = [](int bank, int program) {
        return bank >= 0 && bank < SimInstrument::Banks && program >= 0 && program < SimInstrument::Programs;
    };
    if (verb == "nrpn") {
        int number = -1, value = -1;
        in >> number >> value;
        if (number >= 0 && number <= 16383 && value >= 0 && value <= 16383)
            nrpn(number, value);
    } else if (verb == "flood") {
        int count = -1, first = -1;
        in >> count >> first;
        if (count >= 0 && first >= 0 && first + count / 256 <= 16383)
            for (int i = 0; i < count; ++i)
                nrpn(first + i / 256, i % 256);
    } else if (verb == "store" || verb == "dump") {
        int bank = -1, program = -1;
        in >> bank >> program;
        if (!slotOk(bank, program))
            return;
        if (verb == "store")
            sim.Memory[size_t(bank)][size_t(program)] = sim.EditBuffer;
        else if (sim.Output)
            sim.Output(sim.ProgramDump(bank, program));
    } else if (verb == "silent") {
        int on = 0;
        in >> on;
        silent = on != 0;
    } else if (verb == "slot") {
        int bank = -1, program = -1;
        in >> bank >> program;
        if (!slotOk(bank, program))
            return;
        std::cout << "slot " << bank << ' ' << program << Hex(sim.Memory[size_t(bank)][size_t(program)]) << std::endl;
    } else if (verb == "set") {
        int index = -1, value = -1;
        in >> index >> value;
        if (index >= 0 && size_t(index) < sim.EditBuffer.size() && value >= 0 && value < 256)
            sim.EditBuffer[size_t(index)] = uint8_t(value);
    } else if (verb == "global") {
        int index = -1, value = -1;
        in >> index >> value;
        if (index >= 0 && index < SimInstrument::GlobalCount && value >= 0 && value < 256)
            sim.Globals[size_t(index)] = value;
    } else if (verb == "name") {
        std::string text;
        std::getline(in >> std::ws, text);
        // The name takes the last 16 bytes of the program's first 200, blank-padded.
        for (size_t i = 0; i < 16 && 184 + i < sim.EditBuffer.size(); ++i)
            sim.EditBuffer[184 + i] = uint8_t(i < text.size() ? text[i] : ' ');
    }
    std::cout << "done " << verb << std::endl;
}

void OnInput(const Bytes& message)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        inbox.push_back(message);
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

    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    {
        // Its sends are paced to what the server carries per period: a flood arrives whole.
        platform::RtMidiDevice device(client, platform::RtMidiClient::Backend::Jack, client + " out", client + " in");
        if (!device.IsValid()) {
            std::cerr << "siminstrument: no JACK MIDI ports" << std::endl;
            return 1;
        }
        device.SetReceiveHandler(&OnInput, true);

        SimInstrument sim;
        sim.Output = [&device](const Bytes& m) {
            if (!silent)
                device.Send(m);
        };
        std::cout << "ready" << std::endl;
        if (report)
            std::thread(ReadCommands).detach();

        while (!stopRequested) {
            std::deque<Bytes> batch;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait_for(lock, std::chrono::milliseconds(100), [] { return !inbox.empty() || !commands.empty(); });
                batch.swap(inbox);
            }
            std::deque<std::string> orders;
            {
                std::lock_guard<std::mutex> lock(mutex);
                orders.swap(commands);
            }
            for (const std::string& line : orders)
                RunCommand(sim, line);
            for (const Bytes& m : batch) {
                const Bytes before = sim.EditBuffer;
                const auto globalsBefore = sim.Globals;
                sim.Receive(m);
                if (!report)
                    continue;
                std::cout << "in" << Hex(m) << "\n";
                ReportChanges(sim, before, globalsBefore);
                std::cout.flush();
            }
        }
        device.SetReceiveHandler(nullptr, true);
    }
    return 0;
}
