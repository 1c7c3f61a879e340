#pragma once
#include <memory>

class ControlPaintCache;
class InstrumentLink;
class KeyNoteScan;
class QImage;
class QTimer;
namespace platform {
class PauseClock;
}

// The tests' seams into the product, all in one place (the folders they put in place of the
// platform's are RunFolders): what a test puts in place of the platform's, or a timer it runs
// or stops itself. The editor calls none of them; each is defined beside what it reaches.
struct TestSeams {
    // Pauses between SysEx pieces go through this clock; nullptr restores the system clock.
    static void SetPauseClock(std::shared_ptr<platform::PauseClock> clock);
    // From here on the texts drawn are kept (off in the editor).
    static void RecordDrawnTexts();
    // This knob film strip in place of the bundle's; the grounds drawn before are forgotten.
    static void SetKnobFilm(ControlPaintCache& cache, const QImage& strip);
    // The link's parameter timer and the key-note scan's timer.
    static QTimer& ParameterTimer(InstrumentLink& link);
    static QTimer& NoteScanTimer(KeyNoteScan& scan);
};
