#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <vector>

class ProgramLibrary;

// Imports the program dumps of a SysEx file into the library: cuts the file into its
// F0..F7 messages, keeps those of 300 bytes and files the program dumps among them. The
// messages are read where they stand in the file: nothing is copied out of it but the
// unpacked programs.
class SysexLibraryImport {
public:
    explicit SysexLibraryImport(ProgramLibrary& library) : lib_(library) {}
    virtual ~SysexLibraryImport() = default;

    // Where each kept message starts in the data last given to Extract, in file order.
    std::vector<size_t> Kept;
    int64_t Count = 0;
    // Of the kept messages, the program dumps.
    int64_t Programs = 0;
    // Set by LoadToPrgLibrary: the user cancelled the question; programs added.
    bool Cancelled = false;
    int64_t Added = 0;
    // Told how many of the programs are in the library, now and then while they are added
    // (and once all are); empty: nobody is told.
    std::function<void(int64_t done, int64_t total)> Progress;

    // The whole import; true when the user answered Yes or No and at least one program was
    // added. A file with no program dump says so, without asking.
    bool LoadToPrgLibrary(const Bytes& data);
    // Finds the 300-byte messages and counts the program dumps among them; the data must
    // outlive the calls of SyxType that follow.
    void Extract(const Bytes& data);
    // 5 for a kept program dump, 0 otherwise.
    int SyxType(int64_t index) const;

    // A program dump: 300 bytes, F0, 298 data bytes (below 80 hex, as in every SysEx
    // message) of which the third is 02, F7.
    static bool IsProgramDump(const uint8_t* message);

private:
    ProgramLibrary& lib_;
    const Bytes* data_ = nullptr;
};
