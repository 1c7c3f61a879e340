/*
 * Shows a traffic log in a window of fixed size and keeps the text area and the log in step. Log
 * changes arrive through OnChanged and run Refresh; what the user types goes back through
 * UserEdited, and refreshing_ keeps the one from setting off the other. LogView creates the window
 * with a log and removes it when that log closes. After Detach the window can still exist for a
 * while, but no longer touches the log.
 */
#include "midi/view/MidiTrafficWindow.h"
#include "model/view/EditorFonts.h"
#include "midi/MidiTrafficLog.h"
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

void MidiTrafficWindow::LogView::Created(MidiTrafficLog& d)
{
    // One log at a time has a window: one left by another goes.
    if (MidiTrafficWindow* old = window_.data()) {
        // Deletion waits for the event loop. Detaching now means the late destructor finds no log,
        // so it cannot clear the callback that the new window sets below.
        old->Detach();
        old->hide();
        old->deleteLater();
    }
    window_ = new MidiTrafficWindow(d);
    window_->show();
}

void MidiTrafficWindow::LogView::Closed(MidiTrafficLog& d)
{
    // Closes the window only if it shows this log; one that already belongs to a newer log stays.
    if (MidiTrafficWindow* w = window_.data(); w && w->Shown() == &d) {
        w->Detach();
        w->hide();
        w->deleteLater();
        window_.clear();
    }
}

MidiTrafficWindow::MidiTrafficWindow(MidiTrafficLog& model) : QWidget(nullptr, Qt::Window), model_(&model)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(MidiTrafficLog::Width, MidiTrafficLog::Height);
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    copyButton_ = new QPushButton("Copy", this);
    copyButton_->setObjectName("CopyButton");
    copyButton_->setGeometry(405, 22, 60, 22);
    logText_ = new QPlainTextEdit(this);
    logText_->setGeometry(12, 8, 374, 272);
    logText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    logText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    clearButton_ = new QPushButton("Clear", this);
    clearButton_->setObjectName("ClearButton");
    clearButton_->setGeometry(405, 56, 60, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{copyButton_, logText_, clearButton_})
        w->setFont(f);
    setTabOrder(copyButton_, logText_);
    setTabOrder(logText_, clearButton_);

    connect(copyButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            QGuiApplication::clipboard()->setText(QString::fromStdString(model_->CopyText()));
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->ClearD();
    });
    connect(logText_, &QPlainTextEdit::textChanged, this, [this] {
        // Refresh changes the text as well and raises this same signal; without the flag the log's
        // own lines would come back as user edits.
        if (model_ && !refreshing_) {
            model_->UserEdited(logText_->toPlainText().toStdString());
            // Read back after the edit, so the next Refresh compares against the log as it now
            // stands.
            shown_ = model_->LogText();
        }
    });
    model.OnChanged([this] { Refresh(); });
    Refresh();
}

MidiTrafficWindow::~MidiTrafficWindow() { Detach(); }

void MidiTrafficWindow::Detach()
{
    // The callback is cleared while the pointer is still at hand. A second call, such as the
    // destructor's, finds null and does nothing.
    if (model_)
        model_->OnChanged(nullptr);
    model_ = nullptr;
}

void MidiTrafficWindow::Refresh()
{
    if (!model_)
        return;
    refreshing_ = true;
    setWindowTitle(QString::fromStdString(model_->Title()));
    // A log line only adds to the text: the text area takes the new end, not the whole log
    // again, so a long receive does not slow down with the log open.
    const std::string& text = model_->LogText();
    // With "AB" shown and "ABCD" in the log, only "CD" is added; equal text changes nothing. A log
    // that was cleared or altered earlier in its text fails the prefix test and is set anew.
    if (!shown_.empty() && text.size() >= shown_.size() && text.compare(0, shown_.size(), shown_) == 0) {
        if (text.size() > shown_.size()) {
            // A separate cursor on the document, so the text the user has selected is not replaced
            // by the insertion.
            QTextCursor end(logText_->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QString::fromStdString(text.substr(shown_.size())));
        }
    } else {
        logText_->setPlainText(QString::fromStdString(text));
    }
    shown_ = text;
    refreshing_ = false;
}

void MidiTrafficWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (MidiTrafficLog* log = model_)
        log->Close(); // ends the log and detaches this window
}
