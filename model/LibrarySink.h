#pragma once
#include "base/Bytes.h"
#include <string>

class Program;

// The program library as the program model asks it: category names, and the destinations of a
// received edit buffer. The application makes one before any session and hands it to each
// (EditSession::Library()).
class LibrarySink {
public:
    virtual ~LibrarySink() = default;

    // Name of library category n (the library's CategoryLabels); "" while there is no library.
    virtual std::string CategoryName(int category) = 0;
    virtual void AddToLibrary(const Bytes& data, int category) = 0;
    virtual void CopyToLibraryBuffer(const Program& program, bool reset) = 0;

    // The name of program's category; a category byte above 50 raises OutOfBoundsException.
    std::string CategoryOf(const Program& program);
};
