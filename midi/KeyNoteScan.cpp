#include "midi/KeyNoteScan.h"
#include "model/EditSession.h"
#include "model/Keyboard.h"
#include "midi/PortSetup.h"
#include "midi/InstrumentLink.h"
#include "midi/MidiInputTargets.h"
#include <QTimer>
#include <memory>

namespace KeyNoteScan {

namespace {
struct NoteScan {
    std::unique_ptr<QTimer> Timer;
};
}

void EnsureWindow(EditSession& session)
{
    PortSetup::Of(session);
}

QTimer& TimerNote(EditSession& session)
{
    std::unique_ptr<QTimer>& timer = session.Part<NoteScan>().Timer;
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setInterval(10);
        // The timer goes with the session, and its connection with it.
        QObject::connect(timer.get(), &QTimer::timeout, [&session] { TimerNoteAction(session); });
    }
    return *timer;
}

void StartTimerNote(EditSession& session)
{
    EnsureWindow(session);
    TimerNote(session).start();
}

void TimerNoteAction(EditSession& session)
{
    bool anyKey = false;
    for (int k = 0; k <= Keyboard::KeyCodeBound; ++k) {
        if (session.Keys().AsyncKeyDown(k))
            anyKey = true;
        else if (InstrumentLink* link = InstrumentLink::Of(session))
            link->Input().NoteKeyUp(session, k);
    }
    if (!anyKey)
        TimerNote(session).stop();
}

} // namespace KeyNoteScan
