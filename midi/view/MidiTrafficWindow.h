#pragma once
#include "midi/TrafficLogView.h"
#include <QtWidgets/QWidget>
#include <string>

class MidiTrafficLog;
class QPlainTextEdit;
class QPushButton;

// The MIDI traffic log on screen: the log text with Copy and Clear.
class MidiTrafficWindow : public QWidget {
public:
    // The log's window as the connection that keeps the log is handed it: a new log shows its
    // window at once; the window goes with the log.
    class LogView final : public TrafficLogView {
    public:
        void Created(MidiTrafficLog& log) override;
        void Closed(MidiTrafficLog& log) override;
    };

    static MidiTrafficWindow* Current();
    // The window showing model (any log's for null); none once it was detached.
    static MidiTrafficWindow* Showing(const MidiTrafficLog* model);

    explicit MidiTrafficWindow(MidiTrafficLog& model);
    ~MidiTrafficWindow() override;
    void Refresh();
    void Detach();
    // The log drawn; none once detached.
    const MidiTrafficLog* Shown() const { return model_; }

    QPushButton* CopyButton = nullptr; // Copy
    QPlainTextEdit* LogText = nullptr;
    QPushButton* ClearButton = nullptr; // Clear

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MidiTrafficLog* model_;
    bool refreshing_ = false;
    std::string shown_; // the text the text area holds

};
