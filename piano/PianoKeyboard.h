#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

// The playable keyboard's logic: key tables, hit testing, presses, glissando and
// release, and which keys are on. Keys count from 0 at the C on the left edge; an
// octave is 126 pixels (seven white keys of 18 pixels, five black keys between).
// The widget (piano/view/GrandPianoView) draws the keys and feeds it the mouse.
class PianoKeyboard {
public:
    static constexpr int OctaveWidth = 126;
    static constexpr int WhiteWidth = 18;
    static constexpr int BlackRows = 63; // rows 0..62 belong to the black keys
    static constexpr int LowestRow = 95; // presses below this row are not taken
    // Left edge of each pitch class within its octave.
    static constexpr std::array<int, 12> LeftEdge{0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
    static constexpr bool IsBlack(int pitchClass)
    {
        return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
    }

    // What the widget does for the control.
    class Surface {
    public:
        virtual ~Surface() = default;
        // Draws the key's released or pressed picture into the buffer at its left edge.
        virtual void DrawKey(int key, bool pressed) = 0;
        // Asks for a repaint of the key's rectangle.
        virtual void ReDrawKey(int key) = 0;
    };

    // A keyboard without a surface (tests) draws nothing.
    explicit PianoKeyboard(Surface* surface = nullptr) : surface_(surface) { InitializeMe(); }
    PianoKeyboard(const PianoKeyboard&) = delete;
    PianoKeyboard& operator=(const PianoKeyboard&) = delete;
    void SetWidth(int width) { width_ = width; }
    int Width() const { return width_; }

    // A drag over the keys strikes each key it reaches.
    void SetGlideOnDrag(bool glide) { glideOnDrag_ = glide; }
    // Raised to the holder (none: nobody is told).
    void OnKeyPressed(std::function<void(int key)> pressed) { keyPressed_ = std::move(pressed); }
    void OnKeyReleased(std::function<void(int key)> released) { keyReleased_ = std::move(released); }

    // Key tables and state, key 0..200.
    int KeyLeft(int key) const { return keyLefts_[size_t(key)]; }
    int PitchClass(int key) const { return keyPitchClass_[size_t(key)]; }
    bool KeyOn(int key) const { return keyOn_[size_t(key)]; }
    // The last key struck, -1 once released.
    int LastKey() const { return lastKey_; }
    // The last mouse column taken, -1 after a release.
    int LastMouseX() const { return lastMouseX_; }

    // The key under a point in control coordinates, or -1.
    int PianoZone(int x, int y) const;
    void InitializeMe();

    // Mouse, in control pixels. MouseDown: true when the press is taken.
    bool EventMouseDown(int x, int y);
    void EventMouseDrag(int x, int y);
    void EventMouseUp();

    // Draws every key below the current width from its on flag.
    void PaintKeyALL();
    void PaintKeyDN(int key, bool redraw);
    void PaintKeyUP(int key, bool redraw);

private:
    void Strike(int key);
    Surface* const surface_;
    int width_ = 0;
    bool glideOnDrag_ = false;
    int lastMouseX_ = 0;
    int lastKey_ = -1;
    std::array<bool, 228> keyOn_{};
    std::array<int, 201> keyLefts_{};
    std::array<int, 201> keyPitchClass_{};
    std::function<void(int key)> keyPressed_;
    std::function<void(int key)> keyReleased_;
};
