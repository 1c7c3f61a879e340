#pragma once
#include <QObject>
#include <unordered_map>

class Keyboard;

// Application-wide key state for the keyboard object given: every key press and release is
// noted before any window sees it, and every key counts as released when the application
// loses the focus. It watches the application for as long as it lives.
class KeyStateFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyStateFilter(Keyboard& keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnStateChanged(Qt::ApplicationState state);
    Keyboard& keys_;
    // Code noted at press time, so the release frees the same code whatever
    // the modifiers did to the key meanwhile.
    std::unordered_map<quint32, int> pressedByScanCode_;
};
