#pragma once
#include "midi/TrafficLogView.h"
#include <QPointer>
#include <QtWidgets/QWidget>
#include <string>

class MidiTrafficLog;
class QPlainTextEdit;
class QPushButton;

// The MIDI traffic log on screen: the log text with Copy and Clear.
class MidiTrafficWindow : public QWidget {
public:
    // The log's window as the connection that keeps the log is handed it: a new log shows its
    // window at once; the window goes with the log. It owns the one window there is.
    class LogView final : public TrafficLogView {
    public:
        void Created(MidiTrafficLog& log) override;
        void Closed(MidiTrafficLog& log) override;
        // The window of the open log; none once its log ended.
        MidiTrafficWindow* Window() const { return window_ && window_->Shown() ? window_.data() : nullptr; }

    private:
        QPointer<MidiTrafficWindow> window_;
    };

    explicit MidiTrafficWindow(MidiTrafficLog& model);
    ~MidiTrafficWindow() override;
    void Refresh();
    void Detach();
    // The log drawn; none once detached.
    const MidiTrafficLog* Shown() const { return model_; }

    QPlainTextEdit* LogText() const { return logText_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MidiTrafficLog* model_;
    QPushButton* copyButton_ = nullptr; // Copy
    QPlainTextEdit* logText_ = nullptr;
    QPushButton* clearButton_ = nullptr; // Clear
    bool refreshing_ = false;
    std::string shown_; // the text the text area holds

};
