#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;
class Program;

// The program library as the program model calls up to it: category names, and the
// destinations of a received edit buffer. The windows' side links one to each session it wires.
class LibrarySink {
public:
    virtual ~LibrarySink() = default;
    static constexpr const char* Name = "LibrarySink";
    // The one linked to session (a session wired without one stops the run).
    static LibrarySink& Of(EditSession& session);

    // Name of library category n (the library's CategoryLabels); "" while there is no library.
    virtual std::string CategoryName(int category) = 0;
    virtual void AddToLibrary(const Bytes& data, int category) = 0;
    virtual void CopyToLibraryBuffer(const Program& program, bool reset) = 0;

    // The name of program's category; a category byte above 50 raises OutOfBoundsException.
    std::string CategoryOf(const Program& program);
};
