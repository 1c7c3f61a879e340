#include "model/StartValues.h"

#include "model/RunState.h"
#include "model/ValueCaptions.h"

namespace StartValues {

// Step values are quarter-tone pitches: each is labelled with its note name.
const std::array<std::string, 128> KeyListSeq = [] {
    std::array<std::string, 128> names;
    for (int v = 0; v < int(names.size()); ++v)
        names[size_t(v)] = ValueCaptions::KeyListCap(v);
    return names;
}();

void LoadLabels(EditSession& session)
{
    auto& max = RunState::Of(session).sp_max;
    for (size_t i = 120; i <= 135; ++i)
        max[i] = 127;
    for (size_t i = 136; i <= 183; ++i)
        max[i] = 126;
}

size_t ReadLines(std::string_view text, std::array<std::string, 101>& into, bool* more)
{
    if (more)
        *more = false;
    size_t n = 0;
    size_t pos = 0;
    do {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        if (n == into.size()) {
            if (more)
                *more = true;
            break;
        }
        into[n++] = std::string(text.substr(pos, end - pos));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        pos = end + 1;
    } while (pos < text.size());
    return n;
}

}
