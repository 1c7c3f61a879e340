#pragma once
#include "base/Bytes.h"
#include "base/Wiring.h"
#include <functional>
#include <string>

class EditSession;
class Program;

// Calls from the program model up to parts that are built elsewhere (windows, the library,
// the Phantom banks). Engine code never calls a view: each group is an interface that its
// owner implements and the start-up installs; the engine asks for it by its accessor, and a
// group not installed stops the run (the start-up check names it).
namespace Program_Hooks {

// The program library: category names, and the destinations of a received edit buffer.
class LibrarySink {
public:
    virtual ~LibrarySink() = default;
    static constexpr const char* Name = "Program_Hooks::LibrarySink";
    // Name of library category n (the library's Cat_Label); "" while there is no library.
    virtual std::string CategoryName(int category) = 0;
    virtual void AddToLibrary(const Bytes& data, int category) = 0;
    virtual void CopyToLibraryBuffer(const Program& program, bool reset) = 0;
};

template <class Group>
Group*& Slot()
{
    static Group* installed = nullptr;
    return installed;
}
template <class Group>
void Install(Group* group) { Slot<Group>() = group; }
template <class Group>
Group* Installed() { return Slot<Group>(); }

inline LibrarySink& Library() { return Wiring::Require(Slot<LibrarySink>(), LibrarySink::Name); }
}
