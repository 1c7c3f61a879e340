/*
 * Scans a SysEx file for 300-byte messages, remembering their offsets and which of them are
 * program dumps, then unpacks those dumps into library records. The import runs over the dumps
 * twice: first to count what each category will receive so that room is made once, then to add
 * them. Both passes must pick categories by the same rule, or the room made would not match the
 * records added. The offsets mean something only together with the data they were found in.
 */
#include "library/SysexLibraryImport.h"
#include "library/ProgramLibrary.h"
#include "model/SysexPacking.h"
#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr size_t DumpSize = 300;
constexpr size_t PackedAt = 6; // the 293 packed bytes follow F0, maker, model, command, bank, program
// Programs added between two progress reports.
constexpr int64_t ProgressStep = 4096;
}

// Reads 300 bytes without checking a length, so the caller must know they are there; Extract calls
// it only for messages of exactly that size.
bool SysexLibraryImport::IsProgramDump(const uint8_t* m)
{
    if (m[0] != 0xF0 || m[DumpSize - 1] != 0xF7 || m[3] != 0x02)
        return false;
    return std::all_of(m + 1, m + DumpSize - 1, [](uint8_t b) { return b < 0x80; });
}

void SysexLibraryImport::Extract(const Bytes& data)
{
    count_ = 0;
    programs_ = 0;
    kept_.clear();
    programDump_.clear();
    const uint8_t* const begin = data.data();
    const uint8_t* p = begin;
    const uint8_t* const stop = begin + data.size();
    while (p < stop) {
        const auto* f0 = static_cast<const uint8_t*>(std::memchr(p, 0xF0, size_t(stop - p)));
        if (!f0)
            break;
        // When F0 is the last byte the search length is 0 and nothing is found, which ends the
        // scan like any other message with no F7.
        const auto* f7 = static_cast<const uint8_t*>(std::memchr(f0 + 1, 0xF7, size_t(stop - f0 - 1)));
        if (!f7)
            break;
        if (size_t(f7 + 1 - f0) == DumpSize) {
            kept_.push_back(size_t(f0 - begin));
            // Pushed in step with kept_, so one index serves both vectors.
            programDump_.push_back(IsProgramDump(f0));
            ++count_;
            programs_ += programDump_.back() ? 1 : 0;
        }
        p = f7 + 1;
    }
}

int SysexLibraryImport::SyxType(int64_t index) const
{
    if (index < 0 || index >= count_)
        return 0;
    return programDump_[size_t(index)] ? 5 : 0;
}

bool SysexLibraryImport::LoadToPrgLibrary(const Bytes& data)
{
    added_ = 0;
    Extract(data);
    auto tell = [this](const std::string& text) { lib_.Dialogs().ShowMessage(lib_.Session(), text); };
    // Only a file that holds programs asks where they go.
    if (programs_ == 0) {
        tell("No programs found in this file.");
        return false;
    }
    // Yes files each program by its own category byte, No puts them all in the current category,
    // and Cancel leaves before the library is touched.
    const int answer = lib_.Dialogs().AskYesNoCancel("Sort bank programs into corresponding library categories?");
    if (answer != 1 && answer != 2)
        return false;
    // A category the library cannot hold: filed under the first one, not lost.
    auto fileable = [](int64_t c) { return c >= 0 && c < ProgramLibrary::CatCount ? c : 0; };
    auto packed = [&](int64_t i) { return data.data() + kept_[size_t(i)] + PackedAt; };
    // Each category makes room for all its new programs at once (no regrowth, no slack).
    std::array<int64_t, ProgramLibrary::CatCount> adding{};
    // Only byte 117 is unpacked here, as the category is all this pass needs.
    for (int64_t i = 0; i < count_; ++i)
        if (SyxType(i) == 5)
            ++adding[size_t(fileable(answer == 1 ? SysexPacking::UnPackedByte(packed(i), 117) : lib_.CurrentCategory()))];
    for (int c = 0; c < ProgramLibrary::CatCount; ++c)
        lib_.Reserve(c, adding[size_t(c)]);
    int64_t unknown = 0;
    Bytes record(SysexPacking::UnpackedSize);
    for (int64_t i = 0; i < count_; ++i) {
        if (SyxType(i) != 5)
            continue;
        SysexPacking::UnPackInto(packed(i), record.data());
        // Read before AddItem, which takes the record by non-const reference.
        const int64_t category = answer == 1 ? record[117] : lib_.CurrentCategory();
        // Category 40 becomes 0 and is counted as unknown; a genuine 0 stays 0 and is not.
        if (fileable(category) != category)
            ++unknown;
        lib_.AddItem(record, fileable(category));
        ++added_;
        // The last condition leaves the final total to the report after the loop: 10000 programs
        // report at 4096, 8192 and 10000, and 4096 programs report just once.
        if (progress_ && added_ % ProgressStep == 0 && added_ < programs_)
            progress_(added_, programs_);
    }
    if (progress_)
        progress_(added_, programs_);
    if (unknown > 0)
        tell(std::to_string(unknown) + (unknown == 1 ? " program" : " programs")
             + " with an unknown category went to the category " + lib_.CategoryLabel(0) + ".");
    return true;
}
