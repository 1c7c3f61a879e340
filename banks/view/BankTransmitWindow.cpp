#include "banks/view/BankTransmitWindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

BankTransmitWindow* BankTransmitWindow::Open(WindowOwner<BankTransmitWindow>& owner, EditSession& session)
{
    QPointer<BankTransmitWindow>& window = owner.Slot();
    if (!window)
        window = new BankTransmitWindow(session, QApplication::activeWindow());
    return window.data();
}

BankTransmitWindow::BankTransmitWindow(EditSession& session, QWidget* parent)
    : QDialog(parent), Transmit(session, *this), session_(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Transmit");
    // Modal, yet shown without waiting: the opener goes on.
    setModal(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(425, 107);
    StartButton = new QPushButton("Start", this);
    StartButton->setGeometry(315, 82, 86, 20);
    StartButton->setDefault(true);
    // Blank until there is something to say: a lone ":" under the bar reads as a fault.
    Stat = new QLabel(this);
    Stat->setGeometry(15, 52, 395, 17);
    DelTimeCap = new QLabel(":", this);
    DelTimeCap->setGeometry(118, 81, 86, 13);
    PBar = new QProgressBar(this);
    PBar->setGeometry(15, 32, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    CloseButton = new QPushButton("Close", this);
    CloseButton->setGeometry(215, 82, 86, 20);
    CloseButton->setAutoDefault(false);
    DelTime = new QSlider(Qt::Horizontal, this);
    DelTime->setGeometry(7, 81, 100, 16);
    DelTime->setRange(1, 200);
    DelTime->setValue(1);
    DelTime->setPageStep(5);
    SendCap = new QLabel(":", this);
    SendCap->setGeometry(15, 0, 395, 22);
    SendCap->setAlignment(Qt::AlignCenter);
    QFont bold = SendCap->font();
    bold.setBold(true);
    SendCap->setFont(bold);

    connect(StartButton, &QPushButton::clicked, this, [this] { Transmit.StartButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { Transmit.CloseClicked(); });
    connect(DelTime, &QSlider::valueChanged, this, [this](int value) { Transmit.DelTimeValueChanged(value); });
}

void BankTransmitWindow::SetHeading(const std::string& text) { SendCap->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetStat(const std::string& text) { Stat->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetDelayCaption(const std::string& text) { DelTimeCap->setText(QString::fromStdString(text)); }
void BankTransmitWindow::SetProgress(int value)
{
    PBar->setValue(value);
    // The bar repaints itself at once, which an X11 screen does not always show; a queued
    // update shows it as it stands.
    PBar->update();
}

void BankTransmitWindow::Started()
{
    DelTime->hide();
    DelTimeCap->hide();
    StartButton->setEnabled(false);
}

void BankTransmitWindow::Close() { close(); }

void BankTransmitWindow::closeEvent(QCloseEvent* e)
{
    Transmit.EventClose();
    e->accept();
}

void BankTransmitWindow::keyPressEvent(QKeyEvent* e)
{
    // Close is no cancel button: Escape leaves the window open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}
