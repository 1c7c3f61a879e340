#include "banks/view/WriteSpoolWindow.h"
#include "controls/view/OpenWindow.h"
#include "model/Program_Hooks.h"
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

WriteSpoolWindow::WriteSpoolWindow(EditSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Spool(session, *this)
{
    setWindowTitle("Send");
    setFixedSize(449, 90);
    auto label = [this](int x, int y, int w, int h, const char* text) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, w, h);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto button = [this](int x, int y, int w, int h, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        return b;
    };
    Label_A = label(0, 5, 436, 17, "-");
    Label_B = label(0, 32, 436, 18, "-");
    PushMORE = button(13, 62, 75, 20, "&More");
    PushCAN = button(274, 62, 75, 20, "&Cancel");
    PushOK = button(361, 62, 75, 20, "&OK");
    PushOK->setDefault(true);
    intTM = label(36, 116, 74, 18, "Interval ");
    TM = new QSlider(Qt::Horizontal, this);
    TM->setGeometry(122, 121, 100, 16);
    TM->setRange(1, 1000);
    TM->setValue(10);
    TM->setSingleStep(1);
    TM->setPageStep(20);
    TM->setTracking(false);
    ButTM = button(234, 115, 80, 22, "10 mS");
    LB = new QListWidget(this);
    LB->setGeometry(20, 149, 409, 189);
    ButDone = button(178, 350, 80, 22, "DONE");

    connect(PushOK, &QPushButton::clicked, this, [this] { Spool.TransmitStartPrg(); });
    connect(PushCAN, &QPushButton::clicked, this, [this] { Spool.Cancel(); });
    connect(ButDone, &QPushButton::clicked, this, [this] { Spool.TransmitStopPrg(); });
    connect(PushMORE, &QPushButton::clicked, this, [this] {
        const bool more = !Spool.isMore;
        Spool.SetMore(more);
        TM->setVisible(more);
        ButTM->setVisible(more);
        LB->setVisible(more);
        setFixedSize(449, more ? 400 : 90);
    });
    connect(TM, &QSlider::valueChanged, this, [this](int value) { Spool.TmValueChanged(value); });
    TM->setValue(Spool.EventOpen(TM->value()));
}

void WriteSpoolWindow::SetLabelA(const std::string& text) { Label_A->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::SetLabelB(const std::string& text) { Label_B->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::ClearList() { LB->clear(); }
void WriteSpoolWindow::AddRow(const std::string& text) { LB->addItem(QString::fromStdString(text)); }
void WriteSpoolWindow::ShowDone(bool on) { ButDone->setVisible(on); }
void WriteSpoolWindow::SetIntervalCaption(const std::string& text) { ButTM->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::Close() { done(0); }

void WriteSpoolWindow::mousePressEvent(QMouseEvent* e)
{
    Spool.Cancel();
    e->accept();
}

// Escape and the window manager's close follow Cancel: ignored while sending.
void WriteSpoolWindow::reject() { Spool.Cancel(); }

WriteSpoolWindow* WriteSpoolWindow::Current() { return OpenWindow<WriteSpoolWindow>(); }

void WriteSpoolWindow::Run(EditSession& session, const std::function<void(WriteSpool&)>& fill)
{
    WriteSpoolWindow w(session);
    fill(w.Spool);
    w.PushOK->setVisible(true);
    w.exec();
}
