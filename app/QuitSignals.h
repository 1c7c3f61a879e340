#pragma once
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

// The signals that ask a program to end (SIGTERM from a logout or a shutdown, SIGINT from
// Ctrl+C in its terminal, SIGHUP from closing the terminal), caught while this lives and told
// on the event loop: the handler only writes the signal's number into a pipe the loop reads.
// A signal the editor was started ignoring (nohup) stays ignored.
class QuitSignals {
public:
    // received runs on the event loop once for each signal caught, with its number.
    explicit QuitSignals(std::function<void(int)> received);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static constexpr std::array<int, 3> Caught{SIGTERM, SIGINT, SIGHUP};

private:
    void Read();

    std::function<void(int)> received_;
    int pipe_[2] = {-1, -1};
    std::array<struct sigaction, Caught.size()> before_{};
    std::array<bool, Caught.size()> installed_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};
