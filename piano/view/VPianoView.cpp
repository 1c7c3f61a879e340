/*
 * Builds the piano window around piano_, which holds the logic, and connects the widgets to it in
 * both directions. Keys, wheels, labels and the slider call into piano_, and its change notice
 * comes back to Refresh, which copies all texts and the slider's state to the widgets. The window
 * lives in the owner's slot, and an ordinary close only hides it. Until the first real change of
 * width the controls keep their fixed places; after that resizeEvent takes them from
 * VPiano::ResizeMe.
 */
#include "piano/view/VPianoView.h"
#include "model/EditSession.h"
#include "model/view/WindowOwner.h"
#include "piano/view/GrandPianoView.h"
#include "piano/view/PianoWheelView.h"
#include "piano/view/PianoPictures.h"
#include "piano/view/TransWin.h"
#include "model/QuitAndSave.h"
#include "model/StartValues.h"
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>


namespace {
const QColor Back(0x29, 0x29, 0x29);

// A null tip leaves the label without a tooltip.
QLabel* SmallLabel(QWidget* parent, const QRect& r, const char* colour, int size, const char* tip)
{
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    QFont f = l->font();
    f.setPixelSize(size);
    l->setFont(f);
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    if (tip)
        l->setToolTip(tip);
    return l;
}

// The transparency button: the round picture, a press opens the dialog.
class TransButton : public QWidget {
public:
    TransButton(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (PianoPictures::Picture pic = PianoPictures::Get("RoundT.bmp"); pic && !pic->isNull())
            p.drawImage(QPoint(0, 0), *pic);
        else
            p.fillRect(rect(), QColor(0x90, 0x94, 0x9a));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        pressed_();
        // After the call the press is left unaccepted, so it goes on to the parent window.
        e->ignore();
    }

private:
    const std::function<void()> pressed_;
};
}

// Only a new window is shown here; an existing one is returned as it is, perhaps hidden, and
// showStat is then not used.
VPianoView* VPianoView::Open(WindowOwner<VPianoView>& owner, EditSession& session, ComputerKeys::ShowStatus showStat)
{
    QPointer<VPianoView>& window = owner.Slot();
    if (!window) {
        window = new VPianoView(session, std::move(showStat));
        window->show();
    }
    return window.data();
}

void VPianoView::ShowPiano(WindowOwner<VPianoView>& owner, EditSession& session, ComputerKeys::ShowStatus showStat)
{
    VPianoView* w = Open(owner, session, std::move(showStat));
    // Brings back a window that closeEvent has hidden; for a new one this changes nothing.
    w->show();
    w->raise();
    w->activateWindow();
}

// The box is a top-level window without a Qt parent, so nothing else deletes it along with this
// one. If it was never made, the pointer is null and the delete does nothing.
VPianoView::~VPianoView() { delete transBox_.data(); }

TransWin* VPianoView::TransBox()
{
    // Made on first use and then kept, because the box itself holds the last percentage chosen.
    if (!transBox_)
        transBox_ = new TransWin(this, VPiano::TransparencyIndex);
    return transBox_.data();
}

// grandP_ has to be initialised before piano_, which takes a reference to its keys. The order of
// the members in the class decides this, not the order written here.
VPianoView::VPianoView(EditSession& session, ComputerKeys::ShowStatus showStat)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                           | Qt::CustomizeWindowHint),
      grandP_(new GrandPianoView(this)), piano_(session, std::move(showStat), grandP_->Keys())
{
    setWindowTitle("V-Piano");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(VPiano::MinWidth, VPiano::Height);
    setMaximumSize(VPiano::MaxWidth, VPiano::Height);

    // Only the bend wheel gets a release handler, which returns it to the centre; the modulation
    // wheel stays where it is left.
    wheelC11_ = new PianoWheelView(piano_.BendWheel(), this, [this] { piano_.PitchWheelReleased(); });
    wheelC11_->setGeometry(11, 13, 18, 90);
    modC11_ = new PianoWheelView(piano_.ModWheel(), this);
    modC11_->setGeometry(39, 13, 19, 90);
    grandP_->setGeometry(70, 11, 738, 94);
    midiBox_ = SmallLabel(this, {822, 40, 51, 13}, "#a6a6ff", 12, "MIDI Channel");
    labVol_ = SmallLabel(this, {822, 64, 53, 13}, "#a6a6ff", 12, "Piano Note Velocity");
    labOct_ = SmallLabel(this, {822, 85, 53, 13}, "#a6a6ff", 12, "Keyboard Octave Shift");
    // A plain label has no signal for a click, so its mouse events are caught in eventFilter.
    for (QLabel* l : {midiBox_, labVol_, labOct_})
        l->installEventFilter(this);
    auto* trans = new TransButton(this, [this] { TransBox()->ShowMe(); });
    trans->setGeometry(856, 10, 17, 18);
    trans->setToolTip("Window Transparency");
    trans->setVisible(StartValues::UseClientBackEnd);
    cTrans_ = trans;
    cTrans_->setObjectName("CTrans");
    slid_ = new QSlider(Qt::Vertical, this);
    slid_->setGeometry(870, 30, 30, 82);
    slid_->setRange(0, 100);
    slid_->setValue(0);
    slid_->setSingleStep(1);
    slid_->setPageStep(20);
    slid_->setTracking(true);
    slid_->hide();
    // The filter is there for the Leave event, which hides the slider again.
    slid_->installEventFilter(this);
    connect(slid_, &QSlider::valueChanged, this, [this](int v) { piano_.SlidValueChanged(v); });
    stat_ = SmallLabel(this, {70, 108, 181, 14}, "#ff9d3c", 10, nullptr);
    stat_->setText("-");

    // Set after the labels and the slider exist, because Refresh uses them, and before EventOpen,
    // whose notice fills the labels for the first time.
    piano_.OnChanged([this] { Refresh(); });
    wheelC11_->Open();
    modC11_->Open();
    piano_.EventOpen();
    resize(VPiano::StartWidth, VPiano::Height);
    // resizeEvent does nothing until this is set, so sizes given during construction do not move
    // the controls.
    opened_ = true;
}

void VPianoView::Refresh()
{
    stat_->setText(QString::fromStdString(piano_.StatusText()));
    midiBox_->setText(QString::fromStdString(piano_.ChannelText()));
    labVol_->setText(QString::fromStdString(piano_.VelocityText()));
    labOct_->setText(QString::fromStdString(piano_.OctaveText()));
    // Range and value are set without the change handler, as the labels set them up.
    const VPiano::Slider& s = piano_.AdjustSlider();
    {
        // Changing from velocity 100 to the channel's range 0 to 15 would clamp the slider to 15
        // and report it. As the channel is already the target by then, that report would overwrite
        // the session's channel.
        const QSignalBlocker block(slid_);
        slid_->setRange(s.Min, s.Max);
        slid_->setValue(s.Value);
    }
    slid_->setVisible(s.Visible);
}

void VPianoView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Back);
}

void VPianoView::resizeEvent(QResizeEvent*)
{
    // Until the window is first resized from its creation width the controls keep
    // their layout places.
    if (!opened_ || (!resized_ && width() == VPiano::StartWidth))
        return;
    resized_ = true;
    const VPiano::Places places = VPiano::ResizeMe(width());
    // Only the horizontal places follow the window; the height is fixed by the minimum and maximum
    // sizes.
    grandP_->setGeometry(70, grandP_->y(), places.GrandPWidth, grandP_->height());
    cTrans_->move(places.CTransLeft, cTrans_->y());
    for (QLabel* l : {midiBox_, labOct_, labVol_})
        l->move(places.LabelsLeft, l->y());
    slid_->move(places.SlidLeft, slid_->y());
}

void VPianoView::closeEvent(QCloseEvent* e)
{
    // Only a confirmed exit really closes the window. Otherwise it is hidden and keeps its octave
    // shift, its layout and its transparency box for the next ShowPiano.
    if (piano_.Session().QuitSave().ExitConfirmed) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

void VPianoView::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as Shift, and keys that play or change nothing go to the base class.
    if (e->text().isEmpty() || !piano_.EventKeyDown(e->text().toStdString()))
        QWidget::keyPressEvent(e);
}

void VPianoView::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Reads channel and velocity from the session again, as they can change while another
        // window is active.
        piano_.EventActivate();
        // Takes the focus from the slider, so typed keys reach keyPressEvent.
        setFocus();
    }
}

bool VPianoView::eventFilter(QObject* watched, QEvent* e)
{
    // Hides the slider when the pointer leaves it and gives the focus back to the window.
    // Returning false lets the slider handle the event too.
    if (watched == slid_ && e->type() == QEvent::Leave) {
        piano_.SlidMouseExit();
        setFocus();
        return false;
    }
    // Objects other than the three labels give AdjNone and fall through to the base class.
    const VPiano::AdjMode mode = watched == midiBox_ ? VPiano::AdjChannel
                                 : watched == labVol_ ? VPiano::AdjVelocity
                                 : watched == labOct_ ? VPiano::AdjOctave
                                                      : VPiano::AdjNone;
    if (mode != VPiano::AdjNone) {
        // The press is swallowed and the release does the work, so the slider does not appear
        // before the button is up.
        if (e->type() == QEvent::MouseButtonPress)
            return true;
        if (e->type() == QEvent::MouseButtonRelease) {
            piano_.LabelMouseUp(mode);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
