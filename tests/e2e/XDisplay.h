#pragma once
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The X side of the end-to-end tests that run the built editor on an Xvfb of their own.

// Runs a tool (xdotool, import) on the display; its standard output.
QString RunOnDisplay(const QString& display, const QString& program, const QStringList& args, int ms = 20000);

// The first shown window titled title (a pattern), once there; empty when none came within ms.
// A --sync search ends with nothing when a window it reads goes away meanwhile (the splash
// closing as the main window comes): it asks again until the window is there.
QString WindowNamed(const QString& display, const QString& title, int ms = 60000);

// The environment of an editor started on the display with home as its home and config folder.
QProcessEnvironment EditorEnvironment(const QString& display, const QString& home);

// Whether the main window's on-line indicator, at the top left of its content area, reads
// "ON-LINE": its light text is as wide as that, not as "OFF-LINE".
bool ReadsOnLine(const QImage& mainWindow);

// Gives a window the keyboard focus and types keys into it through the X server.
void KeysTo(const QString& display, const QString& id, const QString& keys);

// A child program, killed when the test leaves it running.
struct ChildProcess {
    QProcess proc;
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();
};

// An X server of the test's own: it chooses a free display number itself and tells it.
struct XServer : ChildProcess {
    QString screen = "1400x900"; // width x height
    QString display; // ":N" once started
    bool Start();
    ~XServer();
};
