#pragma once
#include <optional>

// The keys of the message box: Return answers "&OK", the mnemonics answer their button and
// Escape answers nothing (only a button ends the box).
namespace QuestionBoxKeys {
enum Button { Cancel = 0, OK = 1, NO = 2 };

// Caption of button member 0, 1 or 2 ("&" marks the mnemonic).
const char* Caption(int member);
// The button a key press answers; none for Escape and every other key. qtKey is a Qt::Key.
std::optional<int> ButtonForKey(int qtKey, bool alt);
}
