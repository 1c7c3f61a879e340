#pragma once
#include <QApplication>
#include <QWidget>
#include "app/view/FirstWindow.h"
#include <exception>
#include <functional>
#include <memory>

class App;
class EditorWiring;
class WindowSight;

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
// The whole start-up, in its fixed order, ending with the first window shown; returns it.
// wiring: what the application made for its editing state (the parts' MakeWiring). sight gets
// the watch on the windows the user cannot see, made once the first window is up: the caller
// keeps it until the wiring's windows are gone. Null when another editor runs on the same
// files (the user has been told; nothing is written).
QWidget* Start(App& app, EditorWiring& wiring, std::unique_ptr<WindowSight>& sight);
// Start-up, then the event loop. The program takes no command-line arguments.
int Run(int argc, char** argv);
}
