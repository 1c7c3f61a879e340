#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ProgramLibrary;

// Imports the program dumps of a SysEx file into the library: cuts the file into its
// F0..F7 messages, keeps those of 300 bytes and files the program dumps among them. The
// messages are read where they stand in the file: nothing is copied out of it but the
// unpacked programs.
class SysexLibraryImport {
public:
    // Progress is told how many of the programs are in the library, now and then while they
    // are added (and once all are); empty: nobody is told.
    explicit SysexLibraryImport(ProgramLibrary& library, std::function<void(int64_t done, int64_t total)> progress = {})
        : lib_(library), progress_(std::move(progress))
    {
    }
    virtual ~SysexLibraryImport() = default;

    // Where each kept message starts in the data last given to Extract, in file order.
    const std::vector<size_t>& Kept() const { return kept_; }
    int64_t Count() const { return count_; }
    // Of the kept messages, the program dumps.
    int64_t Programs() const { return programs_; }
    // The whole import; true when the user answered Yes or No and at least one program was
    // added. A file with no program dump says so, without asking.
    bool LoadToPrgLibrary(const Bytes& data);
    // Finds the 300-byte messages and counts the program dumps among them; what SyxType
    // answers is kept, so the data need not outlive it.
    void Extract(const Bytes& data);
    // 5 for a kept program dump, 0 otherwise.
    int SyxType(int64_t index) const;

    // A program dump: 300 bytes, F0, 298 data bytes (below 80 hex, as in every SysEx
    // message) of which the third is 02, F7.
    static bool IsProgramDump(const uint8_t* message);

private:
    ProgramLibrary& lib_;
    std::function<void(int64_t done, int64_t total)> progress_;
    std::vector<size_t> kept_;
    int64_t count_ = 0;
    int64_t programs_ = 0;
    int64_t added_ = 0;
    std::vector<bool> programDump_; // by kept message
};
