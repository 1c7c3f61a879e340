/*
 * Draws the bank receive dialog and passes user input to receive_, which does the receiving and
 * answers through the private BankReceiveView setters. Start, slider moves, window activation and
 * closing go to receive_; heading, status, pause text and progress come back from it. Open reuses
 * the window held in the owner's slot, or makes one there, and leaves showing it to the caller.
 * Since receive_ is a member, it lives exactly as long as the window.
 */
#include "banks/view/BankReceiveWindow.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

BankReceiveWindow* BankReceiveWindow::Open(WindowOwner<BankReceiveWindow>& owner, QWidget& parent, EditSession& session,
                                           InstrumentLink& link, QPointer<BankReceive>& running, int kind)
{
    // A reference, so the assignment below fills the owner's slot; being a QPointer, the slot
    // turns null when the window is deleted.
    QPointer<BankReceiveWindow>& window = owner.Slot();
    if (!window)
        window = new BankReceiveWindow(session, link, running, kind, &parent);
    else
        window->receive_.SetKind(kind);
    return window.data();
}

// receive_ is constructed before any child widget exists, so its constructor must not call the
// view's setters, which use these pointers.
BankReceiveWindow::BankReceiveWindow(EditSession& session, InstrumentLink& link, QPointer<BankReceive>& running, int kind, QWidget* parent)
    : QDialog(parent), receive_(session, link, *this, running, kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Receive");
    // Modal, yet shown without waiting: the opener goes on.
    setModal(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(423, 106);
    startButton_ = new QPushButton("Start", this);
    startButton_->setObjectName("StartButton");
    startButton_->setGeometry(315, 78, 86, 20);
    startButton_->setDefault(true);
    // Blank until there is something to say: a lone ":" under the bar reads as a fault.
    stat_ = new QLabel(this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(16, 46, 390, 20);
    pauseText_ = new QLabel(":", this);
    pauseText_->setObjectName("PauseText");
    pauseText_->setGeometry(111, 81, 86, 13);
    pBar_ = new QProgressBar(this);
    pBar_->setObjectName("PBar");
    pBar_->setGeometry(13, 28, 395, 20);
    pBar_->setRange(0, 128);
    pBar_->setValue(0);
    pBar_->setTextVisible(false);
    closeButton_ = new QPushButton("Close", this);
    closeButton_->setObjectName("CloseButton");
    closeButton_->setGeometry(217, 78, 86, 20);
    // With auto-default off, Enter still presses Start while Close has the focus.
    closeButton_->setAutoDefault(false);
    pauseSlider_ = new QSlider(Qt::Horizontal, this);
    pauseSlider_->setGeometry(6, 81, 100, 16);
    // Raising the minimum to 1 moves the slider from 0 to 1. The signal is connected only further
    // down, so receive_ does not hear of it.
    pauseSlider_->setRange(1, 100);
    pauseSlider_->setPageStep(1);
    sType_ = new QLabel(":", this);
    sType_->setObjectName("SType");
    sType_->setGeometry(8, 2, 405, 20);
    sType_->setAlignment(Qt::AlignCenter);
    QFont bold = sType_->font();
    bold.setBold(true);
    sType_->setFont(bold);

    connect(startButton_, &QPushButton::clicked, this, [this] { receive_.StartButtonAction(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
    connect(pauseSlider_, &QSlider::valueChanged, this, [this](int n) { receive_.PauseChanged(n); });
}

void BankReceiveWindow::SetHeading(const std::string& text) { sType_->setText(QString::fromStdString(text)); }
void BankReceiveWindow::SetStat(const std::string& text) { stat_->setText(QString::fromStdString(text)); }
void BankReceiveWindow::SetPause(const std::string& text) { pauseText_->setText(QString::fromStdString(text)); }
// Raise the maximum before setting a larger value: QProgressBar ignores a value outside its range.
void BankReceiveWindow::SetProgressMax(int max) { pBar_->setMaximum(max); }
void BankReceiveWindow::SetProgress(int value)
{
    pBar_->setValue(value);
    // The bar repaints itself at once, which an X11 screen does not always show; a queued
    // update shows it as it stands.
    pBar_->update();
}

// setValue emits valueChanged only on a change. With a fresh slider at 1, SetSlider(1) calls
// PauseChanged(1) directly, while SetSlider(5) gets there through the signal.
void BankReceiveWindow::SetSlider(int n)
{
    // The pause follows the slider even when it already stood there.
    if (pauseSlider_->value() == n)
        receive_.PauseChanged(n);
    pauseSlider_->setValue(n);
}

void BankReceiveWindow::Close() { close(); }

bool BankReceiveWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        receive_.EventActivate();
    return QDialog::event(e);
}

void BankReceiveWindow::closeEvent(QCloseEvent* e)
{
    // The event is accepted whatever EventClose does, so receive_ cannot keep the window open.
    receive_.EventClose();
    e->accept();
}

void BankReceiveWindow::keyPressEvent(QKeyEvent* e)
{
    // Close is no cancel button: Escape leaves the window open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}
