#include "banks/view/BankReceiveWindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

BankReceiveWindow* BankReceiveWindow::Open(WindowOwner<BankReceiveWindow>& owner, EditSession& session, InstrumentLink& link,
                                           QPointer<BankReceive>& running)
{
    QPointer<BankReceiveWindow>& window = owner.Slot();
    if (!window)
        window = new BankReceiveWindow(session, link, running, QApplication::activeWindow());
    return window.data();
}

BankReceiveWindow::BankReceiveWindow(EditSession& session, InstrumentLink& link, QPointer<BankReceive>& running, QWidget* parent)
    : QDialog(parent), Receive(session, link, *this, running), session_(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Receive");
    // Modal, yet shown without waiting: the opener goes on.
    setModal(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(423, 106);
    StartButton = new QPushButton("Start", this);
    StartButton->setGeometry(315, 78, 86, 20);
    StartButton->setDefault(true);
    // Blank until there is something to say: a lone ":" under the bar reads as a fault.
    Stat = new QLabel(this);
    Stat->setGeometry(16, 46, 390, 20);
    PauseText = new QLabel(":", this);
    PauseText->setGeometry(111, 81, 86, 13);
    PBar = new QProgressBar(this);
    PBar->setGeometry(13, 28, 395, 20);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    CloseButton = new QPushButton("Close", this);
    CloseButton->setGeometry(217, 78, 86, 20);
    CloseButton->setAutoDefault(false);
    PauseSlider = new QSlider(Qt::Horizontal, this);
    PauseSlider->setGeometry(6, 81, 100, 16);
    PauseSlider->setRange(1, 100);
    PauseSlider->setPageStep(1);
    SType = new QLabel(":", this);
    SType->setGeometry(8, 2, 405, 20);
    SType->setAlignment(Qt::AlignCenter);
    QFont bold = SType->font();
    bold.setBold(true);
    SType->setFont(bold);

    connect(StartButton, &QPushButton::clicked, this, [this] { Receive.StartButtonAction(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    connect(PauseSlider, &QSlider::valueChanged, this, [this](int n) { Receive.PauseChanged(n); });
}

void BankReceiveWindow::SetHeading(const std::string& text) { SType->setText(QString::fromStdString(text)); }
void BankReceiveWindow::SetStat(const std::string& text) { Stat->setText(QString::fromStdString(text)); }
void BankReceiveWindow::SetPause(const std::string& text) { PauseText->setText(QString::fromStdString(text)); }
void BankReceiveWindow::SetProgressMax(int max) { PBar->setMaximum(max); }
void BankReceiveWindow::SetProgress(int value)
{
    PBar->setValue(value);
    // The bar repaints itself at once, which an X11 screen does not always show; a queued
    // update shows it as it stands.
    PBar->update();
}

void BankReceiveWindow::SetSlider(int n)
{
    // The pause follows the slider even when it already stood there.
    if (PauseSlider->value() == n)
        Receive.PauseChanged(n);
    PauseSlider->setValue(n);
}

void BankReceiveWindow::Close() { close(); }

bool BankReceiveWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Receive.EventActivate();
    return QDialog::event(e);
}

void BankReceiveWindow::closeEvent(QCloseEvent* e)
{
    Receive.EventClose();
    e->accept();
}

void BankReceiveWindow::keyPressEvent(QKeyEvent* e)
{
    // Close is no cancel button: Escape leaves the window open.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}
