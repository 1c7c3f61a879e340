#include "banks/view/WriteSpoolWindow.h"
#include <QPointer>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <iterator>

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
    LabelA = label(0, 5, 436, 17, "-");
    LabelB = label(0, 32, 436, 18, "-");
    PushMORE = button(13, 62, 75, 20, "&More");
    PushCAN = button(274, 62, 75, 20, "&Cancel");
    PushOK = button(361, 62, 75, 20, "&OK");
    PushOK->setDefault(true);
    IntervalLabel = label(36, 116, 74, 18, "Interval ");
    IntervalSlider = new QSlider(Qt::Horizontal, this);
    IntervalSlider->setGeometry(122, 121, 100, 16);
    IntervalSlider->setRange(1, 1000);
    IntervalSlider->setValue(10);
    IntervalSlider->setSingleStep(1);
    IntervalSlider->setPageStep(20);
    IntervalSlider->setTracking(false);
    IntervalButton = button(234, 115, 80, 22, "10 mS");
    SentList = new QListWidget(this);
    SentList->setGeometry(20, 149, 409, 189);
    ButDone = button(178, 350, 80, 22, "DONE");
    // Tab order: the interval first, then its caption, the list and the buttons.
    QWidget* order[] = {IntervalSlider, IntervalButton, SentList, ButDone, PushCAN, PushMORE, PushOK};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(PushOK, &QPushButton::clicked, this, [this] { Spool.TransmitStartPrg(); });
    connect(PushCAN, &QPushButton::clicked, this, [this] { Spool.Cancel(); });
    connect(ButDone, &QPushButton::clicked, this, [this] { Spool.TransmitStopPrg(); });
    connect(PushMORE, &QPushButton::clicked, this, [this] {
        const bool more = !Spool.HasMore();
        Spool.SetMore(more);
        IntervalSlider->setVisible(more);
        IntervalButton->setVisible(more);
        SentList->setVisible(more);
        setFixedSize(449, more ? 400 : 90);
    });
    connect(IntervalSlider, &QSlider::valueChanged, this, [this](int value) { Spool.TmValueChanged(value); });
    IntervalSlider->setValue(Spool.EventOpen(IntervalSlider->value()));
}

void WriteSpoolWindow::SetLabelA(const std::string& text) { LabelA->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::SetLabelB(const std::string& text) { LabelB->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::ClearList() { SentList->clear(); }
void WriteSpoolWindow::AddRow(const std::string& text) { SentList->addItem(QString::fromStdString(text)); }
void WriteSpoolWindow::ShowDone(bool on) { ButDone->setVisible(on); }
void WriteSpoolWindow::SetIntervalCaption(const std::string& text) { IntervalButton->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::Close() { done(0); }

void WriteSpoolWindow::mousePressEvent(QMouseEvent* e)
{
    Spool.Cancel();
    e->accept();
}

// Cancel is no cancel button: Escape leaves the spool as it stands.
void WriteSpoolWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The window manager's close follows Cancel: ignored while sending.
void WriteSpoolWindow::reject() { Spool.Cancel(); }

void WriteSpoolWindow::Run(WindowOwner<WriteSpoolWindow>& owner, EditSession& session, const std::function<void(WriteSpool&)>& fill)
{
    // On the heap: the owner may delete it while it waits.
    QPointer<WriteSpoolWindow> w = new WriteSpoolWindow(session);
    owner.Slot() = w;
    fill(w->Spool);
    w->PushOK->setVisible(true);
    w->exec();
    delete w.data();
}
