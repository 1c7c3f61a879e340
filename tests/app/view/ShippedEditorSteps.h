#pragma once
#include "edit/view/EditorWindow.h"
#include "support/TestShippedParts.h"
#include "support/TestToolWindows.h"
#include "edit/view/MenuBarView.h"
#include "midi/PortSetup.h"
#include "midi/view/PortSetupWindow.h"
#include "midi/view/PortListView.h"
#include "ui/view/About.h"
#include "ui/view/Menus.h"
#include "ui/view/PrefWin.h"
#include "ui/view/SplashWindow.h"
#include "support/Child.h"
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <string>
#include <vector>

// What a user does in the first minutes, on the editor that AppView::Start made.
namespace ShippedEditorSteps {

inline EditorWindow* Editor()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<EditorWindow*>(w))
            return e;
    return nullptr;
}

// The splash's six ticks, as its timer brings them, then the event loop's next turn.
inline EditorWindow* OpenEditor(QWidget* first)
{
    auto* splash = qobject_cast<SplashWindow*>(first);
    if (!splash)
        return nullptr;
    for (int i = 0; i < 6; ++i)
        splash->Tick();
    QCoreApplication::processEvents();
    return Editor();
}

// MIDI > MIDI Setup, and the window becoming the active one.
inline PortSetupWindow* OpenSetup()
{
    EditorWindow* e = Editor();
    QAction* item = e ? Child<MenuBarView>(*e, "MenuView").ActionNamed("meuMIDISet") : nullptr;
    if (!item)
        return nullptr;
    item->trigger();
    PortSetupWindow* w = ShippedSetupScreen().Window();
    if (w)
        w->Model().EventActivate();
    return w;
}

// The hidden menus window the splash had the wiring make, if any.
inline Menus* HiddenMenus()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menus = qobject_cast<Menus*>(w))
            return menus;
    return nullptr;
}

// Ends every window the start-up and the steps made, a dialog left open by a failed check
// included, so the next test starts on none.
inline void CloseWindows(QWidget* first)
{
    while (QWidget* modal = QApplication::activeModalWidget())
        delete modal;
    delete first;
    // The main window is the wiring's: it goes with it, when the next test's session comes.
    if (EditorWindow* e = Editor())
        e->hide();
    delete ShippedTools().Preferences.Window();
    delete ShippedTools().AboutBox.Window();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void ClickRow(PortListView* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

inline std::vector<std::string> Rows(const PortList& list)
{
    std::vector<std::string> out;
    for (int r = 0; r < list.RowCount(); ++r)
        out.push_back(list.PortName(r));
    return out;
}

} // namespace ShippedEditorSteps
