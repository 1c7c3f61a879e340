#include "library/SysexLibraryImport.h"
#include "library/ProgramLibrary.h"
#include "model/Program_Hooks.h"
#include "model/SysexPacking.h"
#include <algorithm>

namespace {
constexpr size_t DumpSize = 300;
}

void SysexLibraryImport::additem(const uint8_t* begin, const uint8_t* end)
{
    if (size_t(end - begin) != DumpSize)
        return;
    SYX.resize(size_t(Count));
    SYX.emplace_back(begin, end);
    ++Count;
}

void SysexLibraryImport::Extract(const Bytes& data)
{
    Count = 0;
    SYX.clear();
    const uint8_t* p = data.data();
    const uint8_t* const stop = p + data.size();
    while (p < stop) {
        const uint8_t* f0 = std::find(p, stop, uint8_t(0xF0));
        if (f0 == stop)
            break;
        const uint8_t* f7 = std::find(f0 + 1, stop, uint8_t(0xF7));
        if (f7 == stop)
            break;
        additem(f0, f7 + 1);
        p = f7 + 1;
    }
}

int SysexLibraryImport::syxType(int64_t index) const
{
    if (index < 0 || index >= Count)
        return 0;
    const Bytes& m = SYX[size_t(index)];
    return m.size() == DumpSize && m[3] == 0x02 ? 5 : 0;
}

bool SysexLibraryImport::Load_To_PrgLibrary(const Bytes& data)
{
    Cancelled = false;
    Added = 0;
    Extract(data);
    auto tell = [](const std::string& text) {
        Program_Hooks::User().ShowMessage(text);
    };
    if (Count == 0) {
        tell("No programs found in this file.");
        return false;
    }
    const int answer = ProgramLibrary::Hooks().AskYesNoCancel("Sort bank programs into corresponding library categories?");
    if (answer != 1 && answer != 2) {
        Cancelled = true;
        return false;
    }
    int64_t unknown = 0;
    for (int64_t i = 0; i < Count; ++i) {
        if (syxType(i) != 5)
            continue;
        const Bytes& m = SYX[size_t(i)];
        Bytes record = SysexPacking::UnPackData(Bytes(m.begin() + 6, m.begin() + 299));
        int64_t category = answer == 1 ? record[117] : lib_.Current_Cat;
        if (category < 0 || category >= ProgramLibrary::CatCount) {
            // A category the library cannot hold: filed under the first one, not lost.
            category = 0;
            ++unknown;
        }
        lib_.AddItem(record, category);
        ++Added;
    }
    if (Added == 0) {
        tell("No programs found in this file.");
        return false;
    }
    if (unknown > 0)
        tell(std::to_string(unknown) + (unknown == 1 ? " program" : " programs")
             + " with an unknown category went to the category " + lib_.CategoryLabel(0) + ".");
    return true;
}
