#include "edit/view/GlobalsWindow.h"
#include "model/view/EditorName.h"
#include "model/view/TextFit.h"
#include <QtWidgets/QStylePainter>
#include "model/EditSession.h"
#include "edit/EditorWindowActions.h"
#include "midi/InstrumentSysex.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "midi/ProgramReceive.h"
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
using Row = GlobalsWindow::Row;

// What the layouts leave between their controls and the window's edges.
constexpr int EdgeMargin = 7;

int OffsetOf(int64_t sliderIndex) { return sliderIndex == 0 ? 12 : sliderIndex == 1 ? 50 : 14; }

template <class T>
T* Element(const std::map<int64_t, T*>& m, int64_t index)
{
    auto it = m.find(index);
    return it == m.end() ? nullptr : it->second;
}

void RequestGlobals(EditSession& session) { InstrumentSysex::DumpRequest(session, 14, session.Reception().CurrentBank(), session.Reception().CurrentProgram()); }
}

// ---- The session's window ----

GlobalsWindow* GlobalsWindow::Open(WindowOwner<GlobalsWindow>& owner, EditSession& session, MainWindowServices& keys)
{
    const InstrumentModel& model = session.Instrument();
    if (!model.GlobalsWindow() || !model.Globals())
        return nullptr;
    QPointer<GlobalsWindow>& window = owner.Slot();
    if (window && !window->closed_ && &window->layout_ != model.GlobalsWindow())
        window->close();
    if (!window || window->closed_) {
        window = new GlobalsWindow(session, keys, *model.GlobalsWindow(), *model.Globals());
        // Filled once its owner holds it: the owner answers whether it is shown.
        window->EventOpen();
        window->show();
    }
    return window.data();
}

GlobalsWindow* GlobalsWindow::Live(const WindowOwner<GlobalsWindow>& owner)
{
    GlobalsWindow* window = owner.Window();
    return window && !window->closed_ ? window : nullptr;
}

void GlobalsWindow::ShowMe(WindowOwner<GlobalsWindow>& owner, EditSession& session, MainWindowServices& keys)
{
    if (GlobalsWindow* w = Open(owner, session, keys)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void GlobalsMenu::paintEvent(QPaintEvent*)
{
    // A row wider than the box shows shortened, and whole in the tooltip.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QString whole = opt.currentText;
    opt.currentText = fontMetrics().elidedText(whole, Qt::ElideRight, field.width() - 2); // drawn a pixel inside
    setToolTip(opt.currentText == whole ? QString() : whole);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

// ---- The window ----

GlobalsWindow::GlobalsWindow(EditSession& session, MainWindowServices& keys, const WindowLayout& layout,
                             const GlobalRoutines& routines)
    : QWidget(nullptr), session_(&session), keys_(keys), layout_(layout), routines_(routines)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // The pop-ups get their rows before anything is bound, and the window fills the controls
    // only once every pop-up has them.
    for (auto& [index, menu] : menus_)
        MenuOpen(menu);
    // Captions get the room their font needs where the layout leaves it, and so do the menus,
    // whose rows name the choices: as far as the layout's margin, else in a narrower font. The
    // menus of a column then end together.
    for (QWidget* w : findChildren<QWidget*>())
        TextFit::Control(w, EdgeMargin);
    TextFit::AlignMenus(this, EdgeMargin);
    AlignCaptions();
    for (auto& [index, slider] : sliders_)
        connect(slider, &QSlider::valueChanged, this, [this, s = slider] { SliderValueChanged(s); });
    for (auto& [index, menu] : menus_)
        connect(menu, &QComboBox::currentIndexChanged, this, [this, m = menu] { MenuChange(m); });
    for (auto& [index, box] : checkBoxes_)
        connect(box, &QCheckBox::toggled, this, [this, b = box] { CheckBoxAction(b); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { CloseButtonAction(); });
    if (requestButton_)
        connect(requestButton_, &QPushButton::clicked, this, [this] { RequestButtonAction(); });
}

void GlobalsWindow::AlignCaptions()
{
    // A caption stands level with the text of the menu to its right.
    for (auto& [i, caption] : captions_)
        for (auto& [k, menu] : menus_) {
            const QRect c = caption->geometry(), m = menu->geometry();
            if (m.left() > c.left() && m.top() <= c.bottom() && m.bottom() >= c.top()) {
                caption->move(c.left(), m.top() + (m.height() - c.height()) / 2);
                break;
            }
        }
}

GlobalsWindow::~GlobalsWindow()
{
    if (!closed_)
        EventClose();
}

void GlobalsWindow::Layout()
{
    setWindowTitle("Global Settings");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(layout_.Width, layout_.Height);
    setFocusPolicy(Qt::StrongFocus);
}

void GlobalsWindow::CreateControls()
{
    // The layout's 12 and 11 points are sized for 72 dots an inch: as pixels they fit it.
    QFont font = this->font();
    font.setPixelSize(12);
    QFont buttonFont = font;
    buttonFont.setPixelSize(11);
    for (size_t k = 0; k < layout_.RowCount; ++k) {
        const Row& r = layout_.Rows[k];
        QWidget* c = nullptr;
        switch (r.Array) {
        case 'T': {
            auto* l = new GlobalsCaption(r.Index, this);
            l->setText(r.Text);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            captions_[r.Index] = l;
            c = l;
            break;
        }
        case 'Q': {
            auto* l = new GlobalsValueText(r.Index, this);
            l->setText(r.Text);
            l->setAlignment(Qt::AlignCenter);
            valueTexts_[r.Index] = l;
            c = l;
            break;
        }
        case 'V': {
            auto* s = new GlobalsSlider(r.Index, this);
            s->setRange(r.Min, r.Max);
            s->setValue(r.Initial);
            s->setSingleStep(1);
            s->setPageStep(20);
            s->setTickPosition(QSlider::NoTicks);
            s->setTracking(true);
            sliders_[r.Index] = s;
            c = s;
            break;
        }
        case 'C': {
            auto* m = new GlobalsMenu(r.Index, this);
            menus_[r.Index] = m;
            c = m;
            break;
        }
        case 'K': {
            auto* b = new GlobalsCheckBox(r.Index, this);
            b->setText(r.Text);
            checkBoxes_[r.Index] = b;
            c = b;
            break;
        }
        default: {
            auto* b = new QPushButton(r.Text, this);
            b->setDefault(true);
            if (r.Array == '1') {
                b->setObjectName("PushButton1");
                closeButton_ = b;
            } else {
                b->setObjectName("PushButton2");
                b->setToolTip("Request Global Settings");
                requestButton_ = b;
            }
            c = b;
            break;
        }
        }
        // The layout's black captions are the default text colour: the palette's.
        c->setFont(r.Array == '1' || r.Array == '2' ? buttonFont : font);
        c->setGeometry(r.Left, r.Top, r.Width, r.Height);
        c->setVisible(r.Shown);
        c->setEnabled(r.Enabled);
        if (!order_.empty())
            setTabOrder(order_.back(), c);
        order_.push_back(c);
    }
}

GlobalsCaption* GlobalsWindow::Caption(int64_t index) const { return Element(captions_, index); }
GlobalsSlider* GlobalsWindow::Slider(int64_t index) const { return Element(sliders_, index); }
GlobalsMenu* GlobalsWindow::Menu(int64_t index) const { return Element(menus_, index); }
GlobalsCheckBox* GlobalsWindow::CheckBox(int64_t index) const { return Element(checkBoxes_, index); }
GlobalsValueText* GlobalsWindow::ValueText(int64_t index) const { return Element(valueTexts_, index); }

// ---- Handlers ----

void GlobalsWindow::SliderValueChanged(GlobalsSlider* slider)
{
    if (session_->Quiet() == 1)
        return;
    const int64_t i = slider->Index();
    if (i <= layout_.LastLabelledSlider)
        if (GlobalsValueText* label = ValueText(i))
            label->setText(QString::number(slider->value() - OffsetOf(i)));
    Routines().GlobalEdited(*session_, i, slider->value());
}

void GlobalsWindow::MenuOpen(GlobalsMenu* menu)
{
    for (const std::string& item : Routines().PopupItems(menu->Index()))
        menu->addItem(QString::fromStdString(item));
    // Filling chooses nothing: the stored value does, when the window opens.
    menu->setCurrentIndex(-1);
}

void GlobalsWindow::MenuChange(GlobalsMenu* menu)
{
    const int row = menu->currentIndex();
    if (session_->Quiet() == 1 || row < 0)
        return;
    if (menu->Index() == 2)
        Routines().ChannelChanged(*session_, row);
    else
        Routines().GlobalEdited(*session_, menu->Index(), row);
}

void GlobalsWindow::CheckBoxAction(GlobalsCheckBox* box)
{
    if (session_->Quiet() == 1)
        return;
    if (box->Index() == layout_.WarnOffIndex && !box->isChecked()) {
        QMessageBox ask(QMessageBox::NoIcon, EditorName::Text(),
                        "If " + box->text() + " is set to OFF - the editor will not communicate with the instrument!",
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        // OK heeds the warning: the box is checked again and nothing is sent. Any other
        // answer goes on and sends the setting as off. The answer alone decides: while the
        // question is open the instrument's globals may refill the window (an activation asks
        // for them) and check the box again.
        const bool heed = ask.exec() == QMessageBox::Ok;
        session_->SetQuiet(1);
        box->setChecked(heed);
        session_->SetQuiet(0);
        if (!heed)
            Routines().GlobalEdited(*session_, box->Index(), 0);
        return;
    }
    Routines().GlobalEdited(*session_, box->Index(), box->isChecked() ? 1 : 0);
}

void GlobalsWindow::CloseButtonAction() { close(); }

void GlobalsWindow::RequestButtonAction() { RequestGlobals(*session_); }

bool GlobalsWindow::EventKeyDown(const QString& key) { return EditorWindowActions::PlayKey(keys_, key.toStdString()); }

void GlobalsWindow::EventOpen()
{
    shown_ = {connect(session_, &EditSession::GlobalSliderShown, this, &GlobalsWindow::SetSlider),
              connect(session_, &EditSession::GlobalLabelShown, this,
                      [this](int index, const QString& text) { SetValueLabel(index, text.toStdString()); }),
              connect(session_, &EditSession::GlobalPopupRowShown, this, &GlobalsWindow::SetPopupRow),
              connect(session_, &EditSession::GlobalCheckShown, this, &GlobalsWindow::SetChecked)};
    session_->SetQuiet(1);
    Routines().ShowGlobals(*session_);
    session_->SetQuiet(0);
}

void GlobalsWindow::EventClose()
{
    closed_ = true;
    // The window goes with its session, so its session is still there when it closes.
    for (const QMetaObject::Connection& c : shown_)
        disconnect(c);
    shown_.clear();
}

void GlobalsWindow::EventActivate()
{
    setFocus();
    RequestGlobals(*session_);
}

// ---- What the display sets ----

void GlobalsWindow::SetSlider(int index, int value)
{
    if (GlobalsSlider* s = Slider(index))
        s->setValue(value);
}

void GlobalsWindow::SetValueLabel(int index, const std::string& text)
{
    if (GlobalsValueText* l = ValueText(index))
        l->setText(QString::fromStdString(text));
}

void GlobalsWindow::SetPopupRow(int index, int row)
{
    if (GlobalsMenu* m = Menu(index); m && row >= 0 && row < m->count())
        m->setCurrentIndex(row);
}

void GlobalsWindow::SetChecked(int index, bool on)
{
    if (GlobalsCheckBox* b = CheckBox(index))
        b->setChecked(on);
}

// ---- Window events ----

bool GlobalsWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        EventActivate();
    return QWidget::event(e);
}

void GlobalsWindow::closeEvent(QCloseEvent* e)
{
    EventClose();
    QWidget::closeEvent(e);
}

void GlobalsWindow::keyPressEvent(QKeyEvent* e)
{
    if (layout_.ReturnPressesOK && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        closeButton_->click();
        return;
    }
    if (!e->text().isEmpty() && EventKeyDown(e->text()))
        return;
    QWidget::keyPressEvent(e);
}
