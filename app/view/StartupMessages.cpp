/*
 * Start-up messages queue up between Hold and Release and are then shown over the main window;
 * outside that span Add shows each one straight away.
 */
#include "app/view/StartupMessages.h"
#include "app/view/DialogParent.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "model/view/EditorName.h"
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>

StartupMessages::StartupMessages(EditorWindows& windows, const DialogParent& over) : windows_(windows), over_(over) {}

void StartupMessages::Hold() { holding_ = true; }

void StartupMessages::Add(const std::string& text)
{
    if (holding_)
        waiting_.push_back(text);
    else
        Show(Parent(), text);
}

void StartupMessages::Release()
{
    // Cleared before the queue is taken, so a message added while the boxes are up goes to Show
    // and not into the emptied queue.
    holding_ = false;
    QWidget* mainWindow = windows_.MainMade();
    std::vector<std::string> texts;
    texts.swap(waiting_);
    if (texts.empty() || !mainWindow)
        return;
    // After the window's own showing has been handled: the boxes then map above it.
    QTimer::singleShot(0, mainWindow, [mainWindow, texts] {
        // mainWindow is also the timer's context object: if it is destroyed before the timer
        // fires, Qt drops this call.
        for (const std::string& text : texts)
            Show(mainWindow, text);
    });
}

QWidget* StartupMessages::Parent() const { return over_.Window(); }

void StartupMessages::Show(QWidget* parent, const std::string& text)
{
    QMessageBox::information(parent, EditorName::Text(), QString::fromStdString(text));
}
