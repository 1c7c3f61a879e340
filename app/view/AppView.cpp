#include "app/view/AppView.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/FileH.h"
#include "app/Migration_Module.h"
#include "app/TQ_FileTypes.h"
#include "app/ZZZZZ.h"
#include "app/view/MesQ.h"
#include "app/view/Wire_Library.h"
#include "app/view/Wire_ListGridControls.h"
#include "app/view/appMode_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/view/DebugWindow.h"
#include "midi/view/MIDI_IOWindow.h"
#include "model/Program_Hooks.h"
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace Declaration_Module {
QImage KnobFilmImage;
}

ZorApplication::ZorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ZorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        App::Instance().Event_UnhandledException(&e);
    } catch (...) {
        App::Instance().Event_UnhandledException(nullptr);
    }
    return false;
}

PlaceholderMainWindow::PlaceholderMainWindow()
{
    setWindowTitle("Virir Editor");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Rerez a4", this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(480, 240);
}

void PlaceholderMainWindow::closeEvent(QCloseEvent* event)
{
    if (Migration_Module::QuitApp())
        event->ignore();
    else
        event->accept();
}

namespace AppView {
std::function<QWidget*()> FirstWindow;

QString FilterFor(const TQ_FileType* type)
{
    if (!type)
        return {};
    return QString::fromStdString(type->FilterText());
}

void InstallHooks()
{
    ZZZZZ::MOKBoxHook = [](const std::string& text) { return MesQ::Ask(QString::fromStdString(text)); };
    if (!Program_Hooks::ShowMessage)
        Program_Hooks::ShowMessage = [](const std::string& text) {
            QMessageBox::information(QApplication::activeWindow(), QString(), QString::fromStdString(text));
        };
    if (!Program_Hooks::AskYesNo)
        Program_Hooks::AskYesNo = [](const std::string& text) {
            return QMessageBox::question(QApplication::activeWindow(), QString(), QString::fromStdString(text),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
        };
    FileH::DialogHook = [](bool save, const std::string& title, const TQ_FileType* filter,
                           const std::string& name) -> std::optional<std::string> {
        const QString t = QString::fromStdString(title);
        const QString f = FilterFor(filter);
        const QString path = save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), t, QString::fromStdString(name), f)
                                  : QFileDialog::getOpenFileName(QApplication::activeWindow(), t, QString::fromStdString(name), f);
        if (path.isEmpty())
            return std::nullopt;
        return path.toStdString();
    };
    MIDI_OSX_Module::MessageHook = [](const std::string& text) { ZZZZZ::MsgBox(text); };
    MIDI_IOWindow::Install();
    DebugWindow::Install();
    Wire_ListGridControls();
    Wire_Library();
    Declaration_Module::LoadKnobFilmImage = [] { Declaration_Module::KnobFilmImage = appMode_Module::get_Knob_Rerez_a4(); };
}

QWidget* Start()
{
    InstallHooks();
    TQ_FileTypes::_Initialize();
    App& app = App::Instance();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        Declaration_Module::LRES = screen->size().width() < 1150 ? 1 : 0;
    app.Event_Open();
    QWidget* first = FirstWindow ? FirstWindow() : nullptr;
    if (!first)
        first = new PlaceholderMainWindow;
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->show();
    return first;
}

int Run(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    ZorApplication qapp(argc, argv);
    Start();
    return qapp.exec();
}
}
