/*
 * Runs the simulated instrument as a child process and turns its printed lines into answers a test
 * can wait for. ReadLines() moves finished lines from the process into lines_, and WaitForLine()
 * and Command() search that list on each turn of WaitFor(). Start() has to succeed first, as it
 * empties the list and waits for the instrument to be ready.
 */
#include "SimInstrumentProcess.h"
#include "platform/RtMidiClient.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    // done() runs again after the loop, so a condition that comes true during the last sleep still
    // counts. It is called repeatedly even on success, so it must bear being asked again.
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

bool JackWanted() { return qEnvironmentVariable("ZOR_JACK") == "1"; }

std::unique_ptr<platform::MidiClient> JackClient()
{
    return std::make_unique<platform::RtMidiClient>("Virir Editor Test", platform::RtMidiClient::Backend::Jack);
}

namespace {
std::string FindPart(const std::vector<std::string>& names, const std::string& part)
{
    // Matches the end of a name only. The size test comes first because the unsigned subtraction
    // would wrap for a name shorter than part.
    for (const auto& n : names)
        if (n.size() >= part.size() && n.compare(n.size() - part.size(), part.size(), part) == 0)
            return n;
    return {};
}
}

SimInstrumentProcess::SimInstrumentProcess()
{
    // The process id keeps parallel runs apart and the serial keeps objects of one run apart:
    // process 77 gives "Sim a4 77-1", then "Sim a4 77-2".
    static std::atomic<int> serial{0};
    client_ = "Sim a4 " + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++serial);
}

SimInstrumentProcess::~SimInstrumentProcess() { Stop(); }

void SimInstrumentProcess::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool SimInstrumentProcess::Start()
{
    const QString exe = qEnvironmentVariable("ZOR_BUILD_DIR") + "/tools/siminstrument/siminstrument";
    // Both go back together, since doneSeen_ counts lines in lines_. A "ready" kept from an
    // earlier run would end the wait below at once.
    lines_.clear();
    doneSeen_ = 0;
    process_.start(exe, {"--name", QString::fromStdString(client_), "--report"});
    if (!process_.waitForStarted(10000)) {
        error_ = "cannot start " + exe.toStdString();
        return false;
    }
    const bool ready = WaitForLine("ready", 20000);
    if (!ready)
        error_ = "no ready line; " + process_.readAllStandardError().toStdString();
    return ready;
}

std::string SimInstrumentProcess::ListedSource(const std::vector<std::string>& sources) const
{
    return FindPart(sources, ":" + client_ + " out");
}

std::string SimInstrumentProcess::ListedDestination(const std::vector<std::string>& destinations) const
{
    return FindPart(destinations, ":" + client_ + " in");
}

bool SimInstrumentProcess::WaitListed(std::string& source, std::string& destination, int ms) const
{
    const std::unique_ptr<platform::MidiClient> lister = JackClient();
    return WaitFor([&] {
        source = ListedSource(lister->SourceNames());
        destination = ListedDestination(lister->DestinationNames());
        return !source.empty() && !destination.empty();
    }, ms);
}

void SimInstrumentProcess::ReadLines()
{
    // A line still without its line break stays in the process's buffer until the rest arrives.
    while (process_.canReadLine())
        lines_.push_back(process_.readLine().trimmed().toStdString());
}

std::vector<std::string> SimInstrumentProcess::Lines()
{
    ReadLines();
    return lines_;
}

bool SimInstrumentProcess::WaitForLine(const std::string& text, int ms)
{
    // Searches everything since Start(), so a line printed before this call also counts.
    return WaitFor([&] {
        if (process_.state() == QProcess::Running)
            process_.waitForReadyRead(1);
        ReadLines();
        return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
    }, ms);
}

bool SimInstrumentProcess::Command(const std::string& line, int ms)
{
    const std::string verb = line.substr(0, line.find(' '));
    process_.write(QByteArray::fromStdString(line + "\n"));
    // Answers come in order: this command's "done" is the next one not yet counted.
    const size_t wanted = doneSeen_ + 1;
    const bool ok = WaitFor([&] {
        if (process_.state() == QProcess::Running)
            process_.waitForReadyRead(1);
        ReadLines();
        // Counts over the whole list: with two answers already counted, wanted is 3.
        return size_t(std::count_if(lines_.begin(), lines_.end(), [](const std::string& l) { return l.rfind("done ", 0) == 0; }))
            >= wanted;
    }, ms);
    if (ok)
        doneSeen_ = wanted;
    return ok;
}
