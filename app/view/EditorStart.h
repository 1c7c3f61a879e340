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
