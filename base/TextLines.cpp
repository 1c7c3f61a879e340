/*
 * Reads a file whole, cuts its bytes into lines and parses the number that starts a line. The
 * steps share no state, and bad input gives an empty result, 0 or a clamped value instead of an
 * exception.
 */
#include "base/TextLines.h"
#include <QFile>
#include <cctype>
#include <limits>

namespace TextLines {

std::vector<std::string> Split(const Bytes& data)
{
    std::vector<std::string> lines;
    std::string cur;
    size_t i = 0;
    while (i < data.size()) {
        const uint8_t c = data[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(cur);
            cur.clear();
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            cur.push_back(static_cast<char>(c));
        }
        ++i;
    }
    // "a" and "a\n" both give one line; no data gives one empty line.
    if (!cur.empty() || lines.empty())
        lines.push_back(cur);
    return lines;
}

int64_t Val(const std::string& line)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    // Accumulate as negative so the full 64-bit range fits.
    int64_t v = 0;
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        const int d = line[i] - '0';
        // Tested before multiplying, as overflow is undefined; once at lowest, further digits
        // leave it there.
        if (v < (lowest + d) / 10)
            v = lowest;
        else
            v = v * 10 - d;
        ++i;
    }
    if (negative)
        return v;
    // The lowest value has no positive counterpart, so it becomes the maximum.
    return v == lowest ? std::numeric_limits<int64_t>::max() : -v;
}

std::optional<Bytes> ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray all = f.readAll();
    // A read that broke off returns nothing, not the part read.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return Bytes(all.begin(), all.end());
}
}
