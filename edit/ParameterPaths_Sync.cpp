/*
 * Carries out an edit while oscillator or envelope sync is on: the matching parameters move by the
 * same amount as the edited one. The send path calls one of the four entry points at the end,
 * which picks the table for the model. The group holding the edited index is looked up there,
 * SameDelta works out the new values from the bytes still stored, and StoreAndSend stores them all
 * and then sends them.
 */
#include "edit/ParameterPaths.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/EditViews.h"
#include "edit/ParamViews.h"
#include "midi/MidiSetup.h"

#include <algorithm>
#include <array>

using namespace ParamViews;

namespace ParameterPaths {
namespace {

// Index is the byte in the edit program and NRPN the number it is sent under. They often differ:
// byte 6 goes out as 5.
struct Member {
    int Index;
    int NRPN;
};

// The same parameter of oscillator 1 and oscillator 2.
constexpr std::array<std::array<Member, 2>, 5> OscPairs{{
    {{{0, 0}, {6, 5}}},
    {{{1, 1}, {7, 6}}},
    {{{2, 2}, {8, 7}}},
    {{{3, 3}, {9, 8}}},
    {{{5, 114}, {11, 115}}},
}};

// The same stage of the filter envelope, the amplifier envelope and envelope 3,
// with the graph stage (-1: not drawn).
struct EnvStage {
    std::array<Member, 3> Members;
    int GraphStage;
};
constexpr std::array<EnvStage, 7> EnvStages{{
    {{{{25, 20}, {33, 30}, {63, 58}}}, -1},
    {{{{26, 21}, {34, 31}, {64, 59}}}, -1},
    {{{{27, 22}, {35, 32}, {65, 60}}}, -1},
    {{{{28, 23}, {36, 33}, {66, 61}}}, 0},
    {{{{29, 24}, {37, 34}, {67, 62}}}, 1},
    {{{{30, 25}, {38, 35}, {68, 63}}}, 2},
    {{{{31, 26}, {39, 36}, {69, 64}}}, 3},
}};
// The Desktop's third envelope sits one index lower (62..68); its numbers are the same.
constexpr std::array<EnvStage, 7> EnvStagesDK{{
    {{{{25, 20}, {33, 30}, {62, 58}}}, -1},
    {{{{26, 21}, {34, 31}, {63, 59}}}, -1},
    {{{{27, 22}, {35, 32}, {64, 60}}}, -1},
    {{{{28, 23}, {36, 33}, {65, 61}}}, 0},
    {{{{29, 24}, {37, 34}, {66, 62}}}, 1},
    {{{{30, 25}, {38, 35}, {67, 63}}}, 2},
    {{{{31, 26}, {39, 36}, {68, 64}}}, 3},
}};

// The index goes into sp_max unchecked, so it must come from one of the tables above.
long long Clamp(EditSession& session, long long v, int index)
{
    if (v < 0)
        v = 0;
    const long long max = RunState::Of(session).sp_max[static_cast<size_t>(index)];
    if (v > max)
        v = max;
    return v;
}

// Moves every member by the edited member's delta, each clamped on its own, and
// returns the new values in member order.
template <size_t N>
std::array<int, N> SameDelta(EditSession& session, const std::array<Member, N>& members, int index, int value)
{
    // The edited byte must still hold its old value here; once it is stored the delta would be 0
    // and the other members would stay put.
    const long long delta = static_cast<long long>(value) - ReadByte(session, index);
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i) {
        // With 60 and 48 stored, an edit of the first to 67 gives a delta of 7 and moves the
        // second to 55. Clamping can change the distance for good: with a maximum of 127, a second
        // value of 125 stops at 127, and undoing the edit brings it to 120.
        const long long v = members[i].Index == index ? value : ReadByte(session, members[i].Index) + delta;
        out[i] = static_cast<int>(Clamp(session, v, members[i].Index));
    }
    return out;
}

template <size_t N>
void StoreAndSend(EditSession& session, const std::array<Member, N>& members, const std::array<int, N>& values)
{
    for (size_t i = 0; i < N; ++i)
        StoreByte(session, members[i].Index, values[i]);
    // Storing comes first and does not depend on this check, so the program stays up to date even
    // when nothing may be sent.
    if (!MaySend(session))
        return;
    for (size_t i = 0; i < N; ++i)
        session.SendNrpn(members[i].NRPN, values[i]);
}
}

namespace {
void SyncOsc(EditSession& session, int index, int value)
{
    const auto pair = std::find_if(OscPairs.begin(), OscPairs.end(), [index](const auto& p) {
        return p[0].Index == index || p[1].Index == index;
    });
    // SendWith returns after calling the sync path, so an index without a pair here is neither
    // stored nor sent. The indexes in IsOscillatorIndex must therefore match those in OscPairs.
    if (pair == OscPairs.end())
        return;
    // The panels and graphs show each stored member from the session's announcement.
    StoreAndSend(session, *pair, SameDelta(session, *pair, index, value));
}

// The table must fit the model, because the same index can mean different stages: 66 is grouped
// with 28 and 36 in EnvStages, but with 29 and 37 in EnvStagesDK.
void SyncEnv(EditSession& session, const std::array<EnvStage, 7>& stages, int index, int value)
{
    const auto stage = std::find_if(stages.begin(), stages.end(), [index](const EnvStage& s) {
        return std::any_of(s.Members.begin(), s.Members.end(), [index](const Member& m) { return m.Index == index; });
    });
    if (stage == stages.end())
        return;
    StoreAndSend(session, stage->Members, SameDelta(session, stage->Members, index, value));
}
}

// The unnamed arguments only fit the signature SendWith expects; the numbers to send come from the
// table, not from the caller.
void SyncOscKb(EditSession& session, int index, int, int, int value, bool)
{
    SyncOsc(session, index, value);
}

void SyncEnvKb(EditSession& session, int index, int, int, int value, bool)
{
    SyncEnv(session, EnvStages, index, value);
}

// Both models share OscPairs, since only the third envelope is placed differently.
void SyncOscDk(EditSession& session, int index, int, int, int value, bool)
{
    SyncOsc(session, index, value);
}

void SyncEnvDk(EditSession& session, int index, int, int, int value, bool)
{
    SyncEnv(session, EnvStagesDK, index, value);
}
}
