/*
 * Maps mouse positions to piano keys and tracks which keys are on. A press or drag finds its key
 * with PianoZone, and a key other than the last one goes to Strike, which tells the holder and
 * then marks and draws it. Glided keys stay on together until the mouse is released, when every
 * lit key is cleared and reported.
 */
#include "piano/PianoKeyboard.h"

void PianoKeyboard::InitializeMe()
{
    // Thirteen octaves fill entries 0 to 155, which covers the playable keys 0 to 127; the later
    // entries stay 0.
    for (int i = 0; i <= 12; ++i)
        for (int k = 0; k < 12; ++k) {
            keyLefts_[12 * size_t(i) + size_t(k)] = OctaveWidth * i + LeftEdge[size_t(k)];
            keyPitchClass_[12 * size_t(i) + size_t(k)] = k;
        }
}

int PianoKeyboard::PianoZone(int x, int y) const
{
    // Integer division rounds toward zero, so without this test x = -5 would land in octave 0.
    if (x < 0)
        return -1;
    const int octave = x / OctaveWidth;
    const int offset = x - OctaveWidth * octave;
    int match = -1;
    // Black keys overlap the white ones and are tried first. At x = 140 the octave is 1 and the
    // offset 14: row 10 gives key 13, row 70 gives key 12.
    if (y < BlackRows) {
        for (int k : {1, 3, 6, 8, 10}) {
            const int left = LeftEdge[size_t(k)] - (k == 1 ? 1 : 0);
            if (offset >= left && offset <= LeftEdge[size_t(k)] + 10)
                match = k;
        }
    }
    if (match < 0) {
        for (int k : {0, 2, 4, 5, 7, 9, 11})
            if (offset >= LeftEdge[size_t(k)] && offset <= LeftEdge[size_t(k)] + WhiteWidth - 1)
                match = k;
    }
    return match < 0 ? -1 : 12 * octave + match;
}

void PianoKeyboard::Strike(int key)
{
    if (keyPressed_)
        keyPressed_(key);
    PaintKeyDN(key, true);
}

bool PianoKeyboard::EventMouseDown(int x, int y)
{
    if (x < 0 || x > width_ - 1 || y < 0 || y > LowestRow)
        return false;
    lastMouseX_ = x;
    const int key = PianoZone(x, y);
    if (key < 0 || key > 127)
        return false;
    if (key != lastKey_)
        Strike(key);
    return true;
}

void PianoKeyboard::EventMouseDrag(int x, int y)
{
    // Only a change of column counts, so a purely vertical drag strikes nothing.
    if (!glideOnDrag_ || x == lastMouseX_)
        return;
    if (x < 0 || x > width_ - 1 || y < 0 || y > LowestRow)
        return;
    lastMouseX_ = x;
    const int key = PianoZone(x, y);
    if (key != lastKey_ && key >= 0 && key <= 127)
        Strike(key);
}

void PianoKeyboard::EventMouseUp()
{
    // Every key that is on goes off, also keys the holder lit (notes received over MIDI
    // that had no note-off yet): a click on the keyboard leaves no key hanging.
    for (int key = 0; key <= 127; ++key) {
        if (!keyOn_[size_t(key)])
            continue;
        // The key is marked off before the holder is told, so KeyOn already returns false inside
        // the callback.
        PaintKeyUP(key, true);
        if (keyReleased_)
            keyReleased_(key);
    }
    lastMouseX_ = -1;
}

void PianoKeyboard::PaintKeyALL()
{
    if (!surface_)
        return;
    // With a width of 630, five octaves, keys 0 to 59 are drawn.
    for (int key = 0; key <= 127; ++key)
        if (keyLefts_[size_t(key)] < width_)
            surface_->DrawKey(key, keyOn_[size_t(key)]);
}

void PianoKeyboard::PaintKeyDN(int key, bool redraw)
{
    if (key < 0 || key > 127)
        return;
    if (surface_)
        surface_->DrawKey(key, true);
    lastKey_ = key;
    keyOn_[size_t(key)] = true;
    if (redraw && surface_)
        surface_->ReDrawKey(key);
}

void PianoKeyboard::PaintKeyUP(int key, bool redraw)
{
    if (key < 0 || key > 127)
        return;
    if (surface_)
        surface_->DrawKey(key, false);
    keyOn_[size_t(key)] = false;
    lastKey_ = -1;
    if (redraw && surface_)
        surface_->ReDrawKey(key);
}
