#include "midi/view/KeyStateFilter.h"
#include "midi/Keyboard.h"
#include <QGuiApplication>
#include <QKeyEvent>

KeyStateFilter* KeyStateFilter::Install()
{
    // The application owns the filter: one installed before is its child.
    QCoreApplication* app = QGuiApplication::instance();
    if (!app)
        return nullptr;
    if (auto* installed = app->findChild<KeyStateFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;
    auto* filter = new KeyStateFilter(app);
    app->installEventFilter(filter);
    return filter;
}

KeyStateFilter::KeyStateFilter(QObject* parent) : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &KeyStateFilter::OnStateChanged);
}

void KeyStateFilter::OnStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) {
        Keyboard::ReleaseAll();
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
        if (!key->isAutoRepeat()) {
            const quint32 scan = key->nativeScanCode();
            int code = Keyboard::KeyCodeOfQtKey(key->key());
            if (type == QEvent::KeyPress) {
                if (scan)
                    pressedByScanCode_[scan] = code;
                Keyboard::SetKeyDown(code, true);
            } else {
                if (scan) {
                    auto it = pressedByScanCode_.find(scan);
                    if (it != pressedByScanCode_.end()) {
                        code = it->second;
                        pressedByScanCode_.erase(it);
                    }
                }
                Keyboard::SetKeyDown(code, false);
            }
        }
    } else if (type == QEvent::ApplicationDeactivate) {
        Keyboard::ReleaseAll();
        pressedByScanCode_.clear();
    }
    return QObject::eventFilter(watched, event);
}
