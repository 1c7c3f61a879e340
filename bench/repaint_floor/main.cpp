#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <unistd.h>

// The least a Qt Widgets program does to show something that arrives: a byte read from a socket
// (its standard input) repaints one empty 40 x 40 widget in a window. bench/running_editor.py
// --floor counts what a byte costs it beside what a received value costs the editor.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Repaint floor"));
    window.resize(200, 100);
    QWidget box(&window);
    box.setGeometry(80, 30, 40, 40);
    QSocketNotifier bytes(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&bytes, &QSocketNotifier::activated, &box, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) != 1) {
            bytes.setEnabled(false);
            app.quit();
            return;
        }
        box.update();
    });
    window.show();
    return app.exec();
}
