/*
 * Puts widgets around the engine fun_ and holds no sequencer logic of its own. Clicks, slider
 * moves, keys and the window's activation, deactivation and closing are handed to the engine. In
 * the other direction ControlsChanged reads the engine's values back into the widgets, with their
 * signals blocked so that a refresh does not return as user input. Open only makes or finds the
 * window; ShowAndActivate chooses the track and brings it to the front.
 */
#include "sequencer/view/SequencerFunctionsView.h"
#include "model/view/WindowOwner.h"
#include "model/view/TextFit.h"
#include "sequencer/view/UpDownArrows.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyledItemDelegate>

namespace {

// Rows on dark grey: white text, black on the selected row's highlight.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole row without calling the base class, so the style's own focus frame and
    // hover effect do not appear. The grey goes down first and the highlight covers it on a
    // selected row.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->fillRect(option.rect, QColor(0x3D, 0x3D, 0x3D));
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            p->fillRect(option.rect, option.palette.highlight());
        p->setPen(selected ? Qt::black : Qt::white);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    }
    // Nine rows of 14 take 126 pixels and so fit the lists' height of 127, which matters because
    // their scroll bars are switched off.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {100, 14}; }
};

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h, int pixels = 12)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    QFont f = l->font();
    f.setPixelSize(pixels);
    l->setFont(f);
    l->setGeometry(x, y, w, h);
    // The headings reach over the tops of the lists: clicks go through to them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QSlider* MakeSlider(QWidget* parent, int x, int y, int low, int high, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 100, 16);
    s->setRange(low, high);
    // Set after the range, since QSlider clamps a value to the range in force, and before the
    // caller connects valueChanged, so the starting value is not reported to the engine.
    s->setValue(value);
    s->setSingleStep(1);
    // A click in the groove moves by one step instead of Qt's default page of ten.
    s->setPageStep(1);
    // valueChanged then comes during a drag and not only on release.
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}
}

SequencerFunctionsView* SequencerFunctionsView::Open(WindowOwner<SequencerFunctionsView>& owner, const QWidget* over, EditSession& session, EditorViews& views,
                                                     const SequencerFunctions::KeyPlayer& playKey)
{
    // The slot is a QPointer and the window deletes itself on closing, so the slot becomes null
    // and the next call makes a fresh window. For an existing window the other arguments are
    // ignored.
    QPointer<SequencerFunctionsView>& window = owner.Slot();
    if (!window) {
        window = new SequencerFunctionsView(session, views, playKey);
        // Centred over the window it is opened from when it first opens.
        if (over)
            window->move(over->frameGeometry().center() - window->rect().center());
    }
    return window.data();
}

SequencerFunctionsView::SequencerFunctionsView(EditSession& session, EditorViews& views, const SequencerFunctions::KeyPlayer& playKey)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fun_(session, views, playKey, this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sequencer Functions");
    // Lists of nine rows from 13 down, with the margin below them that the buttons have.
    setFixedSize(674, 148);
    // A click on the bare window can take the focus from a slider or list, so that keys reach
    // keyPressEvent here.
    setFocusPolicy(Qt::StrongFocus);
    // The engine already has this view as its surface, but ControlsChanged uses the widget
    // pointers unchecked, so it must not run before this call is done.
    CreateControls();
}

SequencerFunctionsView::~SequencerFunctionsView() = default;

void SequencerFunctionsView::CreateControls()
{
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString("Seq %1").arg(i + 1), this);
        b->setGeometry(16, 12 + 32 * i, 69, 20);
        b->setAutoDefault(false);
        // i is captured by value: the loop variable is gone by the time a button is clicked. "Seq
        // 1" sends 0.
        connect(b, &QPushButton::clicked, this, [this, i] { fun_.SeqNuAction(i); });
        trackButtons_[size_t(i)] = b;
    }
    // Both lists are built alike; chords decides which engine method gets the clicked row.
    auto makeList = [this](int x, const std::array<const char*, 9>& rows, bool chords) {
        auto* l = new QListWidget(this);
        l->setGeometry(x, 13, 100, 127);
        QFont f = l->font();
        f.setPixelSize(11);
        l->setFont(f);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setItemDelegate(new RowDelegate(l));
        for (const char* r : rows)
            l->addItem(QString::fromUtf8(r));
        // Starts with no current row, so neither list seems to have a choice already made.
        l->setCurrentRow(-1);
        // A click applies at once, also on the selected row; keyboard moves apply nothing.
        connect(l, &QListWidget::clicked, this, [this, chords](const QModelIndex& index) {
            chords ? fun_.ChordClicked(index.row()) : fun_.FunctionClicked(index.row());
        });
        return l;
    };
    chordList_ = makeList(332, SequencerFunctions::ChordRows, true);
    chordList_->setObjectName("ChordList");
    functionList_ = makeList(444, SequencerFunctions::FunctionRows, false);
    functionList_->setObjectName("FunctionList");
    // The headings stand over the lists, inside the window's top edge.
    MakeLabel(this, "Chords", 332, 0, 100, 14);
    MakeLabel(this, "Functions", 444, 0, 100, 14);
    MakeLabel(this, "From Step:", 97, 40, 60, 20);
    MakeLabel(this, "To Step:", 97, 68, 60, 20);
    // The sliders and their values stand far enough right for "From Step:" to show whole.
    stepRangeSliders_[0] = MakeSlider(this, 170, 45, 0, 14, 0);
    // The limits let "from" reach 14 and "to" go down to 1, so the last pair of steps, 14 and 15,
    // and the first, 0 and 1, can both be set. Index 0 is "from" and 1 is "to" in the sliders, the
    // labels and SetQSv.
    stepRangeSliders_[1] = MakeSlider(this, 170, 73, 1, 15, 1);
    for (int i = 0; i < 2; ++i)
        connect(stepRangeSliders_[size_t(i)], &QSlider::valueChanged, this, [this, i](int v) { fun_.SetQSv(i, v); });
    for (int i = 0; i < 2; ++i) {
        // The dash stays until ControlsChanged brings the engine's text.
        stepRangeLabels_[size_t(i)] = MakeLabel(this, "-", 276, 40 + 28 * i, 30, 20);
        stepRangeLabels_[size_t(i)]->setAlignment(Qt::AlignCenter);
        stepRangeLabels_[size_t(i)]->setObjectName(QStringLiteral("StepRangeLabel%1").arg(i));
        stepRangeSliders_[size_t(i)]->setObjectName(QStringLiteral("StepRangeSlider%1").arg(i));
    }
    QLabel* title = MakeLabel(this, "Sequencer Functions", 118, 13, 186, 20, 14);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    adjustArrows_ = new UpDownArrows(this);
    adjustArrows_->setGeometry(556, 16, 13, 23);
    connect(adjustArrows_, &UpDownArrows::Up, this, [this] { fun_.ControlAdjustUp(); });
    connect(adjustArrows_, &UpDownArrows::Down, this, [this] { fun_.ControlAdjustDown(); });
    MakeLabel(this, "Control Adjust", 543, 0, 93, 14);
    MakeLabel(this, "Move <>", 97, 102, 60, 20);
    // The upper limit of 15 is only a start; ControlsChanged replaces it with the engine's
    // MoveSliderMax.
    moveSlider_ = MakeSlider(this, 170, 107, 0, 15, 0);
    // A move starts when the slider is pressed or gets the focus: the copy is taken then.
    connect(moveSlider_, &QSlider::sliderPressed, this, [this] { fun_.MoveSliderGotFocus(); });
    // QSlider has no signal for gaining the focus, so eventFilter watches for it. One click can
    // bring both the focus and sliderPressed, so the engine may get MoveSliderGotFocus twice.
    moveSlider_->installEventFilter(this);
    connect(moveSlider_, &QSlider::valueChanged, this, [this](int v) { fun_.SetQSm(v); });
    butU_ = new QPushButton("Undo", this);
    butU_->setObjectName("ButU");
    butU_->setGeometry(570, 89, 69, 20);
    butU_->setAutoDefault(false);
    connect(butU_, &QPushButton::clicked, this, [this] { fun_.ButUAction(); });
    butD_ = new QPushButton("Done", this);
    butD_->setObjectName("ButD");
    butD_->setGeometry(570, 114, 69, 20);
    butD_->setAutoDefault(false);
    connect(butD_, &QPushButton::clicked, this, [this] { fun_.ButDAction(); });
    // Comes last because it is given the window, so the controls must already be its children.
    TextFit::Children(this);
}

void SequencerFunctionsView::ShowAndActivate(int track)
{
    // The track is set before any activation, so that EventActivate works on the new one.
    fun_.ChooseTrack(track);
    // Must be read before the calls below, which change both conditions.
    const bool wasActive = isVisible() && isActiveWindow();
    show();
    raise();
    activateWindow();
    // An active window gets no new activation: run it for the new track.
    if (wasActive)
        fun_.EventActivate();
}

void SequencerFunctionsView::ControlsChanged()
{
    for (int i = 0; i < 2; ++i) {
        // Without the blocker setValue would emit valueChanged and call SetQSv, sending the
        // engine's own value back to it.
        QSignalBlocker block(stepRangeSliders_[size_t(i)]);
        stepRangeSliders_[size_t(i)]->setValue(fun_.RangeSliderValue()[size_t(i)]);
        stepRangeLabels_[size_t(i)]->setText(QString::fromStdString(fun_.RangeTexts()[size_t(i)]));
    }
    {
        QSignalBlocker block(moveSlider_);
        // The maximum goes first: if it rises from 7 to 15, a value of 12 set before it would be
        // clamped to 7.
        moveSlider_->setMaximum(fun_.MoveSliderMax());
        moveSlider_->setValue(fun_.MoveSliderValue());
    }
    butU_->setEnabled(fun_.ButUEnabled());
    // A row below 0 means no choice, so the selection is cleared along with the current row.
    for (auto [list, row] : {std::pair{chordList_, fun_.List1Index()}, std::pair{functionList_, fun_.List2Index()}}) {
        QSignalBlocker block(list);
        if (row < 0)
            list->clearSelection();
        list->setCurrentRow(row);
        list->viewport()->update();
    }
}

// Moves the focus from any control to the window itself, whose keyPressEvent passes keys to the
// engine.
void SequencerFunctionsView::FocusWindow() { setFocus(Qt::OtherFocusReason); }

// Goes through closeEvent, so EventClose runs here too. Qt defers the deletion to the event loop,
// so an engine method that calls this can still return.
void SequencerFunctionsView::CloseWindow() { close(); }

bool SequencerFunctionsView::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        fun_.EventActivate();
    else if (e->type() == QEvent::WindowDeactivate)
        fun_.EventDeactivate();
    // The event goes on to QWidget in each case; the engine is only told of it first.
    return QWidget::event(e);
}

bool SequencerFunctionsView::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == moveSlider_ && e->type() == QEvent::FocusIn)
        fun_.MoveSliderGotFocus();
    // The event is not swallowed here, so the slider still handles its own focus change.
    return QWidget::eventFilter(watched, e);
}

void SequencerFunctionsView::closeEvent(QCloseEvent* e)
{
    // Told before the close is accepted, as the engine is a member and is deleted with the window.
    fun_.EventClose();
    e->accept();
}

void SequencerFunctionsView::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as the arrow keys, skip the engine; those it does not take are left
    // to QWidget.
    if (!e->text().isEmpty() && fun_.EventKeyDown(e->text().toStdString()))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}
