#include "ui/view/NotePickerWindow.h"
#include "model/view/WindowPlacement.h"
#include "model/RunState.h"
#include "model/view/WindowOwner.h"
#include "model/ValueCaptions.h"
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>

namespace {
constexpr int ParamWidth = 676;
constexpr int StepWidth = 332;
}

NotePickerWindow* NotePickerWindow::Open(WindowOwner<NotePickerWindow>& owner, std::unique_ptr<NotePickerTargets> targets)
{
    QPointer<NotePickerWindow>& window = owner.Slot();
    if (!window)
        window = new NotePickerWindow(owner, std::move(targets));
    return window.data();
}

NotePickerWindow::NotePickerWindow(WindowOwner<NotePickerWindow>& owner, std::unique_ptr<NotePickerTargets> targets)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), owner_(owner), targets_(std::move(targets))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Split Point");
    setMinimumSize(ParamWidth, 48);
    setMaximumSize(716, 716);
    resize(716, 48);
    piano_ = targets_->MakePiano(this);
    piano_->setObjectName("PianoC");
    piano_->setGeometry(0, 0, 676, 48);
    // Bound by name: the keyboard is a control of the piano's, made by the factory above.
    connect(piano_, SIGNAL(KeyON(int)), this, SLOT(PianoCKeyOn(int)));
    connect(piano_, SIGNAL(KeyOFF(int)), this, SLOT(PianoCKeyOff(int)));
    connect(piano_, SIGNAL(ShowKey(int)), this, SLOT(PianoCShowKey(int)));
    stat_ = new QLabel(QStringLiteral("C#12"), this);
    stat_->setObjectName("StatusLabel");
    stat_->setGeometry(676, 0, 40, 48);
    stat_->setAlignment(Qt::AlignCenter);
    stat_->setStyleSheet(QStringLiteral("color: #C0C0C0; background: transparent;"));
    QFont f = stat_->font();
    f.setBold(true);
    f.setPixelSize(12);
    stat_->setFont(f);
}

NotePickerWindow::~NotePickerWindow() = default;

void NotePickerWindow::closeEvent(QCloseEvent* event)
{
    open_ = false;
    // Closed is ended: it deletes itself, and the next use makes a fresh one.
    owner_.Slot() = nullptr;
    QWidget::closeEvent(event);
}

void NotePickerWindow::SetTop(int top) { move(x(), top); }
void NotePickerWindow::SetLeft(int left) { move(left, y()); }

void NotePickerWindow::CloseMe() { close(); }

void NotePickerWindow::ShowMe(int target)
{
    target_ = target;
    const int w = target < 120 ? ParamWidth : StepWidth;
    setMinimumWidth(w);
    setMaximumWidth(w);
    resize(w, height());
    show();
    // Placed under the note control, but never past the screen's edge (a main window drawn
    // smaller on a small screen puts it there).
    WindowPlacement::OpenWithin(this, false);
    raise();
}

void NotePickerWindow::PianoCKeyOn(int key)
{
    if (target_ < 120) {
        targets_->SetSilence();
        targets_->SetParameter(target_, key);
        return;
    }
    const int value = 2 * key;
    if (value > 125)
        return;
    targets_->SetStep(target_ - 120, value);
}

void NotePickerWindow::PianoCKeyOff(int key)
{
    const bool again = key == lastKey_ && open_;
    lastKey_ = key;
    // The keyboard is still inside its release handling: the close only schedules the
    // deletion, so both stay valid until that handling has returned.
    if (again)
        close();
}

void NotePickerWindow::PianoCShowKey(int key) { stat_->setText(QString::fromStdString(ValueCaptions::KeyListCol(key))); }
