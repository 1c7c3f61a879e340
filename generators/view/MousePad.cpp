#include "generators/view/MousePad.h"
#include "model/view/WindowPlacement.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/PadControl.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>


namespace {
MousePad*& instance()
{
    static MousePad* w = nullptr;
    return w;
}
}

MousePad* MousePad::Existing() { return instance(); }

MousePad* MousePad::Instance(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services)
{
    if (!instance()) {
        instance() = new MousePad(std::move(links), std::move(services));
        // It writes its pad file at quit, for as long as it lives.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, instance(), &MousePad::CloseAtQuit);
        instance()->show();
        // Opening: the pad has made its factory presets; the file's record joins them.
        if (instance()->FileLoadPad())
            instance()->padC_->LoadPad(*instance()->GF_PADSET);
    }
    return instance();
}

void MousePad::ShowMousePad(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services)
{
    // Centred only at its first opening; later it comes back where the user left it.
    if (MousePad* w = Existing()) {
        w->show();
        w->raise();
        w->activateWindow();
        return;
    }
    WindowPlacement::CenterWithSize(Instance(std::move(links), std::move(services)));
}

void MousePad::CloseAtQuit()
{
    if (MousePad* w = Existing()) {
        // A hidden window may not be asked to close by the framework; its file is still due.
        w->SaveOnce();
        w->close();
    }
}

MousePad::MousePad(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                           | Qt::CustomizeWindowHint),
      links_(std::move(links)), services_(std::move(services))
{
    setWindowTitle("X-Y Pad");
    setFixedSize(212, 372);
    setFocusPolicy(Qt::StrongFocus);
    padC_ = new PadControl(*links_, *services_, this);
    padC_->setObjectName("PadC");
    padC_->setGeometry(15, 11, 184, 361);
}

MousePad::~MousePad()
{
    if (instance() == this)
        instance() = nullptr;
    delete padC_; // it holds the services by reference
}

bool MousePad::FileLoadPad()
{
    const std::optional<Bytes> block = links_->PrefLoadBin(FileName);
    if (!block || block->size() < PadPresets::RecordSize)
        return false;
    GF_PADSET = Bytes(block->begin(), block->begin() + PadPresets::RecordSize);
    return true;
}

void MousePad::FileSavePad()
{
    GF_PADSET = padC_->SavePad();
    links_->PrefSaveBin(FileName, *GF_PADSET);
}

void MousePad::closeEvent(QCloseEvent* e)
{
    if (!services_->Quitting()) {
        e->ignore();
        hide();
        return;
    }
    e->accept();
    SaveOnce();
}

void MousePad::SaveOnce()
{
    // Written once per run, however often the quit path asks the window to close.
    if (saved_)
        return;
    saved_ = true;
    FileSavePad();
}

bool MousePad::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        setFocus();
    return QWidget::event(e);
}

void MousePad::keyPressEvent(QKeyEvent* e)
{
    if (e->text().isEmpty() || !services_->PlayNoteON(e->text().toStdString()))
        QWidget::keyPressEvent(e);
}

void MousePad::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
