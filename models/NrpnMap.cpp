/*
 * Expands two lists of runs into arrays that give a parameter index for an NRPN number, one array
 * for the Keyboard and x4 and one for the Desktop. The two Pairs functions repeat the runs'
 * coverage as range tests, so runs and tests must change together.
 */
#include "models/NrpnMap.h"

namespace NrpnMap {

namespace {
// First NRPN number, first parameter index, how many in a row.
struct Run {
    int Nrpn;
    int Index;
    int Count;
};
constexpr Run KeyboardNrpnRuns[] = {
    {0, 0, 5},    {5, 6, 5},    {10, 12, 3},  {13, 16, 2},  {15, 20, 13}, {28, 40, 2},
    {30, 33, 7},  {37, 42, 28}, {65, 71, 12}, {77, 107, 4}, {81, 83, 10}, {91, 101, 2},
    {93, 15, 1},  {94, 105, 1}, {95, 93, 2},  {97, 103, 1}, {98, 70, 1},  {99, 95, 1},
    {100, 104, 1}, {101, 106, 1}, {110, 19, 1}, {111, 96, 3}, {114, 5, 1}, {115, 11, 1},
    {116, 18, 1},
};
constexpr Run DesktopNrpnRuns[] = {
    {0, 0, 5},     {114, 5, 1},   {5, 6, 5},     {115, 11, 1},  {10, 12, 3},  {93, 15, 1},
    {96, 16, 1},   {13, 17, 2},   {116, 19, 1},  {15, 20, 13},  {30, 33, 7},  {29, 40, 1},
    {37, 41, 28},  {98, 69, 1},   {65, 70, 12},  {81, 82, 10},  {111, 92, 3}, {91, 95, 2},
    {97, 97, 1},   {100, 98, 1},  {94, 99, 1},   {101, 100, 1}, {77, 101, 4}, {105, 105, 4},
};

// Run {5, 6, 5} fills entries 5 to 9 with 6 to 10. Where runs overlapped, the later one would win.
template <size_t N>
constexpr Map Build(const Run (&runs)[N])
{
    Map map{};
    for (const Run& r : runs)
        for (int i = 0; i < r.Count; ++i)
            map[static_cast<size_t>(r.Nrpn + i)] = r.Index + i;
    return map;
}
}

const Map KeyboardNumbers = Build(KeyboardNrpnRuns);
const Map DesktopNumbers = Build(DesktopNrpnRuns);

// Rejects exactly the numbers up to 116 that DesktopNrpnRuns leaves out.
bool DesktopPairs(int64_t n)
{
    return n >= 0 && n <= 116 && n != 28 && n != 95 && n != 99 && !(n >= 102 && n <= 104) && n != 109 && n != 110;
}

bool KeyboardPairs(int64_t n)
{
    // 102..109 carry no parameter on the x4 and the Keyboard.
    return n >= 0 && n <= 116 && !(n >= 102 && n <= 109);
}

}
