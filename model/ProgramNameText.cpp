#include "model/ProgramNameText.h"

namespace ProgramNameText {

namespace {
bool Showable(char16_t c) { return c >= 32 && c <= 126; }

// What stands in a name for one typed character: itself, a plain stand-in, or nothing.
QString StandIn(QChar c)
{
    if (Showable(c.unicode()))
        return QString(c);
    switch (c.unicode()) {
    case u'\u2018': case u'\u2019': case u'\u201A': case u'\u2032': return QStringLiteral("'");
    case u'\u201C': case u'\u201D': case u'\u201E': case u'\u2033': return QStringLiteral("\"");
    case u'\u2010': case u'\u2011': case u'\u2012': case u'\u2013': case u'\u2014': case u'\u2212': return QStringLiteral("-");
    default: break;
    }
    // The compatibility decomposition parts a letter from its marks (and a wide or a ligature
    // form from its plain letters); only what the instrument shows is kept.
    QString kept;
    const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
    for (const QChar part : parts)
        if (Showable(part.unicode()))
            kept += part;
    return kept;
}
}

QString Shown(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

std::string ShownUtf8(const std::string& bytes) { return Shown(bytes).toStdString(); }

std::string ToBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() <= 0xFF) {
            bytes += char(c.unicode());
            continue;
        }
        const QString standIn = StandIn(c);
        for (const QChar s : standIn)
            bytes += char(s.unicode());
    }
    return bytes;
}

QString Typed(const QString& text)
{
    QString typed;
    typed.reserve(text.size());
    for (const QChar c : text)
        typed += StandIn(c);
    return typed;
}

}
