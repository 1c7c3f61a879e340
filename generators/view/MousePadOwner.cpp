#include "generators/view/MousePadOwner.h"
#include "generators/view/MousePad.h"
#include "model/view/WindowPlacement.h"

#include <QtCore/QCoreApplication>

MousePadOwner::MousePadOwner(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services)
    : links_(std::move(links)), services_(std::move(services))
{
}

MousePadOwner::~MousePadOwner() = default;

void MousePadOwner::Show()
{
    // Centred only at its first opening; later it comes back where the user left it.
    if (window_) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = std::make_unique<MousePad>(links_, services_);
    // It writes its pad file at quit, for as long as it lives.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, window_.get(), &MousePad::CloseAtQuit);
    window_->show();
    // Opening: the pad has made its factory presets; the file's record joins them.
    window_->LoadPadFile();
    WindowPlacement::CenterWithSize(window_.get());
}
