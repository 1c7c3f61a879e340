#pragma once
#include "banks/BankTransmit.h"
#include "model/view/WindowOwner.h"
#include <QDialog>

class EditSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank transmit window; one instance at a time, shown without blocking its opener.
class BankTransmitWindow : public QDialog, private BankTransmitView {
public:
    // The window owner holds, made when it holds none (and after it closed) as a child of
    // parent, which outlives it.
    static BankTransmitWindow* Open(WindowOwner<BankTransmitWindow>& owner, QWidget& parent, EditSession& session);

    BankTransmit& Transmit() { return transmit_; }
    const BankTransmit& Transmit() const { return transmit_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    BankTransmit transmit_;
    QPushButton* startButton_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* delTimeCap_ = nullptr;
    QProgressBar* pBar_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QSlider* delTime_ = nullptr;
    QLabel* sendCap_ = nullptr;
    explicit BankTransmitWindow(EditSession& session, QWidget* parent = nullptr);

    void SetHeading(const std::string& text) override;
    void SetStat(const std::string& text) override;
    void SetDelayCaption(const std::string& text) override;
    void SetProgress(int value) override;
    void Started() override;
    void Close() override;
};
