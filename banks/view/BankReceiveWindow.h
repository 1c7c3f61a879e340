#pragma once

class EditSession;
#include "banks/BankReceive.h"
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank receive window; one instance at a time, shown without blocking its opener.
class BankReceiveWindow : public QDialog, private BankReceiveView {
public:
    // The open window, created on first use (and after it closed).
    static BankReceiveWindow* Of(EditSession& session); // the session's window, made on first use
    static BankReceiveWindow* Existing();

    BankReceive Receive;
    QPushButton* StartButton;
    QLabel* Stat;
    QLabel* PauseText;
    QProgressBar* PBar;
    QPushButton* CloseButton;
    QSlider* PauseSlider;
    QLabel* SType;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit BankReceiveWindow(EditSession& session, QWidget* parent = nullptr);

    void SetHeading(const std::string& text) override;
    void SetStat(const std::string& text) override;
    void SetPause(const std::string& text) override;
    void SetProgressMax(int max) override;
    void SetProgress(int value) override;
    void SetSlider(int n) override;
    void Close() override;
    EditSession& session_;
};
