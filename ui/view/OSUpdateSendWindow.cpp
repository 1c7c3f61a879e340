/*
 * Supplies the widgets and timers for OSUpdateTransfer, which decides what happens and calls back
 * through the Window interface. Start arms the send delay, its timeout sends the file and arms the
 * second timer, and that timeout asks the instrument, stores the report and closes the window.
 * ShowModal drives one such showing and returns the report.
 */
#include "ui/view/OSUpdateSendWindow.h"
#include "model/view/EditorFonts.h"
#include "ui/OSUpdate.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
QFont SystemFont(int pixels)
{
    QFont f = EditorFonts::System();
    // Zero keeps the system font's own size, as the status label wants; setPixelSize needs a
    // number above zero.
    if (pixels > 0)
        f.setPixelSize(pixels);
    return f;
}

QTimer* OneShot(QObject* parent, int ms)
{
    // The parent owns the timer, so one still pending when the window is destroyed does not fire.
    auto* t = new QTimer(parent);
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
}
}

// The transfer core receives this window while it is still being built; that works because its
// constructor merely stores the reference.
OSUpdateSendWindow::OSUpdateSendWindow(EditSession& session)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      core_(session, *this, &OSUpdate::SteadyTicks)
{
    setWindowTitle(QStringLiteral("Raw sysex dumping utility."));
    setFixedSize(481, 101);
    setModal(true);

    start_ = new QPushButton(QStringLiteral("Start"), this);
    start_->setObjectName("StartButton");
    start_->setGeometry(364, 38, 75, 20);
    start_->setFont(SystemFont(11));
    // Makes Return press Start, unlike in the dialog before it.
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, [this] { core_.StartButtonAction(); });
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("CancelButton");
    cancel_->setGeometry(277, 38, 75, 20);
    cancel_->setFont(SystemFont(11));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { core_.CancelClicked(); });
    // A starting value only: ArmSendDelay sets the interval again before each start, and ArmTimerE
    // does the same for the timer below.
    sendDelay_ = OneShot(this, 500);
    sendDelay_->setObjectName("SendDelayTimer");
    connect(sendDelay_, &QTimer::timeout, this, [this] { core_.SendDelayElapsed(); });
    timerE_ = OneShot(this, 2000);
    timerE_->setObjectName("TimerE");
    connect(timerE_, &QTimer::timeout, this, [this] { core_.TimerEAction(); });
    stat_ = new QLabel(QStringLiteral("---"), this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(43, 9, 396, 20);
    stat_->setFont(SystemFont(0));
    // QDialog emits finished from done(), and its title-bar close also ends there, so the
    // session's Updating flag is cleared on each of these ways out.
    connect(this, &QDialog::finished, this, [this] { core_.EventClose(); });
    setTabOrder(start_, cancel_);
    start_->setFocus();
}

std::string OSUpdateSendWindow::ShowModal(EditSession& session)
{
    OSUpdateSendWindow window(session);
    // With no data loaded the user has been told already, so exec() is skipped and the empty
    // result keeps TellOutcome silent.
    if (!window.core_.EventOpen())
        return {};
    window.exec();
    // Returned as a copy, because the core and its string go away with the window.
    return window.core_.Outcome();
}

void OSUpdateSendWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window: "Cancel" is not the cancel button.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void OSUpdateSendWindow::SetStatus(const std::string& text) { stat_->setText(QString::fromStdString(text)); }
// A disabled button also ignores the keyboard, so Return cannot press Start again.
void OSUpdateSendWindow::DisableStart() { start_->setEnabled(false); }
void OSUpdateSendWindow::HideCancel() { cancel_->hide(); }

void OSUpdateSendWindow::ArmSendDelay(int ms)
{
    sendDelay_->setInterval(ms);
    sendDelay_->start();
}

void OSUpdateSendWindow::ArmTimerE(int ms)
{
    timerE_->setInterval(ms);
    timerE_->start();
}

// Ends the exec() in ShowModal. Cancel and a finished transfer both come through here, so the
// dialog's result code does not tell them apart; the outcome text does.
void OSUpdateSendWindow::CloseWindow() { done(QDialog::Accepted); }
