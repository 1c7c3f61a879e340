#include "app/view/AppView.h"
#include "base/SteadyTickClock.h"
#include "model/view/EditorName.h"
#include "model/view/EditorFonts.h"
#include "app/view/EditorWiring.h"
#include "model/StartValues.h"
#include "app/view/AppLook.h"
#include "app/view/ShippedAppParts.h"
#include "app/view/EditorViewsWiring.h"
#include "app/App.h"
#include "model/RunState.h"
#include "app/UserFiles.h"
#include "app/QuitSignals.h"
#include "model/QuitAndSave.h"
#include "app/FileCommands.h"
#include "midi/EditBufferRequests.h"
#include "controls/view/WindowSight.h"
#include "model/EditViews.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindow.h"
#include "ui/view/OSUpdateDialog.h"
#include "edit/view/TrackPopupWindow.h"
#include "edit/view/EditorCommandsView.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "app/view/EditorCommandsWiring.h"
#include "app/view/SessionWiring.h"
#include "model/EditSession.h"
#include "ui/view/QuestionBox.h"
#include "app/view/BankDialogsWiring.h"
#include "app/view/BankModuleWiring.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankWindowWiring.h"
#include "app/view/BankViewWiring.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PianoWiring.h"
#include "app/view/SmallDialogsWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "app/view/PhantomWiring.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentLink.h"
#include "midi/view/PortSetupWindow.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "model/view/ValueMenuPopup.h"
#include "model/EditorViews.h"
#include "sequencer/view/SeqPanelView.h"
#include "ui/view/SplashWindow.h"
#include "app/view/StartupMessages.h"
#include <algorithm>
#include <cstdio>
#include <QIcon>
#include "model/BundlePaths.h"
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWindow>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

ZorApplication::ZorApplication(int& argc, char** argv, ErrorHandler onUnhandledException)
    : QApplication(argc, argv), onUnhandledException_(std::move(onUnhandledException))
{
}

bool ZorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (onUnhandledException_)
            onUnhandledException_(&e);
    } catch (...) {
        if (onUnhandledException_)
            onUnhandledException_(nullptr);
    }
    return false;
}

namespace AppView {
namespace {
// Runs the event loop until the window is on screen and has painted itself once (at most a
// second). It takes no user input and runs no timer meanwhile: the splash's ticks come after
// the start-up, as before.
void WaitUntilShown(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed())
        return;
    struct ExposeWatch : QObject {
        bool Exposed = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The window paints while it handles the event.
            if (event->type() == QEvent::Expose)
                Exposed = true;
            return false;
        }
    } watch;
    handle->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    while (!watch.Exposed && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        if (!watch.Exposed)
            QThread::msleep(1);
    }
    handle->removeEventFilter(&watch);
}
}

QWidget* Start(App& app, EditorWiring& wiring, std::unique_ptr<WindowSight>& sight)
{
    AppLook::Apply();
    // The running windows belong to the desktop's "Virir Editor" entry (Wayland's application
    // id; on X the entry names the windows' class). The display name is not set: on X Qt would
    // append it to every window's title.
    QGuiApplication::setDesktopFileName(EditorName::DesktopFile());
    // The first window goes up before the rest of the start-up: the settings and data files,
    // the factory banks, the pictures of later windows and the MIDI ports come after it. The
    // instrument sees the same order: the first request goes out only when the main window
    // opens, long after the ports are open.
    if (!app.EventOpenFirstWindow())
        return nullptr;
    // Messages of the start-up wait for the main window, which the first window opens later.
    wiring.Messages().Hold();
    SplashWindow* first = FirstWindow(wiring);
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->show();
    WaitUntilShown(first);
    // From now on a window nobody sees paints nothing until it is seen.
    sight = std::make_unique<WindowSight>(std::initializer_list<QWidget*>{first});
    app.EventOpen();
    first->StartUpDone();
    return first;
}

int Run(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The application outlives the toolkit's: windows still open at the end go before their session.
    ShippedAppParts parts;
    SteadyTickClock clock;
    std::unique_ptr<App> app;
    // On X a window's pixels reach the server either through memory shared with it or in the
    // request. Shared, each frame first waits for the server to have read the last one: a round
    // trip for every knob value shown, dearer than sending a knob's few kilobytes. Read once,
    // when the display connection opens; a user's own setting holds, and programs started from
    // the editor do not inherit ours.
    const bool sharedChosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (!sharedChosen)
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event loop turns for fewer instructions than GLib's (about 4k less for each value
    // received), and the editor uses nothing that needs GLib's. Chosen the same way.
    const bool loopChosen = qEnvironmentVariableIsSet("QT_NO_GLIB");
    if (!loopChosen)
        qputenv("QT_NO_GLIB", "1");
    // An error before the application exists has nobody to tell.
    ZorApplication qapp(argc, argv, [&app](const std::exception* error) {
        if (app)
            app->EventUnhandledException(error);
    });
    if (!sharedChosen)
        qunsetenv("QT_XCB_NO_MITSHM");
    if (!loopChosen)
        qunsetenv("QT_NO_GLIB");
    // Before any window: every text is drawn in the editor's own fonts.
    EditorFonts::Install();
    // For developers: ZOR_TRAFFIC_LOG=1 keeps the MIDI traffic log (its window opens with the
    // first line), to count what went out and what came back.
    app = std::make_unique<App>(parts, clock);
    if (qEnvironmentVariableIntValue("ZOR_TRAFFIC_LOG") == 1)
        app->Link().LogTraffic(true);
    // A logout, a shutdown, Ctrl+C or a closed terminal ends the editor as File > Quit > Yes
    // does, without asking: every loop ends (a box or dialog open then is closed unanswered) and
    // the quit's saves follow. One during the start-up waits for its end.
    bool signalled = false;
    const QuitSignals quitSignals([&signalled](int) {
        signalled = true;
        QCoreApplication::exit(0);
    });
    // Another editor runs on the same files: this one ends having written nothing.
    std::unique_ptr<WindowSight> sight;
    if (!Start(*app, *parts.LastWiring(), sight))
        return 1;
    // The windows after the first carry the editor's icon; decoding its picture waits until
    // the first window is up.
    QApplication::setWindowIcon(QIcon(QString::fromStdString(BundlePaths::ResourcesFolder() + "AppIcon256.png")));
    // The one line for the terminal: the MIDI libraries are kept quiet.
    const MidiBackEnd* backEnd = app->Link().BackEnd();
    const std::string system = backEnd ? backEnd->SystemName() : std::string();
    std::fprintf(stderr, "%s\n",
                 system.empty() ? "Virir Editor: no MIDI system found (no JACK server running, no ALSA sequencer)"
                                : ("Virir Editor: MIDI through " + system).c_str());
    const int code = signalled ? 0 : qapp.exec();
    // A quit the user confirmed has saved already.
    if (signalled && !app->Session().QuitSave().ExitConfirmed) {
        const std::vector<QuitAndSave::State::Failure> failed = app->QuitWithoutAsking();
        if (!failed.empty()) {
            std::string text = failed.size() == 1 ? "Virir Editor: this file could not be saved:\n"
                                                  : "Virir Editor: these files could not be saved:\n";
            for (const QuitAndSave::State::Failure& f : failed)
                text += f.Path + (f.Reason.empty() ? std::string() : " (" + f.Reason + ")") + "\n";
            std::fputs(text.c_str(), stderr);
        }
    }
    // The wiring's windows go while the toolkit is still there, then the watch on them.
    app->DropWiring();
    sight.reset();
    // Files the user chose to quit without are a failed run for whoever started it.
    return code != 0 ? code : app->QuitUnsaved() ? 1 : 0;
}
}
