#pragma once
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>

struct TQ_FileType;

namespace Declaration_Module {
// The knob film strip every parameter knob is drawn from; loaded once at start-up.
extern QImage KnobFilmImage;
}

// The application on the widget side: event errors go to App::Event_UnhandledException.
class ZorApplication : public QApplication {
public:
    ZorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Stands in for the main editor window until it exists: closing it asks the exit question.
class PlaceholderMainWindow : public QWidget {
public:
    PlaceholderMainWindow();
protected:
    void closeEvent(QCloseEvent* event) override;
};

namespace AppView {
// Fills the engine's hooks with the Qt message boxes, the modal message window,
// the file dialogs and the knob picture loader.
void InstallHooks();
// Makes the first window after start-up (the splash window, which later opens the main
// editor window). Empty: a placeholder main window.
extern std::function<QWidget*()> FirstWindow;
// The whole start-up, in its fixed order, ending with the first window shown; returns it.
QWidget* Start();
// Start-up, then the event loop. The program takes no command-line arguments.
int Run(int argc, char** argv);
// Dialog filter text made from a file type ("Virir Program (*.m_p *.syx)").
QString FilterFor(const TQ_FileType* type);
}
