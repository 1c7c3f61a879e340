/*
 * Builds the step editor window and connects it both ways to the engine in edit_. Control events
 * go straight to the engine's handlers, and the engine answers through the SeqEditSurface methods,
 * which mostly just ask for a repaint. The drawn controls keep no state of their own: their
 * painters read the engine each time they run. The engine gets this window as its surface before
 * the controls exist, so the controls are created before its opening calls run. Values the engine
 * sets on a real widget are written with signals blocked, so they don't come back as user input.
 */
#include "sequencer/view/SeqEditView.h"
#include "model/view/EditorFonts.h"
#include "model/view/WindowOwner.h"
#include "model/view/TextFit.h"
#include "model/view/DrawnText.h"
#include "sequencer/view/SeqEditPiano.h"
#include "sequencer/view/UpDownArrows.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <functional>

namespace {

// Splits a 0xRRGGBB number into its channels: 0x3D91ED gives red 61, green 145, blue 237.
QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QFont SystemFont(int pixels)
{
    QFont f = EditorFonts::System();
    f.setPixelSize(pixels);
    return f;
}

// A drawn control of the window: paints and takes the mouse through the window's handlers,
// given when it is made (a press or release without one goes on to the window).
class Canvas : public QWidget {
public:
    using Painter = std::function<void(QPainter&, QWidget&)>;
    Canvas(QWidget* parent, Painter paint, std::function<void()> press, std::function<void()> release)
        : QWidget(parent), paint_(std::move(paint)), press_(std::move(press)), release_(std::move(release))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint_(p, *this);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (press_)
            press_();
        else
            e->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (release_)
            release_();
        else
            e->ignore();
    }

private:
    const Painter paint_;
    const std::function<void()> press_, release_;
};

// The parent owns the canvas and deletes it. It takes no focus, so clicking it leaves the keyboard
// focus where it was, and whatever its painter leaves untouched shows the window behind.
Canvas* MakeCanvas(QWidget* parent, int x, int y, int w, int h, Canvas::Painter paint, std::function<void()> press = {},
                   std::function<void()> release = {})
{
    auto* c = new Canvas(parent, std::move(paint), std::move(press), std::move(release));
    c->setGeometry(x, y, w, h);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAttribute(Qt::WA_TranslucentBackground);
    return c;
}

// A step button, raised or pressed.
void PaintStep(QPainter& g, int w, int h, bool pressed)
{
    // At the 40 x 19 size used here the black outline covers columns 0 to 38 and rows 0 to 17, the
    // bevel lies just inside it at columns 1 and 37 and rows 1 and 16, and the face fills what
    // remains. Swapping the light and dark bevel colours makes the button look pushed in.
    const QColor light = Rgb(0x3D91ED), dark = Rgb(0x0E4D91);
    g.setPen(Rgb(0x000000));
    g.drawRect(0, 0, w - 2, h - 2);
    g.setPen(pressed ? dark : light);
    g.drawLine(1, 1, w - 2, 1);
    g.drawLine(1, 1, 1, h - 3);
    g.setPen(pressed ? light : dark);
    g.drawLine(w - 3, 1, w - 3, h - 3);
    g.drawLine(1, h - 3, w - 3, h - 3);
    g.fillRect(2, 2, w - 5, h - 5, Rgb(pressed ? 0x041A31 : 0x07274B));
}
}

SeqEditView* SeqEditView::Open(WindowOwner<SeqEditView>& owner, EditSession& session)
{
    // The slot is a QPointer, so it turns null once a closed window has been deleted, and the next
    // call builds a new one. A window that is already open is returned as it is, neither shown
    // again nor raised.
    QPointer<SeqEditView>& window = owner.Slot();
    if (!window) {
        window = new SeqEditView(session);
        window->show();
    }
    return window.data();
}

SeqEditView::SeqEditView(EditSession& session)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint),
      edit_(session, this)
{
    // Closing deletes the window, and with it the engine and its state.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sequencer Edit");
    setFixedSize(870, 431);
    // The surface methods use the control pointers, which are null until this call, so it must
    // come before the engine's opening calls.
    CreateControls();
    edit_.OfsKeyOpen();
    {
        // The box only takes over the row the engine already has. Without the blocker, setting it
        // would call OfsKeyChange as if the user had chosen the row. The braces end the blocking
        // before EventOpen.
        QSignalBlocker block(keyOffsetBox_);
        keyOffsetBox_->setCurrentIndex(edit_.OfsKeyRow());
    }
    edit_.EventOpen();
}

SeqEditView::~SeqEditView() = default;

void SeqEditView::CreateControls()
{
    piano_ = new SeqEditPiano(this);
    piano_->setObjectName("GrandP");
    piano_->setGeometry(57, 250, 754, 92);
    connect(piano_, &SeqEditPiano::KeyOn, this, [this](int key) { edit_.GrandPKeyOn(key); });
    connect(piano_, &SeqEditPiano::KeyOff, this, [this](int key) { edit_.GrandPKeyOff(key); });

    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the painter outlives the loop. The pressed look
        // is read from the engine on each paint, so RepaintButO needs nothing more than an update.
        auto paint = [this, i](QPainter& g, QWidget& b) {
            const bool down = edit_.OctaveButtonDown()[size_t(i)];
            const int w = b.width(), h = b.height();
            const QColor grey = Rgb(0x808080), black = Rgb(0x000000);
            g.setPen(down ? black : grey);
            g.drawLine(0, 0, w, 0);
            g.drawLine(0, 0, 0, h);
            g.setPen(down ? grey : black);
            g.drawLine(w - 1, 0, w - 1, h - 1);
            g.drawLine(0, h - 1, w, h - 1);
        };
        butO_[size_t(i)] = MakeCanvas(this, i == 0 ? 33 : 815, 252, 20, 90, paint, [this, i] { edit_.OctaveButtonPressed(i); },
                                      [this, i] { edit_.OctaveButtonReleased(i); });
        butO_[size_t(i)]->setObjectName(QStringLiteral("ButO%1").arg(i));
    }
    // The pressed button is the one whose number equals the engine's current step, so a change of
    // step needs both the old and the new button repainted.
    for (int s = 0; s < 16; ++s) {
        butS_[size_t(s)] = MakeCanvas(
            this, SeqEdit::ButSLeft(s), 186, 40, 19,
            [this, s](QPainter& g, QWidget& b) { PaintStep(g, b.width(), b.height(), edit_.CurrentStep() == s); },
            [this, s] { edit_.ButSMouseDown(s); });
    }
    // Makes one of the two label strips along the piano. Both have seven labels 125 pixels apart,
    // each with room up to the next: label 2 starts at 270 and ends at 395. The inner painter
    // copies the names flag, since it is still called after this helper is gone.
    auto bar = [this](int y, bool names) {
        return MakeCanvas(this, 33, y, 802, 16, [this, names](QPainter& g, QWidget& c) {
            g.setPen(Qt::white);
            g.setFont(SystemFont(12));
            for (int i = 0; i < 7; ++i) {
                const std::string text = names ? edit_.NoteNameBarLabel(i) : edit_.NoteNumberBarLabel(i);
                DrawnText::DrawLine(g, &c, 20 + 125 * i, 10, 20 + 125 * (i + 1), QString::fromStdString(text));
            }
        });
    };
    noteNameBar_ = bar(234, true);
    noteNumberBar_ = bar(343, false);
    // These values are display only: with no press handler, a click on them passes on to the
    // window.
    for (int s = 0; s < 16; ++s) {
        stepValueLabels_[size_t(s)] = MakeCanvas(this, SeqEdit::ButSLeft(s), 206, 40, 19, [this, s](QPainter& g, QWidget& n) {
            g.setPen(Qt::white);
            g.setFont(SystemFont(10));
            DrawnText::DrawLine(g, &n, 10, 14, n.width(), QString::number(edit_.StepVal()[size_t(s)]));
        });
    }
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OkButton");
    ok_->setGeometry(755, 401, 80, 20);
    // Neither default nor auto-default, so the Enter key does not press the button.
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { edit_.OkClicked(); });
    semitoneArrows_ = new UpDownArrows(this);
    semitoneArrows_->setObjectName("SemitoneArrows");
    semitoneArrows_->setGeometry(814, 115, 13, 23);
    connect(semitoneArrows_, &UpDownArrows::Up, this, [this] { edit_.SemitoneUp(); });
    connect(semitoneArrows_, &UpDownArrows::Down, this, [this] { edit_.SemitoneDown(); });
    octaveArrows_ = new UpDownArrows(this);
    octaveArrows_->setGeometry(833, 115, 13, 23);
    connect(octaveArrows_, &UpDownArrows::Up, this, [this] { edit_.OctaveUp(); });
    connect(octaveArrows_, &UpDownArrows::Down, this, [this] { edit_.OctaveDown(); });
    keyOffsetBox_ = new QComboBox(this);
    keyOffsetBox_->setObjectName("KeyOffsetBox");
    keyOffsetBox_->setGeometry(99, 368, 72, 20);
    for (const char* row : SeqEdit::OfsKeyRows)
        keyOffsetBox_->addItem(row);
    // The rows and the first selection are set before the signal is connected, so filling the box
    // doesn't reach the engine as a change of offset.
    keyOffsetBox_->setCurrentIndex(0);
    connect(keyOffsetBox_, &QComboBox::currentIndexChanged, this, [this](int row) { edit_.OfsKeyChange(row); });
    keyOffsetLabel_ = new QLabel("Key offset:", this);
    keyOffsetLabel_->setGeometry(33, 369, 66, 20);
    QFont arial = EditorFonts::Named("Arial");
    arial.setPixelSize(11);
    keyOffsetLabel_->setFont(arial);
    keyOffsetLabel_->setStyleSheet("color: #C0C0C0");
    autoI_ = new QCheckBox(this);
    autoI_->setGeometry(44, 405, 11, 11);
    // Set before connecting, so the engine's own value is not sent back to it.
    autoI_->setChecked(edit_.AutoI());
    connect(autoI_, &QCheckBox::toggled, this, [this](bool on) { edit_.SetAutoI(on); });
    TextFit::Control(keyOffsetLabel_);
    for (int s = 0; s < 16; ++s) {
        auto* b = new QScrollBar(Qt::Vertical, this);
        b->setGeometry(SeqEdit::SlidSLeft(s), 21, 16, 153);
        b->setRange(0, 127);
        b->setSingleStep(1);
        b->setPageStep(10);
        // With tracking on, the engine gets each new value while the slider is being dragged, not
        // just the last one on release.
        b->setTracking(true);
        connect(b, &QScrollBar::valueChanged, this, [this, s](int v) { edit_.SetSlidS(s, v); });
        b->setObjectName(QStringLiteral("StepSlider%1").arg(s));
        stepSliders_[size_t(s)] = b;
    }
}

void SeqEditView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Rgb(Background));
    g.setFont(SystemFont(12));
    g.setPen(Rgb(0xCC941E));
    DrawnText::DrawLine(g, this, 210, 382, width(),
                        "To change Sequencer Step values select a step and press keys on your keyboard.");
    g.setPen(Qt::white);
    for (int i = 0; i < 16; ++i) {
        const int x = stepSliders_[size_t(i)]->x();
        // A number has room up to the next slider; the last one has no neighbour and gets 45
        // pixels.
        const int next = i < 15 ? stepSliders_[size_t(i) + 1]->x() : x + 45;
        // One-digit numbers start 3 pixels further right than two-digit ones, so both sit about
        // centred over their sliders.
        DrawnText::DrawLine(g, this, x + (i < 9 ? 7 : 4), 20, next, QString("%1.").arg(i + 1));
    }
    g.setFont(SystemFont(10));
    DrawnText::DrawLine(g, this, 813, 105, width(), "Xpose:");
    DrawnText::DrawLine(g, this, autoI_->x() + 18, autoI_->y() + 8, ok_->x(), "Auto Increment");
}

// Steps outside 0 to 15 are ignored. The button and its value label are separate canvases, so both
// need the update.
void SeqEditView::RepaintStep(int step)
{
    if (step < 0 || step > 15)
        return;
    butS_[size_t(step)]->update();
    stepValueLabels_[size_t(step)]->update();
}

void SeqEditView::RepaintBars()
{
    noteNameBar_->update();
    noteNumberBar_->update();
}

void SeqEditView::RepaintButO(int index)
{
    if (index >= 0 && index < 2)
        butO_[size_t(index)]->update();
}

void SeqEditView::SetScrollBar(int step, int value)
{
    // Blocked so that a value coming from the engine doesn't return to it through SetSlidS. The
    // step must be 0 to 15.
    QSignalBlocker block(stepSliders_[size_t(step)]);
    stepSliders_[size_t(step)]->setValue(value);
}

void SeqEditView::PaintKeyUP(int key) { piano_->PaintKeyUP(key); }

void SeqEditView::PaintKeyDN(int key) { piano_->PaintKeyDN(key); }

void SeqEditView::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

// Goes through closeEvent like the title bar's button, so the engine's EventClose runs on both
// ways out.
void SeqEditView::CloseWindow() { close(); }

void SeqEditView::closeEvent(QCloseEvent* e)
{
    // The engine is told while the window and its controls still exist; the deletion follows once
    // the event is accepted.
    edit_.EventClose();
    e->accept();
}
