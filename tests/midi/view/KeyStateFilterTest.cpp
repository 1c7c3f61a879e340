#include "model/Keyboard.h"
#include "midi/view/KeyStateFilter.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
void Send(QWidget& to, QEvent::Type type, Qt::Key key, quint32 scan = 0, Qt::KeyboardModifiers mods = {})
{
    QKeyEvent e(type, key, mods, scan, 0, 0, QString());
    QCoreApplication::sendEvent(&to, &e);
}
}

// Presses reach the keyboard the filter was made with, whichever window gets them, and a
// release frees the code its press noted; a filter gone notes nothing more.
TEST(KeyStateFilter, NotesKeysIntoItsKeyboardUntilItGoes)
{
    Keyboard keys;
    QWidget window;
    auto filter = std::make_unique<KeyStateFilter>(keys);

    Send(window, QEvent::KeyPress, Qt::Key_Z, 52);
    EXPECT_TRUE(keys.AsyncKeyDown(6));
    // Shift turned the key into another character meanwhile: the scan code frees Z.
    Send(window, QEvent::KeyRelease, Qt::Key_Less, 52, Qt::ShiftModifier);
    EXPECT_FALSE(keys.AsyncKeyDown(6));

    Send(window, QEvent::KeyPress, Qt::Key_S);
    Send(window, QEvent::KeyPress, Qt::Key_X);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    EXPECT_FALSE(keys.AsyncKeyDown(1));
    EXPECT_FALSE(keys.AsyncKeyDown(7));

    filter.reset();
    Send(window, QEvent::KeyPress, Qt::Key_Z, 52);
    EXPECT_FALSE(keys.AsyncKeyDown(6));
}
