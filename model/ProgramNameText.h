#pragma once
#include <QtCore/QString>
#include <string>

// A program name is 16 bytes, one character a byte; the instrument shows the codes 32 to 126.
// Every window, file and message turns a name into text and back here, so that a name reads,
// stores and goes out alike wherever it is typed or shown.
namespace ProgramNameText {

// The name's bytes as text: each byte the character of its code.
QString Shown(const std::string& bytes);
// The same as UTF-8, for a text put together around a name.
std::string ShownUtf8(const std::string& bytes);
// Text back into a name's bytes: a character of a code up to 255 is that byte (a name shown
// and left as it was comes back unchanged); any other goes as Typed gives it.
std::string ToBytes(const QString& text);
// What typed text may put into a name: a letter with a mark stands as the plain letter,
// typographic quotes and dashes as the plain ones; any other character the instrument cannot
// show is left out.
QString Typed(const QString& text);

}
