#include "app/view/StartupMessages.h"
#include "base/ModuleState.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <vector>

namespace StartupMessages {

namespace {
struct State {
    bool holding = false;
    std::vector<std::string> waiting;
    QPointer<QWidget> mainWindow;
};
State state;
const ModuleState::Registrar reg("StartupMessages", [] { state = State{}; });
} // namespace

void Hold() { state.holding = true; }

void Add(const std::string& text)
{
    if (state.holding)
        state.waiting.push_back(text);
    else
        Show(Parent(), text);
}

void ShowOver(QWidget* mainWindow)
{
    state.mainWindow = mainWindow;
    state.holding = false;
    std::vector<std::string> texts;
    texts.swap(state.waiting);
    if (texts.empty() || !mainWindow)
        return;
    // After the window's own showing has been handled: the boxes then map above it.
    QTimer::singleShot(0, mainWindow, [mainWindow, texts] {
        for (const std::string& text : texts)
            Show(mainWindow, text);
    });
}

QWidget* Parent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return state.mainWindow;
}

void Show(QWidget* parent, const std::string& text)
{
    QMessageBox::information(parent, QString(), QString::fromStdString(text));
}

} // namespace StartupMessages
