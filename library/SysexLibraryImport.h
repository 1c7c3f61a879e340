#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <vector>

class ProgramLibrary;

// Imports the program dumps of a SysEx file into the library: cuts the file into its
// F0..F7 messages, keeps those of 300 bytes and files the program dumps among them.
class SysexLibraryImport {
public:
    explicit SysexLibraryImport(ProgramLibrary& library) : lib_(library) {}
    virtual ~SysexLibraryImport() = default;

    std::vector<Bytes> SYX; // the kept messages in file order
    int64_t Count = 0;
    // Set by Load_To_PrgLibrary: the user cancelled the question; programs added.
    bool Cancelled = false;
    int64_t Added = 0;

    // The whole import; true when the user answered Yes or No and at least one program was
    // added. A file with no program dump says so.
    bool Load_To_PrgLibrary(const Bytes& data);
    void Extract(const Bytes& data);
    // 5 for a kept program dump (fourth byte 02), 0 otherwise.
    int syxType(int64_t index) const;

private:
    void additem(const uint8_t* begin, const uint8_t* end);
    ProgramLibrary& lib_;
};
