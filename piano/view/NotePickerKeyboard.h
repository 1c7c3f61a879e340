#pragma once
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>

// The note picker's keyboard: 128 keys in 676 pixels drawn from pictures. A press picks one
// key (KeyON), its release lets it go (KeyOFF), and moving the pointer over the keys with no
// button held names the key under it (ShowKey). Keys are MIDI notes, 0 the C at the left.
class NotePickerKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit NotePickerKeyboard(QWidget* parent = nullptr);

    // The x of the last press, taken or not; -1 after a release.
    int LastPressX() const { return lastPressX_; }
    // The left edge and the picture kind (0 C/F, 1 black, 2 D/G/A, 3 E/B) of the key last located.
    int KeyLeft() const { return keyLeft_; }
    int KeyKind() const { return keyKind_; }

    // The key under a point, or -1 left of 0 / right of 676; may exceed 127 at the right edge.
    int PianoZone(int x, int y);
    void PaintKey(int key);
    // Locates a key by number without drawing.
    void SetValue(int key);
    const QImage& Picture() const { return buff_; }

    // The events as the framework delivers them; true when a press is taken.
    bool EventMouseDown(int x, int y);
    void EventMouseUp();
    void EventMouseMove(int x, int y);

signals:
    void KeyON(int key);
    void KeyOFF(int key);
    void ShowKey(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DrawKind(QImage& into, int kind, int x);
    QImage buff_;
    bool pressTaken_ = false;
    int lastPressX_ = 0;
    int value_ = 0;                // the key last picked or set
    int keyLeft_ = 0;
    int keyKind_ = 0;
    std::array<bool, 128> held_{}; // held by the mouse
    int shownKey_ = 0;             // the key last reported by ShowKey
};
