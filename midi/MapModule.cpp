#include "midi/MapModule.h"

namespace MapModule {

std::array<int64_t, MapBound + 1> PAMP{};

namespace {
// First NRPN number, first parameter index, how many in a row.
struct Run {
    int nrpn;
    int index;
    int count;
};
constexpr Run KBRuns[] = {
    {0, 0, 5},    {5, 6, 5},    {10, 12, 3},  {13, 16, 2},  {15, 20, 13}, {28, 40, 2},
    {30, 33, 7},  {37, 42, 28}, {65, 71, 12}, {77, 107, 4}, {81, 83, 10}, {91, 101, 2},
    {93, 15, 1},  {94, 105, 1}, {95, 93, 2},  {97, 103, 1}, {98, 70, 1},  {99, 95, 1},
    {100, 104, 1}, {101, 106, 1}, {110, 19, 1}, {111, 96, 3}, {114, 5, 1}, {115, 11, 1},
    {116, 18, 1},
};
}

void ZidPamKB()
{
    for (const Run& r : KBRuns)
        for (int i = 0; i < r.count; ++i)
            PAMP[static_cast<size_t>(r.nrpn + i)] = r.index + i;
}

bool Pairs(int64_t n)
{
    // 102..109 carry no parameter on these models.
    return n >= 0 && n <= 116 && !(n >= 102 && n <= 109);
}

}
