/*
 * Paints and drives a panel of controls that live in the shared array Module_GenSupport::ParV, not
 * in the widget. Background, boxes, titles and controls are composed into BUFF, and paintEvent
 * copies BUFF to the screen; a value change redraws just its own control there. Mouse positions
 * are tested against ControlRect, converted to the control's own scale and passed on, with
 * CurControl remembering which control the press hit. The first show runs Open_Mac, which creates
 * BUFF; until then values are stored but not drawn.
 */
#include "edit/view/EditACon.h"
#include "model/EditSession.h"
#include "model/Declaration_Module.h"
#include "model/view/BundlePictures.h"
#include "model/view/appMode_Module.h"
#include "model/Module_GenSupport.h"
#include "model/ZeltVirCont.h"
#include "controls/view/EnvClass.h"
#include "controls/view/ZeltLed.h"
#include "controls/view/ZeltVirContPaint.h"
#include "edit/EditorHooks.h"
#include "edit/ModPop.h"
#include "edit/ModuleNew.h"
#include "midi/Program_Module.h"
#include <QtGui/QFontDatabase>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <cmath>

using EditAConLayout::Rect;

// May stay empty; Event_MouseDown then takes the sequencer view as not shown.
std::function<bool()> EditACon::SequencerViewShown;

// Plain pointers to child widgets: the panel is their Qt parent and deletes them, so Parts must
// not.
struct EditACon::Parts {
    std::array<EnvClass*, 3> env{}; // Env0 filter, Env1 amplifier, Env2 envelope 3
    ZeltLed* parSyncE = nullptr;
    ZeltLed* parSyncO = nullptr;
    // The sync LEDs are addressed by command code: 600 is parSyncO, 601 is parSyncE, and another
    // code gives null.
    ZeltLed* led(int code) const { return code == 600 ? parSyncO : code == 601 ? parSyncE : nullptr; }
};

namespace {

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The platform's "System" face at a size given in panel pixels (fractions kept).
QFont panelFont(double pixels, bool bold, const QPaintDevice* device)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    // Points are pixels times 72 over the device's dpi: 12 pixels at 96 dpi make 9 points. Without
    // a usable dpi, 72 is taken and points equal pixels. The floor of 0.5 is there because Qt
    // refuses a point size of zero or less.
    f.setPointSizeF(std::max(0.5, pixels * 72.0 / dpi));
    f.setBold(bold);
    return f;
}

// The background is decoded from its pack once and kept: it never changes during a run.
const QImage& background()
{
    static QImage picture = appMode_Module::get_MobackSndX4();
    return picture;
}

QImage wrap(const ZeltPicture& pic)
{
    // An empty picture, or one with fewer pixels than its size calls for, becomes a null image, so
    // Qt does not read past the buffer.
    if (pic.Width <= 0 || pic.Height <= 0 || pic.Pixels.size() < size_t(pic.Width) * size_t(pic.Height))
        return QImage();
    // The image uses the picture's memory without copying it, so the picture must outlive the
    // returned QImage.
    return QImage(reinterpret_cast<const uchar*>(pic.Pixels.data()), pic.Width, pic.Height, pic.Width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QLabel* makeLabel(QWidget* parent, const char* text, const char* family, int size, bool bold, QColor colour,
                  const char* tooltip)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    QFont f(QString::fromLatin1(family));
    // This pixel size holds until the panel is rescaled; layoutOwnControls then replaces the whole
    // font with one from panelFont.
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(false);
    if (tooltip)
        l->setToolTip(QString::fromUtf8(tooltip));
    return l;
}

} // namespace

EditACon::EditACon(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>())
{
    // Qt no longer clears the widget before painting, since paintEvent draws BUFF over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves with no button down must arrive too: they set msX and msY, which the wheel uses to
    // find its control.
    setMouseTracking(true);
    curSndT_ = makeLabel(this, "Untitled", "Arial", 18, true, QColor(16, 16, 16), "Program name -click to rename");
    parts_->env[0] = new EnvClass(this);
    parts_->env[2] = new EnvClass(this);
    parts_->env[1] = new EnvClass(this);
    curSndC_ = makeLabel(this, "---------", "Arial", 12, false, QColor(70, 70, 70), "Program category - click to change");
    curSndN_ = makeLabel(this, "A:001", "Arial", 12, false, QColor(37, 37, 37), nullptr);
    parts_->parSyncE = new ZeltLed(this);
    parts_->parSyncE->setToolTip(QStringLiteral("Adjust all envelopes in the same time"));
    parts_->parSyncO = new ZeltLed(this);
    parts_->parSyncO->setToolTip(QStringLiteral("Adjust OSC 1 and OSC 2 parameters in the same time"));
    // Clicks on the labels come to eventFilter, which turns a release into renaming or the
    // category menu.
    for (QLabel* l : {curSndT_, curSndC_, curSndN_})
        l->installEventFilter(this);
}

EditACon::~EditACon() = default;

ZeltVirCont* EditACon::control(int index) const
{
    // Null stands for an index outside ParV as well as for an empty slot, so callers test a single
    // result.
    if (index < 0 || index >= int(Module_GenSupport::ParV.size()))
        return nullptr;
    return Module_GenSupport::ParV[size_t(index)].get();
}

Rect EditACon::ControlRect(int index) const
{
    const ZeltVirCont* c = control(index);
    if (!c)
        return {};
    // When the control was last scaled to this panel's factor, its stored place already fits and
    // needs no calculation.
    if (c->ScaleWN == ScaleWN)
        return {c->Left, c->Top, c->Width, c->Height};
    // The shared control carries another panel's scale: place it at ours, with the
    // control's own single-precision rule.
    const float s = ScaleWN;
    // Fractions are cut, not rounded: mLeft 101 at scale 0.75 is 75.75 and gives 75.
    return {int(std::trunc(s * c->mLeft)), int(std::trunc(s * c->mTop)), int(std::trunc(s * c->mWidth)),
            int(std::trunc(s * c->mHeight))};
}

int EditACon::toControl(const ZeltVirCont& c, int panelOffset) const
{
    // Equal scales need no conversion, and the test for a positive scale keeps the division below
    // away from zero.
    if (c.ScaleWN == ScaleWN || !(ScaleWN > 0))
        return panelOffset;
    // An offset of 30 on a panel at scale 1.5 becomes 20 for a control at scale 1.0.
    return int(std::trunc(double(panelOffset) * c.ScaleWN / ScaleWN));
}

void EditACon::drawControl(QPainter& p, int index)
{
    ZeltVirCont* c = control(index);
    if (!c)
        return;
    const Rect r = ControlRect(index);
    if (r.left == 0)
        return; // no place on the panel
    if (c->ScaleWN == ScaleWN) {
        // Without a picture nothing is drawn, and BUFF keeps the pixels it had at this place.
        if (c->ImageX)
            p.drawImage(QPoint(r.left, r.top), wrap(*c->ImageX));
        return;
    }
    // Draw a copy at this panel's scale, so the shared control keeps the main panel's.
    ZeltVirCont copy(*c);
    copy.ScaleMe(ScaleWN);
    if (copy.ImageX)
        p.drawImage(QPoint(r.left, r.top), wrap(*copy.ImageX));
}

void EditACon::Open_Mac()
{
    opened_ = true;
    // The panel is laid out at scale 1 first; later sizes come through ScaleMe.
    ScaleWN = 1.0f;
    SetInitial();
    const int tops[3] = {171, 334, 497};
    for (int g = 0; g < 3; ++g) {
        parts_->env[size_t(g)]->setBounds(348, tops[g], 218, 80);
        parts_->env[size_t(g)]->setVisible(true);
    }
    int tN = 0, tC = 0, tT = 0;
    // When LabelTops returns false the labels keep their present tops, because the setGeometry
    // calls below pass the current y back in.
    if (EditAConLayout::LabelTops(EditSession::Current().Model(), tN, tC, tT)) {
        curSndN_->move(curSndN_->x(), tN);
        curSndC_->move(curSndC_->x(), tC);
        curSndT_->move(curSndT_->x(), tT);
    }
    curSndC_->setGeometry(756, curSndC_->y(), 95, 18);
    curSndN_->setGeometry(702, curSndN_->y(), 38, 18);
    curSndT_->setGeometry(702, curSndT_->y(), 149, 22);
    resize(EditAConLayout::BaseWidth, EditAConLayout::BaseHeight);
    // Made after the resize, so that width() and height() are already those of the base layout.
    BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    PaintBUFF();
}

void EditACon::SetInitial()
{
    for (const auto& [led, setup] : {std::pair{parts_->parSyncO, EditAConLayout::SyncOscLed()},
                                     std::pair{parts_->parSyncE, EditAConLayout::SyncEnvLed()}})
        led->SetMe(setup.caption, setup.code, setup.left, setup.top, setup.width, setup.height, setup.ctlType,
                   setup.ledType);
    EditAConLayout::EnvBinding b;
    // Where a model has no binding for a graph, that graph's parameters are left untouched.
    for (int g = 0; g < 3; ++g)
        if (EditAConLayout::EnvelopeBinding(EditSession::Current().Model(), g, b))
            parts_->env[size_t(g)]->InitializePar(b.par[0], b.par[1], b.par[2], b.par[3]);
    for (int g = 0; g < 3; ++g)
        if (EditAConLayout::EnvelopeBinding(EditSession::Current().Model(), g, b))
            parts_->env[size_t(g)]->InitializeNR(b.nrpn[0], b.nrpn[1], b.nrpn[2], b.nrpn[3]);
}

// Rebuilds the whole picture from back to front. Controls come last, on top of the boxes and
// titles; drawing them earlier would let the boxes paint over them.
void EditACon::PaintBUFF()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = ScaleWN;
    const int model = EditSession::Current().Model();

    const QImage& bg = background();
    // A new QImage starts with undefined pixels, so a missing background is replaced by a plain
    // fill.
    if (bg.isNull())
        p.fillRect(BUFF.rect(), QColor(0x46, 0x49, 0x4B));
    else
        p.drawImage(QRectF(0, 0, 1150 * s, EditAConLayout::BackgroundHeight * s), bg,
                    QRectF(0, 0, 1150, EditAConLayout::BackgroundHeight));

    const QColor panel = rgb(Declaration_Module::PanelColor);
    for (const auto& b : EditAConLayout::Boxes())
        p.fillRect(QRectF(b.x * s, b.y * s, b.w * s, b.h * s), panel);

    if (auto logo = _x_ZOR_Logo_White_p::ZOR_Logo_White_p()) {
        const auto& r = EditAConLayout::LogoRect;
        p.drawImage(QRectF(r.x * s, r.y * s, r.w * s, r.h * s), *logo, QRectF(0, 0, 180, 51));
    }

    // The font is sized for BUFF's own dpi, since the text is drawn into BUFF and not straight
    // onto the screen.
    p.setFont(panelFont(12 * s, true, &BUFF));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    for (const auto& t : EditAConLayout::Titles())
        p.drawText(QPointF(t.x * s, t.y * s), QString::fromLatin1(t.text));
    if (const char* title = EditAConLayout::ModelTitle(model))
        p.drawText(QPointF(EditAConLayout::ModelTitleX * s, EditAConLayout::ModelTitleY * s), QString::fromLatin1(title));
    // A negative top means that this model has no LCD picture.
    const int lcdTop = EditAConLayout::LcdTop(model);
    if (lcdTop >= 0)
        if (auto lcd = _x_MoLCD::MoLCD())
            p.drawImage(QRectF(EditAConLayout::LcdLeft * s, lcdTop * s, EditAConLayout::LcdWidth * s,
                               EditAConLayout::LcdHeight * s),
                        *lcd, QRectF(0, 0, EditAConLayout::LcdWidth, EditAConLayout::LcdHeight));
    if (EditAConLayout::HasSubtitle(model)) {
        const QFont f = panelFont(11 * s, false, &BUFF);
        p.setFont(f);
        p.setPen(QColor(0xDD, 0xDD, 0xDD));
        const QString text = QString::fromLatin1(EditAConLayout::Subtitle);
        // The text width is cut to whole pixels before SubtitleX places the line by it.
        const int w = int(std::trunc(QFontMetricsF(f, &BUFF).horizontalAdvance(text)));
        p.drawText(QPointF(EditAConLayout::SubtitleX(ScaleWN, w), 150 * s), text);
    }

    for (int i = EditAConLayout::FirstControl; i <= EditAConLayout::LastControl; ++i)
        drawControl(p, i);
}

// Schedules another copy of BUFF to the screen but does not rebuild it; changed content has to be
// drawn into BUFF first.
void EditACon::reDraw(bool) { update(); }

void EditACon::reDrawRect(int left, int top, int width, int height, bool) { update(left, top, width, height); }

void EditACon::setBounds(int left, int top, int width, int height)
{
    // Position and size are handled separately, so a pure move causes no resize and leaves BUFF as
    // it is.
    if (x() != left || y() != top)
        move(left, top);
    if (this->width() != width || this->height() != height)
        resize(width, height);
}

void EditACon::ScaleMe(float factor) { ScaleMe_Mac(factor); }

void EditACon::ScaleMe_Mac(float factor)
{
    // The same factor again is ignored, labels and graphs included.
    if (factor == ScaleWN)
        return;
    ScaleWN = factor;
    // The controls are shared, so from here they carry this panel's scale and ControlRect can use
    // their stored places.
    for (int i = EditAConLayout::FirstControl; i <= EditAConLayout::LastControl; ++i)
        if (ZeltVirCont* c = control(i))
            c->ScaleMe(factor);
    // BUFF is not rebuilt here. paintEvent does that once the widget's size differs, so a new
    // scale goes together with new bounds.
    reDraw(false);
    const auto l = EditAConLayout::ScaledOwnLayout(factor, EditSession::Current().Model());
    for (int g = 0; g < 3; ++g) {
        EnvClass* e = parts_->env[size_t(g)];
        e->ScaleWN = ScaleWN;
        e->setBounds(l.env[size_t(g)].left, l.env[size_t(g)].top, l.env[size_t(g)].width, l.env[size_t(g)].height);
    }
    parts_->parSyncO->ScaleMe(factor);
    parts_->parSyncE->ScaleMe(factor);
    layoutOwnControls(factor, true);
}

void EditACon::layoutOwnControls(float factor, bool fonts)
{
    const auto l = EditAConLayout::ScaledOwnLayout(factor, EditSession::Current().Model());
    auto place = [&](QLabel* label, const Rect& r, double size, bool bold) {
        // A model without label tops of its own keeps each label's current y; left, width and
        // height still follow the scale.
        label->setGeometry(r.left, l.labelTops ? r.top : label->y(), r.width, r.height);
        if (fonts) {
            QFont f = panelFont(size, bold, label);
            label->setFont(f);
        }
    };
    place(curSndN_, l.curSndN, l.fontN, false);
    place(curSndC_, l.curSndC, l.fontC, false);
    place(curSndT_, l.curSndT, l.fontT, true);
}

int EditACon::FindControl(int x, int y) const
{
    // Hit testing goes through ControlRect, so it matches what is drawn even when a shared control
    // carries another panel's scale. The result is -1 when nothing is hit.
    return EditAConLayout::FindControl([this](int i) { return ControlRect(i); }, x, y);
}

int EditACon::FindFlash(int x, int y) const { return EditAConLayout::FindFlash(ScaleWN, x, y); }

void EditACon::FlashMe(int section)
{
    // The section is put into the shared variable before the display call, which takes no
    // argument.
    ModuleNew::FlashTypeEA = section;
    Program_Module::Display_FlashEAKB();
    // The hook may be unset or may return no window, hence both tests. The pop-up then takes over
    // the state of the panel's two sync LEDs.
    if (EditViews::FlashEA_EA)
        if (auto* pop = EditViews::FlashEA_EA()) {
            pop->SetSyncLed(600, SyncLed(600));
            pop->SetSyncLed(601, SyncLed(601));
        }
    if (EditorHooks::FlashEA)
        if (auto* w = EditorHooks::FlashEA())
            w->ShowMe(section);
}

void EditACon::Par_SetValue(int index, int value, bool send, bool redraw)
{
    ZeltVirCont* c = control(index);
    if (!c)
        return;
    // The value is stored even before the panel has opened; PaintBUFF draws it with the others
    // later.
    c->setValue(value, send);
    if (BUFF.isNull())
        return;
    {
        // Only this control is renewed in BUFF. Without this step paintEvent would go on copying
        // the old picture.
        QPainter p(&BUFF);
        drawControl(p, index);
    }
    // With redraw false the screen waits, so a caller that sets many controls can finish with one
    // reDraw.
    if (redraw) {
        const Rect r = ControlRect(index);
        reDrawRect(r.left, r.top, r.width, r.height, false);
    }
}

EditViews::EnvelopeGraph* EditACon::Env0() { return parts_->env[0]; }
EditViews::EnvelopeGraph* EditACon::Env1() { return parts_->env[1]; }
EditViews::EnvelopeGraph* EditACon::Env2() { return parts_->env[2]; }
// An index outside 0 to 2 gives null.
EnvClass* EditACon::EnvGraph(int g) const { return g >= 0 && g < 3 ? parts_->env[size_t(g)] : nullptr; }
ZeltLed* EditACon::ParSyncO() const { return parts_->parSyncO; }
ZeltLed* EditACon::ParSyncE() const { return parts_->parSyncE; }

void EditACon::SetLabels(const std::string& name, const std::string& category, const std::string& number)
{
    // Each byte becomes the Latin-1 character of the same number, and the text ends at the first
    // zero byte.
    curSndT_->setText(QString::fromLatin1(name.c_str()));
    curSndC_->setText(QString::fromLatin1(category.c_str()));
    curSndN_->setText(QString::fromLatin1(number.c_str()));
}

int EditACon::SyncLed(int code) const
{
    const ZeltLed* led = parts_->led(code);
    // An unknown code reads as 0, the same as an LED whose value is 0.
    return led ? int(led->xValue) : 0;
}

void EditACon::SetSyncLed(int code, int value)
{
    if (ZeltLed* led = parts_->led(code)) {
        led->xValue = value;
        led->reDraw(false);
    }
}

bool EditACon::Event_MouseDown(int x, int y, bool contextual)
{
    const bool sequencerShown = SequencerViewShown && SequencerViewShown();
    // In the program view a contextual press does not reach a control: it opens the section's
    // pop-up, if a section is hit, and returns false so that no drag or release follows. While the
    // sequencer is shown such a press goes to the control like a normal one.
    if (!sequencerShown && contextual) {
        const int s = FindFlash(x, y);
        if (s != -1)
            FlashMe(s);
        return false;
    }
    const int i = FindControl(x, y);
    if (i == -1)
        return false;
    // Remembered for the whole gesture, because drag and release do not search for a control
    // again.
    CurControl = i;
    ZeltVirCont* c = control(i);
    const Rect r = ControlRect(i);
    return c->MouseDown(toControl(*c, x - r.left), toControl(*c, y - r.top));
}

void EditACon::Event_MouseDrag(int x, int y)
{
    // The drag stays with the pressed control when the pointer leaves it, so the offsets may be
    // negative or larger than the control.
    if (ZeltVirCont* c = control(CurControl)) {
        const Rect r = ControlRect(CurControl);
        c->MouseDrag(toControl(*c, x - r.left), toControl(*c, y - r.top));
    }
}

void EditACon::Event_MouseUp(int x, int y)
{
    if (ZeltVirCont* c = control(CurControl)) {
        const Rect r = ControlRect(CurControl);
        c->MouseUp(toControl(*c, x - r.left), toControl(*c, y - r.top));
    }
}

bool EditACon::Event_MouseWheel(int, int, int, int deltaY)
{
    // Uses the last position from a move without buttons, not the one passed in. With no control
    // there, false lets the wheel event go on to the parent.
    const int i = FindControl(msX, msY);
    if (i == -1)
        return false;
    return control(i)->MouseWheel(deltaY);
}

void EditACon::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
}

void EditACon::CurSndT_MouseUp()
{
    // Needs both a connected rename hook and an edit program; otherwise the click does nothing.
    if (ModPop::Hooks().Set_Rename && EditSession::Current().EditProgram())
        ModPop::Hooks().Set_Rename(EditSession::Current().EditProgram(), 0, 0, "ED");
}

void EditACon::CurSndC_MouseUp() { ModPop::CatMenu_Pop("ED", 0, 0); }

void EditACon::paintEvent(QPaintEvent*)
{
    // BUFF is rebuilt only after a size change; other paints just copy it. The minimum of 1
    // matters because a QImage with a zero side is null.
    if (width() != gWidth || height() != gHeight) {
        BUFF = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
        gWidth = width();
        gHeight = height();
        PaintBUFF();
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), BUFF);
}

void EditACon::showEvent(QShowEvent* event)
{
    // Runs once: Open_Mac sets opened_, so hiding and showing again keeps the scale and layout.
    if (!opened_)
        Open_Mac();
    QWidget::showEvent(event);
}

void EditACon::mousePressEvent(QMouseEvent* event)
{
    // Control with the left button counts as a contextual press, like the right button.
    const bool contextual = event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    const QPoint pt = event->position().toPoint();
    // Records whether a control took the press; drags and the release are passed on only if so.
    pressTaken_ = Event_MouseDown(pt.x(), pt.y(), contextual);
    event->accept();
}

void EditACon::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    // Hovering just updates the wheel position, while a move with a button down counts as a drag.
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(pt.x(), pt.y());
    else if (pressTaken_)
        Event_MouseDrag(pt.x(), pt.y());
}

void EditACon::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressTaken_) {
        pressTaken_ = false;
        const QPoint pt = event->position().toPoint();
        Event_MouseUp(pt.x(), pt.y());
    }
}

void EditACon::wheelEvent(QWheelEvent* event)
{
    const QPoint pt = event->position().toPoint();
    const int dy = ZeltVirCont::WheelDeltaFromQt(event->angleDelta().y());
    if (Event_MouseWheel(pt.x(), pt.y(), event->angleDelta().x(), dy))
        event->accept();
    else
        event->ignore();
}

bool EditACon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == curSndT_ || watched == curSndC_ || watched == curSndN_) {
        // Taken here so that the press does not go on to the panel beneath and hit a control or
        // section. The action waits for the release, and the number label takes clicks without
        // acting on them.
        if (event->type() == QEvent::MouseButtonPress)
            return true; // the label takes the press
        if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == curSndT_)
                CurSndT_MouseUp();
            else if (watched == curSndC_)
                CurSndC_MouseUp();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
