#pragma once
#include "ui/SplashTicks.h"
#include "ui/view/SplashArt.h"
#include <QtWidgets/QWidget>
#include <functional>

class QTimer;

// The splash window: the picture and the version for six ticks of 400 ms, then the main
// editor window, and the splash closes. No frame; it takes neither mouse nor keys.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // It draws art; makeMenus makes the hidden menus window on the second tick; showEditor shows
    // the main editor window when the splash is done.
    SplashWindow(SplashArt::Source& art, std::function<void()> makeMenus, std::function<void()> showEditor);
    ~SplashWindow() override;

    void Tick();
    // The start-up has ended. The ticks count from the opening, but the editor never opens
    // inside the start-up (in one of its turns of the event loop): when the sixth tick came
    // first, on a machine slow enough, it opens now.
    void StartUpDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SplashArt::Source& art_;
    QTimer* tickTimer_ = nullptr;
    SplashTicks ticks_;
    bool startUpDone_ = false;
    bool editorDue_ = false;
    std::function<void()> makeMenus_;
    std::function<void()> showEditor_;
    void OpenEditor();
};
