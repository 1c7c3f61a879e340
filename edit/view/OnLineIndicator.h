#pragma once

class EditSession;
#include <QtWidgets/QWidget>

// The on-line indicator: "ON-LINE" or "OFF-LINE" by whether the instrument answered the
// last request. A click on it opens the MIDI setup window.
class OnLineIndicator : public QWidget {
    Q_OBJECT
public:
    explicit OnLineIndicator(EditSession& session, QWidget* parent = nullptr);
    // Repaints from the session's on-line state.
    void Status();
    // The text the indicator shows now.
    static QString Text(EditSession& session);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    EditSession* session_;
};
