#pragma once
#include "app/BackgroundSave.h"
#include "base/Bytes.h"
#include <array>

class EditSession;
class PhantomCollection;
class ProgramLibrary;

// The files that hold the user's programs: the library's auto-save and the Phantom banks, read
// by their steps of the start-up, and the bank memory's, as the quit and the saves after a
// change write them. A file whose step did not run (a step before it failed) is left as it is
// on the disk: nothing read from it, nothing written over it.
class ProgramFiles final : public BackgroundSave::Files {
public:
    enum File { Library, Phantoms, Banks, FileCount };
    ProgramFiles(EditSession& session, ProgramLibrary& library, PhantomCollection& phantoms);

    // The start-up's steps: each file read into its part.
    void ReadLibrary();
    void ReadPhantoms();

    int Count() const override { return FileCount; }
    std::vector<ByteSpan> Pieces(int file) override;
    void Write(int file) override;

private:
    EditSession& session_;
    ProgramLibrary& library_;
    PhantomCollection& phantoms_;
    // Library and Phantoms: read by the start-up (the bank memory's always is, or is made).
    std::array<bool, 2> read_{};
    Bytes banks_; // the bank memory's file, in the room it had the last time
    Bytes names_; // the library's category names
};
