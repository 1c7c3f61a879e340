#include "midi/view/MidiTrafficWindow.h"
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
        old->Detach();
        old->hide();
        old->deleteLater();
    }
    window_ = new MidiTrafficWindow(d);
    window_->show();
}

void MidiTrafficWindow::LogView::Closed(MidiTrafficLog& d)
{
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
    QFont f("System");
    f.setPixelSize(12);
    CopyButton = new QPushButton("Copy", this);
    CopyButton->setGeometry(405, 22, 60, 22);
    LogText = new QPlainTextEdit(this);
    LogText->setGeometry(12, 8, 374, 272);
    LogText->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ClearButton = new QPushButton("Clear", this);
    ClearButton->setGeometry(405, 56, 60, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{CopyButton, LogText, ClearButton})
        w->setFont(f);
    setTabOrder(CopyButton, LogText);
    setTabOrder(LogText, ClearButton);

    connect(CopyButton, &QPushButton::clicked, this, [this] {
        if (model_)
            QGuiApplication::clipboard()->setText(QString::fromStdString(model_->CopyText()));
    });
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->ClearD();
    });
    connect(LogText, &QPlainTextEdit::textChanged, this, [this] {
        if (model_ && !refreshing_) {
            model_->UserEdited(LogText->toPlainText().toStdString());
            shown_ = model_->LogText();
        }
    });
    model.Changed = [this] { Refresh(); };
    Refresh();
}

MidiTrafficWindow::~MidiTrafficWindow() { Detach(); }

void MidiTrafficWindow::Detach()
{
    if (model_)
        model_->Changed = nullptr;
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
    if (!shown_.empty() && text.size() >= shown_.size() && text.compare(0, shown_.size(), shown_) == 0) {
        if (text.size() > shown_.size()) {
            QTextCursor end(LogText->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QString::fromStdString(text.substr(shown_.size())));
        }
    } else {
        LogText->setPlainText(QString::fromStdString(text));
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
