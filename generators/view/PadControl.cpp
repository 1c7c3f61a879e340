/*
 * Turns drags on a square canvas into parameter changes and lets five buttons choose the preset
 * and the entries of the four axis slots. The canvas passes its mouse events to the panel, which
 * clamps the point and hands it with the presets to PadApply; that object was given the panel as
 * its Parameters, so MaxOf and Send are its way to the synth services. Preset changes run through
 * SetPreset and SetMousePad into Assign, which keeps preset data, button tag and caption in step.
 * Preset selection, wheel steps and drags do nothing until presetsInUse_ is set by the first show
 * or by LoadPad.
 */
#include "generators/view/PadControl.h"
#include "model/view/EditorFonts.h"
#include "model/ValueFit.h"
#include "generators/view/GeneratorWindowServices.h"
#include "model/view/DrawnText.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "model/view/BundlePictures.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>


// The pad itself: takes the mouse and paints through its panel.
class PadCanvas : public QWidget {
public:
    explicit PadCanvas(PadControl* owner)
        : QWidget(owner), owner_(owner)
    {
        // Qt does not clear the canvas before painting, so PaintPad has to cover all of it; its
        // fill is 170 by 170, the size EventOpen gives the canvas.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A click on the pad leaves the keyboard focus where it was, so the window goes on
        // receiving the note keys.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        owner_->PaintPad(g);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->PADMouseDown(int(e->position().x()), int(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event reports no single button, so the held buttons are tested instead.
        if (e->buttons() & Qt::LeftButton)
            owner_->PADMouseDrag(int(e->position().x()), int(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->PADMouseUp(int(e->position().x()), int(e->position().y()));
    }

private:
    PadControl* owner_;
};

namespace {
CommandButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* b = new CommandButton(parent);
    b->setObjectName(name);
    b->SetMe("", 0, 0, 0, 0, 0, 0, 1);
    b->SetBounds(left, top, width, 18);
    return b;
}
}

PadControl::PadControl(GeneratorServices& links, GeneratorWindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services), padPresets_(links)
{
    // The panel fills no background of its own; the dark fill of the window behind it shows
    // through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(184, 361);
    xa_ = MakeButton(this, "Pad_X_assign_A", 34, 234, 130);
    yb_ = MakeButton(this, "Pad_Y_assign_B", 34, 312, 130);
    xb_ = MakeButton(this, "Pad_X_assign_B", 34, 258, 130);
    ya_ = MakeButton(this, "Pad_Y_assign_A", 34, 288, 130);
    presets_ = MakeButton(this, "Presets", 14, 201, 160);
    pad_ = new PadCanvas(this);
    pad_->setObjectName("P_A_D");
    // A provisional size: EventOpen sets the final 170 by 170 before the canvas is used.
    pad_->setGeometry(10, 8, 100, 100);
    resetB_ = new LedCheck(this);
    resetB_->setObjectName("ResetB");
    resetB_->setGeometry(34, 338, 100, 13); // the words "Timed reset" are drawn over it
    // The timer is a member and also a child. Members are destroyed before the QObject base
    // deletes children, and the timer leaves its parent's list then, so it is not deleted twice.
    timePar_.setParent(this);
    timePar_.setObjectName("TimePar");
    timePar_.setInterval(100);
    connect(&timePar_, &QTimer::timeout, this, &PadControl::TimeParAction);

    for (CommandButton* b : {xa_, yb_, xb_, ya_, presets_}) {
        connect(b, &CommandButton::OpenMe, b, [b, this] {
            b->SetStyle(111);
            b->SetJustific(b == presets_ ? 1 : 0, 11, 0, 1);
        });
        // The filter shows the panel each button's wheel events before the button gets them.
        b->installEventFilter(this);
    }
    for (CommandButton* b : {xa_, yb_, xb_, ya_})
        connect(b, &CommandButton::Changed, this, [b, this] { AxisClicked(b); });
    connect(presets_, &CommandButton::Changed, this, [this] {
        const QPoint at = QCursor::pos();
        // SetPreset ignores a negative result, so the current preset then stays.
        SetPreset(padPresets_.SelectPreset(at.x(), at.y()));
    });
}

PadControl::~PadControl() = default;

int64_t PadControl::MaxOf(int64_t byte) { return services_.ParamMax(byte); }

void PadControl::Send(int64_t byte, int64_t value) { services_.SendParam(byte, value); }

void PadControl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    EventOpen();
}

void PadControl::EventOpen()
{
    if (opened_)
        return;
    // Both flags are set before SetPreset(0), which would return at once without presetsInUse_. A
    // record loaded after the first show then replaces this selection with its own preset.
    opened_ = true;
    presetsInUse_ = true;
    // At the constructor's width of 184 the left edge is (184 - 170) / 2 = 7.
    pad_->setGeometry(int(double(width() - 170) / 2.0), 4, 170, 170);
    SetPreset(0);
    if (!services_.UsesClientBackEnd())
        resetB_->SetValue(true);
}

// ---- presets and axis slots ----

std::string PadControl::GetParDescription(int64_t entry) const
{
    // Negative entries are turned away before the cast to size_t, which would make them huge. They
    // stand for an empty slot and read "NONE", as does an entry past the end of the list.
    if (entry < 0 || !presetsInUse_ || entry >= int64_t(padPresets_.Engine().EntryDescription().size()))
        return "NONE";
    return padPresets_.Engine().EntryDescription()[size_t(entry)];
}

// Writes the slot, the tag and the caption together; ButtonWheel later counts on from the tag. The
// last branch takes whatever button is left as Y-B, so presets_ must not be passed in.
void PadControl::Assign(CommandButton* button, int64_t entry)
{
    if (button == xa_)
        padPresets_.SetPadXa(entry);
    else if (button == xb_)
        padPresets_.SetPadXb(entry);
    else if (button == ya_)
        padPresets_.SetPadYa(entry);
    else
        padPresets_.SetPadYb(entry);
    button->SetTag(entry);
    button->SetCaption(GetParDescription(entry));
}

void PadControl::SetPadXA(int64_t entry) { Assign(xa_, entry); }
void PadControl::SetPadXB(int64_t entry) { Assign(xb_, entry); }
void PadControl::SetPadYA(int64_t entry) { Assign(ya_, entry); }
void PadControl::SetPadYB(int64_t entry) { Assign(yb_, entry); }

void PadControl::AxisClicked(CommandButton* button)
{
    const QPoint at = QCursor::pos();
    const int64_t chosen = padPresets_.Engine().PadPop(at.x(), at.y());
    // A result above 999 leaves the slot as it was; a negative one is assigned and empties it.
    if (chosen <= 999)
        Assign(button, chosen);
}

void PadControl::SetMousePad(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb)
{
    presets_->SetCaption(name);
    SetPadXA(xa);
    SetPadXB(xb);
    SetPadYA(ya);
    SetPadYB(yb);
}

void PadControl::SetPreset(int64_t n)
{
    // The upper bound is inclusive: the wheel can pass Size() itself and it is accepted.
    if (n < 0 || !presetsInUse_ || n > padPresets_.Size())
        return;
    presets_->SetTag(n);
    // The getters below take no index, so the current pad has to be switched before they are read.
    padPresets_.SetCurPad(n);
    SetMousePad(padPresets_.GetPadName(), padPresets_.GetPadXa(), padPresets_.GetPadXb(), padPresets_.GetPadYa(),
                padPresets_.GetPadYb());
}

void PadControl::LoadPad(const Bytes& record)
{
    // Set before SetPreset is called, since that refuses to select anything while the flag is off.
    presetsInUse_ = true;
    if (record.size() < PadPresets::RecordSize)
        return;
    padPresets_.PadAdd(record);
    SetPreset(padPresets_.FactorySize() + 1);
}

Bytes PadControl::SavePad() const
{
    // The blank record has the full RecordSize, so it still passes the length check in
    // FileLoadPad.
    return presetsInUse_ ? padPresets_.PadCollect() : Bytes(PadPresets::RecordSize, 0);
}

void PadControl::ButtonWheel(CommandButton* button, int verticalDelta)
{
    // A purely horizontal scroll says nothing about up or down.
    if (verticalDelta == 0 || !presetsInUse_)
        return;
    // One event moves one step whatever the size of its delta: 15 and 240 both add 1, and -120
    // subtracts 1.
    const int64_t next = button->Tag() + (verticalDelta < 0 ? -1 : 1);
    if (button == presets_) {
        // Stepping down from preset 0 gives -1, which SetPreset refuses, so the selection and its
        // tag stay at 0.
        SetPreset(ValueFit::AssertSize(next, -1, padPresets_.Size()));
        return;
    }
    // Here -1 is a valid stop: it empties the slot and the button reads "NONE".
    Assign(button, ValueFit::AssertSize(next, -1, padPresets_.Engine().LastUsableEntry()));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        for (CommandButton* b : {xa_, yb_, xb_, ya_, presets_})
            if (watched == b) {
                ButtonWheel(b, static_cast<QWheelEvent*>(event)->angleDelta().y());
                // False lets the event travel on to the button after the step has been made.
                return false;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- dragging ----

bool PadControl::PADMouseDown(int, int)
{
    // A press alone sends nothing; the first move supplies the position.
    pressed_ = true;
    OnStart();
    return true;
}

void PadControl::PADMouseDrag(int x, int y)
{
    if (!pressed_)
        return;
    // Moves keep arriving while the button is held outside the canvas, so x = -12 is stored as 0.
    dragX_ = ValueFit::AssertSize(x, 0, PadApply::Side);
    dragY_ = ValueFit::AssertSize(y, 0, PadApply::Side);
    // With the switch off each move is applied at once. With it on a move only stores its point,
    // and ten moves within 100 ms lead to a single PadDrag with the last one.
    if (!resetB_->Value()) {
        PadDrag(dragX_, dragY_);
        return;
    }
    // Once running the timer ticks for the panel's life, also with the mouse at rest, so an
    // assignment made meanwhile takes effect at the stored position.
    if (!timePar_.isActive())
        timePar_.start();
}

void PadControl::PADMouseUp(int x, int y) { emit EventPadMouseUp(x, y); }

void PadControl::TimeParAction() { PadDrag(dragX_, dragY_); }

void PadControl::PadDrag(int64_t x, int64_t y)
{
    if (!presetsInUse_)
        return;
    // The canvas is repainted only when PadApply returns true for the point.
    if (apply_.PadDrag(x, y, padPresets_))
        pad_->update();
}

// ---- painting ----

void PadControl::PaintPad(QPainter& g)
{
    g.fillRect(QRect(0, 0, 170, 170), QColor(0x29, 0x29, 0x29));
    // Without the picture the dark fill above remains as the background.
    if (const BundlePicture pic = BundlePictures::Morphpic(); pic && !pic->isNull())
        g.drawImage(QRect(0, 0, 170, 170), *pic, QRect(0, 0, 170, 170));
    g.setPen(QColor(0xEE, 0xBB, 0x51));
    // The cross hair follows the position held by apply_, not dragX_ and dragY_, which may be
    // ahead of it until the next timer tick.
    g.drawLine(int(apply_.PadX()), 0, int(apply_.PadX()), 170);
    g.drawLine(0, int(apply_.PadY()), 170, int(apply_.PadY()));
}

void PadControl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QColor(0xF4, 0xF4, 0xF4));
    DrawnText::DrawLine(g, this, 4, presets_->y() - 8, width(), "Presets:");
    DrawnText::DrawLine(g, this, 4, xa_->y() + 12, xa_->x(), "A-X:");
    DrawnText::DrawLine(g, this, 4, xb_->y() + 12, xb_->x(), "B-X:");
    DrawnText::DrawLine(g, this, 4, ya_->y() + 12, ya_->x(), "A-Y:");
    DrawnText::DrawLine(g, this, 4, yb_->y() + 12, yb_->x(), "B-Y:");
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.setBrush(Qt::NoBrush);
    const int l = pad_->x(), t = pad_->y();
    // With the pad at 7,4 and 170 wide, its pixels end at x = 176. This frame runs from 3 to 180,
    // four pixels outside on both sides; the next runs from 5 to 178, two pixels outside.
    g.drawRect(l - 4, t - 4, 177, 177);
    g.drawRect(l - 2, t - 2, 173, 173);
    g.setPen(QColor(0xF7, 0xF7, 0xF7));
    QFont f = EditorFonts::Named("Helvetical");
    f.setPixelSize(11);
    g.setFont(f);
    DrawnText::DrawLine(g, this, resetB_->x() + 26, resetB_->y() + 10, resetB_->x() + resetB_->width(), "Timed reset");
}
