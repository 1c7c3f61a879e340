#include "app/QuitSignals.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Turns the event loop until something was told (a bound for a lost signal only).
void TurnUntil(const std::vector<int>& told)
{
    const QDeadlineTimer giveUp(20000);
    while (told.empty() && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}
}

// Each signal that asks a program to end is told on the event loop, not inside its handler;
// once the catcher is gone each is handled as before it.
TEST(QuitSignals, EachSignalIsToldOnTheEventLoop)
{
    for (const int number : QuitSignals::Caught) {
        SCOPED_TRACE(number);
        struct sigaction before {};
        ASSERT_EQ(sigaction(number, nullptr, &before), 0);
        std::vector<int> told;
        {
            const QuitSignals caught([&told](int n) { told.push_back(n); });
            ASSERT_EQ(std::raise(number), 0);
            EXPECT_TRUE(told.empty()) << "told inside the handler";
            TurnUntil(told);
            EXPECT_EQ(told, std::vector<int>{number});
        }
        struct sigaction after {};
        ASSERT_EQ(sigaction(number, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// A signal the editor was started ignoring (nohup) stays ignored.
TEST(QuitSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    std::vector<int> told;
    {
        const QuitSignals caught([&told](int n) { told.push_back(n); });
        ASSERT_EQ(std::raise(SIGHUP), 0);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        TurnUntil(told);
        EXPECT_EQ(told, std::vector<int>{SIGTERM});
    }
    sigaction(SIGHUP, &before, nullptr);
}
