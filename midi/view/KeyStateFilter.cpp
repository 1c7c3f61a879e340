/*
 * Reports key presses and releases from the whole application to a Keyboard object. A press stores
 * its key code under the scan code and the release looks it up, so a modifier changed in between
 * cannot leave a key held. When the application loses the focus, all keys are released and the
 * stored codes dropped, because the releases may go to another program.
 */
#include "midi/view/KeyStateFilter.h"
#include "model/Keyboard.h"
#include <QGuiApplication>
#include <QKeyEvent>

KeyStateFilter::KeyStateFilter(Keyboard& keys) : keys_(keys)
{
    // Its going removes it from the application's filters.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &KeyStateFilter::OnStateChanged);
}

void KeyStateFilter::OnStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) {
        keys_.ReleaseAll();
        pressedByScanCode_.clear();
    }
}

bool KeyStateFilter::eventFilter(QObject* watched, QEvent* event)
{
    // One key event passes the window and then the focus widget; noting it
    // twice does no harm.
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats as further key events; skipping them keeps it down until the real
        // release.
        if (!key->isAutoRepeat()) {
            const quint32 scan = key->nativeScanCode();
            int code = Keyboard::KeyCodeOfQtKey(key->key());
            if (type == QEvent::KeyPress) {
                // Scan code 0 means the platform gave none; storing it would mix up different
                // keys.
                if (scan)
                    pressedByScanCode_[scan] = code;
                keys_.SetKeyDown(code, true);
            } else {
                if (scan) {
                    auto it = pressedByScanCode_.find(scan);
                    if (it != pressedByScanCode_.end()) {
                        // A key pressed as "!" with Shift and released as "1" after Shift went up
                        // still frees the code noted for "!".
                        code = it->second;
                        pressedByScanCode_.erase(it);
                    }
                }
                keys_.SetKeyDown(code, false);
            }
        }
    } else if (type == QEvent::ApplicationDeactivate) {
        keys_.ReleaseAll();
        pressedByScanCode_.clear();
    }
    // The base class returns false, so the event goes on to its receiver.
    return QObject::eventFilter(watched, event);
}
