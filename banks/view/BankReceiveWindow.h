#pragma once

class EditSession;
class InstrumentLink;
#include "banks/BankReceive.h"
#include "model/view/WindowOwner.h"
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank receive window; one instance at a time, shown without blocking its opener.
class BankReceiveWindow : public QDialog, private BankReceiveView {
public:
    // The window owner holds, made when it holds none (and after it closed) as a child of
    // parent, which outlives it; its receive, of kind, is found in running while it lives; it
    // asks over link, the session's connection.
    static BankReceiveWindow* Open(WindowOwner<BankReceiveWindow>& owner, QWidget& parent, EditSession& session,
                                   InstrumentLink& link, QPointer<BankReceive>& running, int kind);

    BankReceive& Receive() { return receive_; }
    const BankReceive& Receive() const { return receive_; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    BankReceive receive_;
    QPushButton* startButton_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* pauseText_ = nullptr;
    QProgressBar* pBar_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QSlider* pauseSlider_ = nullptr;
    QLabel* sType_ = nullptr;
    BankReceiveWindow(EditSession& session, InstrumentLink& link, QPointer<BankReceive>& running, int kind, QWidget* parent);

    void SetHeading(const std::string& text) override;
    void SetStat(const std::string& text) override;
    void SetPause(const std::string& text) override;
    void SetProgressMax(int max) override;
    void SetProgress(int value) override;
    void SetSlider(int n) override;
    void Close() override;
};
