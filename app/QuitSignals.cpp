#include "app/QuitSignals.h"
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The pipe's end the handler writes to: a signal's handler is the process's, and it can reach
// nothing but what is process-wide.
std::atomic<int> handlerPipe{-1};

void Handle(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    const int fd = handlerPipe.load();
    if (fd >= 0) {
        // A full pipe holds numbers enough: the loop has not read them yet.
        const ssize_t written = ::write(fd, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}
}

QuitSignals::QuitSignals(std::function<void(int)> received) : received_(std::move(received))
{
    // Without a pipe the signals keep ending the program as they always do.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    handlerPipe.store(pipe_[1]);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Read(); });
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    // A save under way when a signal comes goes on where it was.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Caught.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(Caught[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        installed_[i] = ::sigaction(Caught[i], &action, &before_[i]) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    for (size_t i = 0; i < Caught.size(); ++i)
        if (installed_[i])
            ::sigaction(Caught[i], &before_[i], nullptr);
    notifier_.reset();
    handlerPipe.store(-1);
    for (int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

void QuitSignals::Read()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(pipe_[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            received_(numbers[i]);
}
