#pragma once
#include <QApplication>
#include <QWidget>
#include "app/view/FirstWindow.h"
#include <exception>
#include <functional>

class App;
class EditorWiring;

// The application on the widget side: an event handler's error goes to the handler it was made
// with (the start-up's forwards it to App::EventUnhandledException) and the run goes on.
class ZorApplication : public QApplication {
public:
    using ErrorHandler = std::function<void(const std::exception*)>;
    ZorApplication(int& argc, char** argv, ErrorHandler onUnhandledException);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorHandler onUnhandledException_;
};

namespace AppView {
// The composition root: connects every hook of the editor to the application given.
// The wiring made, which the application keeps.
EditorWiring& InstallHooks(App& app);
// The whole start-up, in its fixed order, ending with the first window shown; returns it.
// Null when another editor runs on the same files (the user has been told; nothing is written).
QWidget* Start(App& app);
// The same, handing back the wiring it made (how a test or a benchmark reaches its windows).
QWidget* Start(App& app, EditorWiring*& wiring);
// Start-up, then the event loop. The program takes no command-line arguments.
int Run(int argc, char** argv);
}
