/*
 * Runs the floating pad window and moves its single preset record between the preference file and
 * the PadControl child. Loading goes from FileLoadPad through padRecord_ into the panel; saving
 * collects a fresh record from the panel. Both ways of closing at quit end in SaveOnce, whose flag
 * lets one write through.
 */
#include "generators/view/MousePad.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/PadControl.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>


void MousePad::LoadPadFile()
{
    if (FileLoadPad())
        padC_->LoadPad(*padRecord_);
}

void MousePad::CloseAtQuit()
{
    // A hidden window may not be asked to close by the framework; its file is still due.
    SaveOnce();
    // closeEvent may call SaveOnce again here; saved_ is already set by then, so nothing is
    // written twice.
    close();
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
    // Deleted by hand while links_ and services_ still exist; QWidget would delete its child only
    // after those members are gone.
    delete padC_; // it holds the services by reference
}

bool MousePad::FileLoadPad()
{
    const std::optional<Bytes> block = links_->PrefLoadBin(FileName);
    // A shorter block is refused and padRecord_ keeps its value; a longer one is cut to its first
    // RecordSize bytes.
    if (!block || block->size() < PadPresets::RecordSize)
        return false;
    padRecord_ = Bytes(block->begin(), block->begin() + PadPresets::RecordSize);
    return true;
}

void MousePad::FileSavePad()
{
    padRecord_ = padC_->SavePad();
    links_->PrefSaveBin(FileName, *padRecord_);
}

void MousePad::closeEvent(QCloseEvent* e)
{
    // Outside quitting, a close only hides the window, so the panel and its presets live on.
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
    // The window takes the focus itself on activation, so that typed keys arrive in keyPressEvent.
    if (e->type() == QEvent::WindowActivate)
        setFocus();
    return QWidget::event(e);
}

void MousePad::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as Shift alone, and keys the note player does not take get Qt's
    // usual handling.
    if (e->text().isEmpty() || !services_->PlayNoteON(e->text().toStdString()))
        QWidget::keyPressEvent(e);
}

void MousePad::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
