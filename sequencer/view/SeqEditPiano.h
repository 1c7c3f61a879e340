#pragma once
#include <QtWidgets/QWidget>
#include <array>

// The step editor's piano keyboard: six octaves of drawn keys from a C at the left
// edge, 12 keys to an octave 126 pixels wide. It plays nothing itself: a press on a key
// raises KeyOn with the key number, the release raises KeyOff for every held key.
// Drags play no further keys.
class SeqEditPiano : public QWidget {
    Q_OBJECT
public:
    static constexpr int Keys = 72;
    static constexpr int OctaveWidth = 126;
    static constexpr int KeyHeight = 92;

    explicit SeqEditPiano(QWidget* parent = nullptr);

    // Draws a key held or released; keys outside the keyboard are ignored.
    void PaintKeyDN(int key);
    void PaintKeyUP(int key);
    bool Held(int key) const { return key >= 0 && key < Keys && held_[size_t(key)]; }

    // The key under a point, or -1.
    int KeyAt(QPoint p) const;
    // Where a key's face is, for tests that press it.
    QRect KeyRect(int key) const;
    static bool IsBlack(int key);

signals:
    void KeyOn(int key);
    void KeyOff(int key);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::array<bool, Keys> held_{};
    // The key last pressed with the mouse and still held; -1 when none, also at the
    // start, so the very first press on the lowest key plays it.
    int lastKey_ = -1;
};
