#include <QApplication>
#include <QWidget>

// An empty Qt Widgets window of the size and kind of the editor's first window (its splash):
// what the start-up benchmark compares the editor's start with.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(550, 260);
    window.show();
    return app.exec();
}
