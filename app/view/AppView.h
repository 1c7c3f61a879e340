#pragma once
#include <QApplication>
#include <QWidget>
#include "app/view/FirstWindow.h"
#include <functional>

struct TQ_FileType;

// The application on the widget side: event errors go to App::EventUnhandledException.
class ZorApplication : public QApplication {
public:
    ZorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace AppView {
// The composition root: builds nothing yet, connects every hook of the editor once.
void InstallHooks();
// The whole start-up, in its fixed order, ending with the first window shown; returns it.
// Null when another editor runs on the same files (the user has been told; nothing is written).
QWidget* Start();
// Start-up, then the event loop. The program takes no command-line arguments.
int Run(int argc, char** argv);
// Dialog filter text made from a file type ("Virir Program (*.m_p *.syx)").
QString FilterFor(const TQ_FileType* type);
}
