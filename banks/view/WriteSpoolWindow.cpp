/*
 * Builds the fixed-size send dialog and passes its button clicks and slider moves to the spool it
 * owns. The spool answers through the view calls implemented here, which set the headings, rows
 * and interval caption, show or hide DONE, and close the dialog. Run makes the window, lets the
 * caller queue into the spool, then waits in a modal loop until the dialog is done. Cancel, a
 * mouse press and a window close all go to the spool's Cancel, so none of them ends the dialog by
 * itself.
 */
#include "banks/view/WriteSpoolWindow.h"
#include <QPointer>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <iterator>

// spool_ takes this window as its view before any widget exists, so its constructor must not call
// back into the view.
WriteSpoolWindow::WriteSpoolWindow(EditSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), spool_(session, *this)
{
    setWindowTitle("Send");
    // Controls from y = 115 down are cut off at height 90; More's 400 takes in DONE, which ends at
    // 350 + 22 = 372.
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
        // Dialog buttons are auto-default otherwise, and Enter would press the focused one instead
        // of OK.
        b->setAutoDefault(false);
        return b;
    };
    labelA_ = label(0, 5, 436, 17, "-");
    labelA_->setObjectName("LabelA");
    labelB_ = label(0, 32, 436, 18, "-");
    labelB_->setObjectName("LabelB");
    pushMORE_ = button(13, 62, 75, 20, "&More");
    pushMORE_->setObjectName("PushMORE");
    pushCAN_ = button(274, 62, 75, 20, "&Cancel");
    pushCAN_->setObjectName("PushCAN");
    pushOK_ = button(361, 62, 75, 20, "&OK");
    pushOK_->setDefault(true);
    intervalLabel_ = label(36, 116, 74, 18, "Interval ");
    intervalSlider_ = new QSlider(Qt::Horizontal, this);
    intervalSlider_->setObjectName("IntervalSlider");
    intervalSlider_->setGeometry(122, 121, 100, 16);
    intervalSlider_->setRange(1, 1000);
    intervalSlider_->setValue(10);
    intervalSlider_->setSingleStep(1);
    intervalSlider_->setPageStep(20);
    // Without tracking, a drag reports one value on release, not every step on the way.
    intervalSlider_->setTracking(false);
    intervalButton_ = button(234, 115, 80, 22, "10 mS");
    sentList_ = new QListWidget(this);
    sentList_->setObjectName("SentList");
    sentList_->setGeometry(20, 149, 409, 189);
    butDone_ = button(178, 350, 80, 22, "DONE");
    butDone_->setObjectName("ButDone");
    // Tab order: the interval first, then its caption, the list and the buttons.
    QWidget* order[] = {intervalSlider_, intervalButton_, sentList_, butDone_, pushCAN_, pushMORE_, pushOK_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(pushOK_, &QPushButton::clicked, this, [this] { spool_.TransmitStartPrg(); });
    connect(pushCAN_, &QPushButton::clicked, this, [this] { spool_.Cancel(); });
    connect(butDone_, &QPushButton::clicked, this, [this] { spool_.TransmitStopPrg(); });
    connect(pushMORE_, &QPushButton::clicked, this, [this] {
        const bool more = !spool_.HasMore();
        spool_.SetMore(more);
        intervalSlider_->setVisible(more);
        intervalButton_->setVisible(more);
        sentList_->setVisible(more);
        setFixedSize(449, more ? 400 : 90);
    });
    connect(intervalSlider_, &QSlider::valueChanged, this, [this](int value) { spool_.TmValueChanged(value); });
    // Connected first, so an opening value other than 10 reaches TmValueChanged; 10 itself emits
    // nothing.
    intervalSlider_->setValue(spool_.EventOpen(intervalSlider_->value()));
}

void WriteSpoolWindow::SetLabelA(const std::string& text) { labelA_->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::SetLabelB(const std::string& text) { labelB_->setText(QString::fromStdString(text)); }
void WriteSpoolWindow::ClearList() { sentList_->clear(); }
void WriteSpoolWindow::AddRow(const std::string& text) { sentList_->addItem(QString::fromStdString(text)); }
void WriteSpoolWindow::ShowDone(bool on) { butDone_->setVisible(on); }
void WriteSpoolWindow::SetIntervalCaption(const std::string& text) { intervalButton_->setText(QString::fromStdString(text)); }
// Not reject(), which is overridden here and would only call the spool's Cancel again.
void WriteSpoolWindow::Close() { done(0); }

void WriteSpoolWindow::mousePressEvent(QMouseEvent* e)
{
    spool_.Cancel();
    e->accept();
}

// Cancel is no cancel button: Escape leaves the spool as it stands.
void WriteSpoolWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cancel)) {
        // Taken here, the key never reaches QDialog, which would call reject() and so Cancel.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The window manager's close follows Cancel: ignored while sending.
void WriteSpoolWindow::reject() { spool_.Cancel(); }

void WriteSpoolWindow::Run(WindowOwner<WriteSpoolWindow>& owner, EditSession& session, const std::function<void(WriteSpool&)>& fill)
{
    // On the heap: the owner may delete it while it waits.
    QPointer<WriteSpoolWindow> w = new WriteSpoolWindow(session);
    owner.Slot() = w;
    fill(w->Spool());
    w->PushOK()->setVisible(true);
    w->exec();
    // Null if the owner deleted the window during exec(), and deleting null does nothing.
    delete w.data();
}
