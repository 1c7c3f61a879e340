#pragma once
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>

// The X side of the end-to-end tests that run the built editor on an Xvfb of their own.

// Why an end-to-end test of the editor on X cannot run here (no JACK server of test.sh's, a
// tool missing); empty when it can.
std::string MissingForX(std::initializer_list<const char*> tools);

// The editor this build made; empty when it is not there.
QString BuiltEditor();

// The built editor in a folder of its own, beside which it keeps its settings, with a MIDI
// settings file naming the instrument's ports: the program's path, empty when it could not be
// put there.
QString EditorCopy(const QTemporaryDir& folder, const QString& builtEditor, const std::string& source,
                   const std::string& destination);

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

// The size of a window's inside.
QSize SizeOf(const QString& display, const QString& id);
// Moves the pointer to (x, y) of a window's inside, wherever a window manager's frame put it.
void PointerTo(const QString& display, const QString& id, int x, int y);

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

// The window manager the end-to-end tests run under (ZOR_TEST_WM, e.g. "openbox"); none when
// empty.
QString WindowManager();

// Makes a window the active one: through the window manager where one runs, else by giving it
// the keyboard focus.
void Activate(const QString& display, const QString& id);

// The window with the keyboard focus: the active one.
QString ActiveWindow(const QString& display);
// The shown windows from the bottom of the stack to its top (as xdotool names them).
QStringList Stacking(const QString& display);

// An X server of the test's own: it chooses a free display number itself and tells it. With
// ZOR_TEST_WM set, that window manager runs on it.
struct XServer : ChildProcess {
    QString screen = "1400x900"; // width x height
    QString display; // ":N" once started
    bool Start();
    ~XServer();

private:
    ChildProcess wm;
    QTemporaryDir wmHome; // the window manager's settings and cache
};
