/*
 * Hosts two views in one scroll area, shows one at a time and ties their settings to the
 * switching. ShowGen saves and hides the view being left, then ShowView builds the new one if
 * needed, sizes it and reads its settings on the first showing. The engine's SettingsTried flag
 * links reading and writing: SaveView does nothing until ShowView has set it. A resize reaches
 * only a visible view, since a hidden one is sized when it is shown again.
 */
#include "generators/view/GeneratorsWindow.h"
#include "model/view/WindowOwner.h"
#include "generators/GeneratorEngine.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/GenViewPanel.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GeneticsPanel.h"

#include "model/view/WindowPlacement.h"
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>


namespace {
// The window's width as laid out: its views need all of it.
constexpr int DesignWidth = 1100;

// Null for a missing view, a view without a filter panel, or a panel whose engine does not exist
// yet; callers then skip the settings.
GeneratorEngine* EngineOf(GenViewPanel* view)
{
    if (!view || !view->FiltersPanel())
        return nullptr;
    return view->FiltersPanel()->Engine();
}
}

GeneratorsWindow* GeneratorsWindow::Open(WindowOwner<GeneratorsWindow>& owner, DoubleClicks& clicks,
                                         std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services)
{
    QPointer<GeneratorsWindow>& window = owner.Slot();
    // A QPointer turns null by itself when its window is deleted, so the next call makes a new
    // one. A window that was only hidden is returned still hidden; ShowGen shows it.
    if (!window) {
        window = new GeneratorsWindow(clicks, std::move(links), std::move(services));
        window->show();
        // On a small screen as wide as the screen holds; what does not fit scrolls.
        WindowPlacement::OpenWithin(window, false);
    }
    return window.data();
}

GeneratorsWindow::GeneratorsWindow(DoubleClicks& clicks, std::shared_ptr<GeneratorServices> links,
                                   std::shared_ptr<GeneratorWindowServices> services)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint),
      clicks_(clicks), links_(std::move(links)), services_(std::move(services))
{
    resize(DesignWidth, 640);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowTitle("Program Genetics");
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The notes' keys go to the window, not to the scrolling.
    scroll_->setFocusPolicy(Qt::NoFocus);
    views_ = new QWidget;
    views_->setObjectName("GeneratorViews");
    scroll_->setWidget(views_);
    scroll_->setGeometry(rect());
    views_->resize(size());
    sndMut_ = new GeneticsPanel(links_, *services_, *this, clicks, drag_, views_);
    sndMut_->setGeometry(0, 0, 1060, 237);
    // Made last, because the maker receives this window and can by then reach its services, drag
    // state and genetics panel.
    morpher_ = services_->MakeMorpher(*this);
    if (morpher_ && morpher_->Widget()) {
        morpher_->Widget()->setParent(views_);
        morpher_->Widget()->setGeometry(-6, 0, 680, 491);
    }
}

QSize GeneratorsWindow::ViewSize() const
{
    if (width() >= DesignWidth)
        return size();
    const int bar = scroll_ ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
    // A window 800 wide still gives views 1100 wide; the height loses the horizontal scroll bar
    // that then appears, so the bar covers nothing.
    return QSize(DesignWidth, std::max(0, height() - bar));
}

// The panels hold the services by reference: they go before the services do.
GeneratorsWindow::~GeneratorsWindow()
{
    // The genetics panel is also a Qt child, but children are deleted in QWidget's destructor,
    // after this class's members are gone. It must be deleted here, while links_ and services_
    // still exist.
    morpher_.reset();
    delete sndMut_;
}

void GeneratorsWindow::SaveView(GenViewPanel* view, int64_t channel)
{
    GeneratorEngine* engine = EngineOf(view);
    // A view not shown yet would write its starting values over the stored settings, so it is
    // skipped.
    if (!engine || !engine->SettingsTried())
        return;
    Bytes pad = view->SavePad();
    // The engine gets exactly 100 bytes: a shorter record is filled up with zeros, a longer one is
    // cut.
    pad.resize(100, 0);
    engine->SetPadRecord(pad);
    engine->SaveChannelSettings(channel);
}

void GeneratorsWindow::HideView(GenViewPanel* view, int64_t channel)
{
    if (!view)
        return;
    SaveView(view, channel);
    view->HideMe();
}

void GeneratorsWindow::ShowView(GenViewPanel* view, GenViewPanel* other, int64_t channel, const char* title)
{
    if (!view->Loaded())
        view->ConstructMe();
    if (other)
        other->HideMe();
    view->ResizeMe(ViewSize().width(), ViewSize().height());
    setWindowTitle(title);
    if (GeneratorEngine* engine = EngineOf(view); engine && !engine->SettingsTried()) {
        if (engine->LoadChannelSettings(channel)) {
            view->FiltersPanel()->LoadPref();
            view->LoadPad(engine->PadRecord());
        }
        // Set even when nothing could be loaded, so loading is tried once per run and later saves
        // go through.
        engine->MarkSettingsTried();
    }
    view->Widget()->setVisible(true);
    // Each view opens at its left edge, where its lists begin, whatever the other was scrolled to.
    scroll_->horizontalScrollBar()->setValue(0);
}

void GeneratorsWindow::ShowGen(bool morpher)
{
    if (morpher) {
        if (!morpher_)
            return;
        HideView(sndMut_, GeneratorEngine::GeneticsChannel);
        ShowView(morpher_.get(), sndMut_, GeneratorEngine::MorpherChannel, "Program Morpher");
    } else {
        HideView(morpher_.get(), GeneratorEngine::MorpherChannel);
        ShowView(sndMut_, morpher_.get(), GeneratorEngine::GeneticsChannel, "Program Genetics");
    }
    show();
    raise();
    activateWindow();
}

void GeneratorsWindow::SaveSettings()
{
    SaveView(sndMut_, GeneratorEngine::GeneticsChannel);
    SaveView(morpher_.get(), GeneratorEngine::MorpherChannel);
}

bool GeneratorsWindow::KeyDown(QKeyEvent* e)
{
    const std::string key = e->text().toStdString();
    // Keys without text, such as the arrows or Shift, play nothing and go on to Qt's own handling.
    if (key.empty())
        return false;
    return services_->PlayNoteON(key);
}

void GeneratorsWindow::closeEvent(QCloseEvent* e)
{
    if (services_->Quitting()) {
        e->accept();
        return;
    }
    // Hiding keeps the panels and their state for the next ShowGen.
    hide();
    e->ignore();
}

void GeneratorsWindow::keyPressEvent(QKeyEvent* e)
{
    if (!KeyDown(e))
        QWidget::keyPressEvent(e);
}

void GeneratorsWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const QSize room = ViewSize();
    scroll_->setGeometry(rect());
    views_->resize(room);
    if (morpher_ && morpher_->Widget()->isVisible())
        morpher_->ResizeMe(room.width(), room.height());
    if (sndMut_ && sndMut_->isVisible())
        sndMut_->ResizeMe(room.width(), room.height());
    update();
}
