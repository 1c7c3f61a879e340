#pragma once
#include <QtWidgets/QWidget>

class QTimer;

// A small splash window: after six ticks of 400 ms it opens the main editor window and
// closes itself.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();
    int Ticks() const { return ticks_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    QTimer* timer_ = nullptr;
    int ticks_ = 0;
};

// Joins the editor's parts at start-up: the send and receive paths, the program display,
// the editor's pop-ups and windows, and the first window of the run.
namespace EditorStart {
void Install();
}
