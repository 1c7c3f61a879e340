#pragma once

class ReceiveState;
class SetupRequests;
#include <QtWidgets/QWidget>

// The on-line indicator: "ON-LINE" or "OFF-LINE" by whether the instrument answered the
// last request. A click on it opens the MIDI setup window.
class OnLineIndicator : public QWidget {
    Q_OBJECT
public:
    // reception: whether the instrument answered; requests: where a click asks for the setup.
    OnLineIndicator(const ReceiveState& reception, SetupRequests& requests, QWidget* parent = nullptr);
    // Repaints from the session's on-line state.
    void Status();
    // The text the indicator shows now.
    static QString Text(const ReceiveState& reception);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ReceiveState* reception_;
    SetupRequests* requests_;
};
