#include "generators/view/PadControl.h"
#include "model/ValueFit.h"
#include "generators/view/GeneratorWindowServices.h"
#include "model/view/DrawnText.h"
#include "controls/view/LedCheck.h"
#include "controls/view/ZeltBut.h"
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
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        owner_->paintPad(g);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->P_A_D_MouseDown(int(e->position().x()), int(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            owner_->P_A_D_MouseDrag(int(e->position().x()), int(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->P_A_D_MouseUp(int(e->position().x()), int(e->position().y()));
    }

private:
    PadControl* owner_;
};

namespace {
ZeltBut* makeButton(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* b = new ZeltBut(parent);
    b->setObjectName(name);
    b->SetMe("", 0, 0, 0, 0, 0, 0, 1);
    b->setBounds(left, top, width, 18);
    return b;
}
}

PadControl::PadControl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(184, 361);
    xa_ = makeButton(this, "Pad_X_assign_A", 34, 234, 130);
    yb_ = makeButton(this, "Pad_Y_assign_B", 34, 312, 130);
    xb_ = makeButton(this, "Pad_X_assign_B", 34, 258, 130);
    ya_ = makeButton(this, "Pad_Y_assign_A", 34, 288, 130);
    presets_ = makeButton(this, "Presets", 14, 201, 160);
    pad_ = new PadCanvas(this);
    pad_->setObjectName("P_A_D");
    pad_->setGeometry(10, 8, 100, 100);
    resetB_ = new LedCheck(this);
    resetB_->setObjectName("ResetB");
    resetB_->setGeometry(34, 338, 100, 13); // the words "Timed reset" are drawn over it
    timePar_.setInterval(100);
    connect(&timePar_, &QTimer::timeout, this, &PadControl::TimePar_Action);

    for (ZeltBut* b : {xa_, yb_, xb_, ya_, presets_}) {
        connect(b, &ZeltBut::OpenMe, b, [b, this] {
            b->Style = 111;
            b->SetJustific(b == presets_ ? 1 : 0, 11, 0, 1);
        });
        b->installEventFilter(this);
    }
    for (ZeltBut* b : {xa_, yb_, xb_, ya_})
        connect(b, &ZeltBut::Changed, this, [b, this] { axisClicked(b); });
    connect(presets_, &ZeltBut::Changed, this, [this] {
        const QPoint at = QCursor::pos();
        Set_Preset(PadPC->Select_Preset(at.x(), at.y()));
    });
    apply_.MaxOf = [](int64_t byte) { return GeneratorWindow::Services().ParamMax(byte); };
    apply_.Send = [](int64_t byte, int64_t value) {
        GeneratorWindow::Services().SendParam(byte, value);
    };
}

PadControl::~PadControl() = default;

QWidget* PadControl::P_A_D() const { return pad_; }

void PadControl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Event_Open();
}

void PadControl::Event_Open()
{
    if (opened_)
        return;
    opened_ = true;
    if (!PadPC)
        PadPC = std::make_unique<PadPresets>();
    pad_->setGeometry(int(double(width() - 170) / 2.0), 4, 170, 170);
    Set_Preset(0);
    if (!GeneratorWindow::Services().IsMac())
        resetB_->SetValue(true);
}

// ---- presets and axis slots ----

std::string PadControl::Get_ParDescription(int64_t entry) const
{
    if (entry < 0 || !PadPC || entry >= int64_t(PadPC->GPC->GenPar_Desc.size()))
        return "NONE";
    return PadPC->GPC->GenPar_Desc[size_t(entry)];
}

void PadControl::assign(ZeltBut* button, int64_t entry)
{
    if (button == xa_)
        PadPC->set_Pad_XA(entry);
    else if (button == xb_)
        PadPC->set_Pad_XB(entry);
    else if (button == ya_)
        PadPC->set_Pad_YA(entry);
    else
        PadPC->set_Pad_YB(entry);
    button->tag = entry;
    button->SetCaption(Get_ParDescription(entry));
}

void PadControl::Set_PadX_A(int64_t entry) { assign(xa_, entry); }
void PadControl::Set_PadX_B(int64_t entry) { assign(xb_, entry); }
void PadControl::Set_PadY_A(int64_t entry) { assign(ya_, entry); }
void PadControl::Set_PadY_B(int64_t entry) { assign(yb_, entry); }

void PadControl::axisClicked(ZeltBut* button)
{
    const QPoint at = QCursor::pos();
    const int64_t chosen = PadPC->GPC->Pad_Pop(at.x(), at.y());
    if (chosen <= 999)
        assign(button, chosen);
}

void PadControl::SetMousePad(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb)
{
    presets_->SetCaption(name);
    Set_PadX_A(xa);
    Set_PadX_B(xb);
    Set_PadY_A(ya);
    Set_PadY_B(yb);
}

void PadControl::Set_Preset(int64_t n)
{
    if (n < 0 || !PadPC || n > PadPC->Size())
        return;
    presets_->tag = n;
    PadPC->set_CurPad(n);
    SetMousePad(PadPC->get_Pad_Name(), PadPC->get_Pad_XA(), PadPC->get_Pad_XB(), PadPC->get_Pad_YA(),
                PadPC->get_Pad_YB());
}

void PadControl::LoadPad(const Bytes& record)
{
    if (!PadPC)
        PadPC = std::make_unique<PadPresets>();
    if (record.size() < PadPresets::RecordSize)
        return;
    PadPC->Pad_Add(record);
    Set_Preset(PadPC->PST_Factory_Size + 1);
}

Bytes PadControl::SavePad() const
{
    return PadPC ? PadPC->Pad_Collect() : Bytes(PadPresets::RecordSize, 0);
}

void PadControl::ButtonWheel(ZeltBut* button, int verticalDelta)
{
    // A purely horizontal scroll says nothing about up or down.
    if (verticalDelta == 0 || !PadPC)
        return;
    const int64_t next = button->tag + (verticalDelta < 0 ? -1 : 1);
    if (button == presets_) {
        Set_Preset(ValueFit::AssertSize(next, -1, PadPC->Size()));
        return;
    }
    assign(button, ValueFit::AssertSize(next, -1, PadPC->GPC->GenUsablePar_Count));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        for (ZeltBut* b : {xa_, yb_, xb_, ya_, presets_})
            if (watched == b) {
                ButtonWheel(b, static_cast<QWheelEvent*>(event)->angleDelta().y());
                return false;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- dragging ----

bool PadControl::P_A_D_MouseDown(int, int)
{
    Pad_ON = true;
    OnStart();
    return true;
}

void PadControl::P_A_D_MouseDrag(int x, int y)
{
    if (!Pad_ON)
        return;
    XXX = ValueFit::AssertSize(x, 0, PadApply::Side);
    YYY = ValueFit::AssertSize(y, 0, PadApply::Side);
    if (!resetB_->Value) {
        Pad_Drag(XXX, YYY);
        return;
    }
    pending_ = true;
    if (!timePar_.isActive())
        timePar_.start();
}

void PadControl::P_A_D_MouseUp(int x, int y) { emit Event_Pad_Mouse_Up(x, y); }

void PadControl::TimePar_Action()
{
    // Only a drag position not yet applied is sent; a pad at rest sends nothing.
    if (!pending_)
        return;
    pending_ = false;
    Pad_Drag(XXX, YYY);
}

void PadControl::Pad_Drag(int64_t x, int64_t y)
{
    if (!PadPC)
        return;
    if (apply_.Pad_Drag(x, y, *PadPC))
        pad_->update();
}

// ---- painting ----

void PadControl::paintPad(QPainter& g)
{
    g.fillRect(QRect(0, 0, 170, 170), QColor(0x29, 0x29, 0x29));
    if (const BundlePicture pic = _x_morphpic::morphpic(); pic && !pic->isNull())
        g.drawImage(QRect(0, 0, 170, 170), *pic, QRect(0, 0, 170, 170));
    g.setPen(QColor(0xEE, 0xBB, 0x51));
    g.drawLine(int(apply_.Pad_X), 0, int(apply_.Pad_X), 170);
    g.drawLine(0, int(apply_.Pad_Y), 170, int(apply_.Pad_Y));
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
    g.drawRect(l - 4, t - 4, 177, 177);
    g.drawRect(l - 2, t - 2, 173, 173);
    g.setPen(QColor(0xF7, 0xF7, 0xF7));
    QFont f("Helvetical");
    f.setPixelSize(11);
    g.setFont(f);
    DrawnText::DrawLine(g, this, resetB_->x() + 26, resetB_->y() + 10, resetB_->x() + resetB_->width(), "Timed reset");
}
