/*
 * Finds where the fixed-size records of a file begin and end between two text markers, then copies
 * them out. Find works on offsets only and returns a Stretch, and Body turns that Stretch into
 * bytes.
 */
#include "model/RecordFrame.h"
#include <algorithm>
#include <functional>
#include <cstring>

namespace RecordFrame {

namespace {

bool TextAt(const Bytes& data, size_t pos, const std::string& text)
{
    return pos + text.size() <= data.size() && std::memcmp(data.data() + pos, text.data(), text.size()) == 0;
}

size_t FindText(const Bytes& data, const std::string& text, size_t from)
{
    // An empty text would match at once, and a start at or past the end leaves nothing to search,
    // as when the start marker closes the data.
    if (text.empty() || from >= data.size())
        return std::string::npos;
    // A file that is no such file is searched to its end: skip ahead as the text allows.
    const auto it = std::search(data.begin() + long(from), data.end(), std::boyer_moore_horspool_searcher(text.begin(), text.end()));
    return it == data.end() ? std::string::npos : size_t(it - data.begin());
}

} // namespace

Stretch Find(const Bytes& data, const std::string& start, const std::string& end, size_t recordBytes,
             const std::string& follows)
{
    Stretch r;
    const size_t s = FindText(data, start, 0);
    if (s == std::string::npos || end.empty() || recordBytes == 0)
        return r;
    r.Begin = s + start.size();
    size_t lastAligned = std::string::npos;
    // Only record boundaries are tested: with Begin at 10 and records of 256 bytes these are 10,
    // 266, 522 and so on, so marker text inside a record is passed over. The first test is at
    // Begin itself, so a file with no records is found too, with End equal to Begin.
    for (size_t p = r.Begin; p + end.size() <= data.size(); p += recordBytes) {
        if (!TextAt(data, p, end))
            continue;
        const size_t after = p + end.size();
        if (after == data.size() || (!follows.empty() && TextAt(data, after, follows))) {
            r.End = p;
            r.Found = true;
            // A marker that closes the data leaves Exact false; only a match of `follows` behind
            // it sets it.
            r.Exact = after < data.size();
            return r;
        }
        lastAligned = p;
    }
    size_t e = lastAligned != std::string::npos ? lastAligned : FindText(data, end, r.Begin);
    if (e == std::string::npos)
        return r;
    r.End = e;
    r.Found = true;
    return r;
}

Bytes Body(const Bytes& data, const Stretch& stretch)
{
    if (!stretch.Found || stretch.End <= stretch.Begin || stretch.End > data.size())
        return {};
    return Bytes(data.begin() + long(stretch.Begin), data.begin() + long(stretch.End));
}

} // namespace RecordFrame
