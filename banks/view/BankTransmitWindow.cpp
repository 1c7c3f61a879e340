/*
 * Draws the bank transmit dialog around transmit_, which does the work. Start, the delay slider,
 * the Close button and the close event are passed to transmit_; it answers through the private
 * BankTransmitView methods, which fill the labels, move the bar, lock the controls once started
 * and close the window. Open returns the window in the owner's slot, making one if the slot is
 * empty, and does not show it.
 */
#include "banks/view/BankTransmitWindow.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

BankTransmitWindow* BankTransmitWindow::Open(WindowOwner<BankTransmitWindow>& owner, QWidget& parent, EditSession& session)
{
    QPointer<BankTransmitWindow>& window = owner.Slot();
    if (!window)
        window = new BankTransmitWindow(session, &parent);
    return window.data();
}

// transmit_ is built before the widgets, whose pointers the view methods use, so its constructor
// must not call them.
BankTransmitWindow::BankTransmitWindow(EditSession& session, QWidget* parent)
    : QDialog(parent), transmit_(session, *this)
{
    // Deletes the window, and transmit_ with it, after closing; the owner's QPointer then turns
    // null and Open makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Transmit");
    // Modal, yet shown without waiting: the opener goes on.
    setModal(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(425, 107);
    startButton_ = new QPushButton("Start", this);
    startButton_->setObjectName("StartButton");
    startButton_->setGeometry(315, 82, 86, 20);
    startButton_->setDefault(true);
    // Blank until there is something to say: a lone ":" under the bar reads as a fault.
    stat_ = new QLabel(this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(15, 52, 395, 17);
    delTimeCap_ = new QLabel(":", this);
    delTimeCap_->setObjectName("DelTimeCap");
    delTimeCap_->setGeometry(118, 81, 86, 13);
    pBar_ = new QProgressBar(this);
    pBar_->setObjectName("PBar");
    pBar_->setGeometry(15, 32, 395, 20);
    pBar_->setRange(0, 128);
    pBar_->setValue(0);
    pBar_->setTextVisible(false);
    closeButton_ = new QPushButton("Close", this);
    closeButton_->setObjectName("CloseButton");
    closeButton_->setGeometry(215, 82, 86, 20);
    closeButton_->setAutoDefault(false);
    delTime_ = new QSlider(Qt::Horizontal, this);
    delTime_->setObjectName("DelTime");
    delTime_->setGeometry(7, 81, 100, 16);
    delTime_->setRange(1, 200);
    // Set before the signal is connected, so transmit_ gets no DelTimeValueChanged for the
    // starting value.
    delTime_->setValue(1);
    delTime_->setPageStep(5);
    sendCap_ = new QLabel(":", this);
    sendCap_->setObjectName("SendCap");
    sendCap_->setGeometry(15, 0, 395, 22);
    sendCap_->setAlignment(Qt::AlignCenter);
    QFont bold = sendCap_->font();
    bold.setBold(true);
    sendCap_->setFont(bold);

    connect(startButton_, &QPushButton::clicked, this, [this] { transmit_.StartButtonClick(); });
    // The button only asks: the window goes when transmit_ calls Close(). The title bar's close
    // skips CloseClicked and goes straight to closeEvent.
    connect(closeButton_, &QPushButton::clicked, this, [this] { transmit_.CloseClicked(); });
    connect(delTime_, &QSlider::valueChanged, this, [this](int value) { transmit_.DelTimeValueChanged(value); });
}

void BankTransmitWindow::SetHeading(const std::string& text) { sendCap_->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetStat(const std::string& text) { stat_->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetDelayCaption(const std::string& text) { delTimeCap_->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetProgress(int value)
{
    // The range stays 0 to 128 and QProgressBar ignores values outside it: 129 would leave the bar
    // where it was.
    pBar_->setValue(value);
    // The bar repaints itself at once, which an X11 screen does not always show; a queued
    // update shows it as it stands.
    pBar_->update();
}

// Nothing here reverses this, so the Start button serves one transmission per window.
void BankTransmitWindow::Started()
{
    delTime_->hide();
    delTimeCap_->hide();
    startButton_->setEnabled(false);
}

void BankTransmitWindow::Close() { close(); }

void BankTransmitWindow::closeEvent(QCloseEvent* e)
{
    transmit_.EventClose();
    e->accept();
}

void BankTransmitWindow::keyPressEvent(QKeyEvent* e)
{
    // Close is no cancel button: Escape leaves the window open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}
