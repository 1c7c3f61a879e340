#pragma once
#include <QObject>
#include <unordered_map>

// Application-wide key state for Keyboard::AsyncKeyDown: every key press and
// release is noted before any window sees it, and every key counts as released
// when the application loses the focus.
class KeyStateFilter : public QObject {
    Q_OBJECT
public:
    // Installs the one filter on the application (idempotent).
    static KeyStateFilter* Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyStateFilter(QObject* parent);
    void OnStateChanged(Qt::ApplicationState state);
    // Code noted at press time, so the release frees the same code whatever
    // the modifiers did to the key meanwhile.
    std::unordered_map<quint32, int> pressedByScanCode_;
};
