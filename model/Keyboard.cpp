/*
 * Remembers which keys are down in a table indexed by key code, and translates Qt keys into those
 * codes. SetKeyDown and ReleaseAll change the table and AsyncKeyDown reads it. The codes follow
 * key positions rather than characters, so they run in no alphabetical or numerical order.
 */
#include "model/Keyboard.h"
#include <Qt>

// KeyCodeBound is itself a valid index. A code outside the table, such as the -1 of an unmapped
// key, reads as not down.
bool Keyboard::AsyncKeyDown(int code) const { return code >= 0 && code <= KeyCodeBound && down_[size_t(code)]; }

void Keyboard::SetKeyDown(int code, bool isDown)
{
    // Ignores codes outside the table, so the result of KeyCodeOfQtKey can be passed on without a
    // test for -1.
    if (code >= 0 && code <= KeyCodeBound)
        down_[size_t(code)] = isDown;
}

// A key whose release is never reported would otherwise stay down until its next release.
void Keyboard::ReleaseAll() { down_.fill(false); }

int Keyboard::KeyCodeOfQtKey(int qtKey)
{
    // The codes of the keys' places on a US keyboard.
    switch (qtKey) {
    case Qt::Key_A: return 0;
    case Qt::Key_S: return 1;
    case Qt::Key_D: return 2;
    case Qt::Key_F: return 3;
    case Qt::Key_H: return 4;
    case Qt::Key_G: return 5;
    case Qt::Key_Z: return 6;
    case Qt::Key_X: return 7;
    case Qt::Key_C: return 8;
    case Qt::Key_V: return 9;
    case Qt::Key_B: return 11;
    case Qt::Key_Q: return 12;
    case Qt::Key_W: return 13;
    case Qt::Key_E: return 14;
    case Qt::Key_R: return 15;
    case Qt::Key_Y: return 16;
    case Qt::Key_T: return 17;
    // Qt names a key by the character it gives, so Shift turns Key_1 into Key_Exclam. Both names
    // share a code: if 1 is pressed plain and released with Shift held, the release still clears
    // entry 18. The other paired cases work the same way.
    case Qt::Key_1: case Qt::Key_Exclam: return 18;
    case Qt::Key_2: case Qt::Key_At: return 19;
    case Qt::Key_3: case Qt::Key_NumberSign: return 20;
    case Qt::Key_4: case Qt::Key_Dollar: return 21;
    case Qt::Key_6: case Qt::Key_AsciiCircum: return 22;
    case Qt::Key_5: case Qt::Key_Percent: return 23;
    case Qt::Key_Equal: case Qt::Key_Plus: return 24;
    case Qt::Key_9: case Qt::Key_ParenLeft: return 25;
    case Qt::Key_7: case Qt::Key_Ampersand: return 26;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 27;
    case Qt::Key_8: case Qt::Key_Asterisk: return 28;
    case Qt::Key_0: case Qt::Key_ParenRight: return 29;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 30;
    case Qt::Key_O: return 31;
    case Qt::Key_U: return 32;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 33;
    case Qt::Key_I: return 34;
    case Qt::Key_P: return 35;
    // The main Return key; Qt reports the keypad's as Key_Enter, which has its own code, 76.
    case Qt::Key_Return: return 36;
    case Qt::Key_L: return 37;
    case Qt::Key_J: return 38;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 39;
    case Qt::Key_K: return 40;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 41;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 42;
    case Qt::Key_Comma: case Qt::Key_Less: return 43;
    case Qt::Key_Slash: case Qt::Key_Question: return 44;
    case Qt::Key_N: return 45;
    case Qt::Key_M: return 46;
    case Qt::Key_Period: case Qt::Key_Greater: return 47;
    // Qt reports Shift+Tab as Key_Backtab, though it is the same physical key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 50;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Meta: return 55;
    // Qt has one name for the left and right Shift keys, so they share this code and cannot be
    // told apart.
    case Qt::Key_Shift: return 56;
    case Qt::Key_CapsLock: return 57;
    case Qt::Key_Alt: return 58;
    case Qt::Key_Control: return 59;
    case Qt::Key_F5: return 96;
    case Qt::Key_F6: return 97;
    case Qt::Key_F7: return 98;
    case Qt::Key_F3: return 99;
    case Qt::Key_F8: return 100;
    case Qt::Key_F9: return 101;
    case Qt::Key_F11: return 103;
    case Qt::Key_F10: return 109;
    case Qt::Key_F12: return 111;
    case Qt::Key_Home: return 115;
    case Qt::Key_PageUp: return 116;
    // Forward delete, distinct from Backspace at 51.
    case Qt::Key_Delete: return 117;
    case Qt::Key_F4: return 118;
    case Qt::Key_End: return 119;
    case Qt::Key_F2: return 120;
    case Qt::Key_PageDown: return 121;
    case Qt::Key_F1: return 122;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    default: return -1;
    }
}
