#pragma once
#include "base/Bytes.h"
#include "model/Program.h"
#include <QtCore/QObject>
#include <array>
#include <string>

// The program library as the layers below it see it, made with each session
// (EditSession::Library()): the names of its categories, kept here for whoever shows a category
// (the session's library reads and writes them here), and the received programs bound for the
// library or its copy buffer, which the library takes from the signals.
class LibrarySink : public QObject {
    Q_OBJECT
public:
    static constexpr int NameCount = 51; // names 0..50

    // Empty names until a library names them.
    LibrarySink() = default;
    std::array<std::string, NameCount>& Names() { return names_; }
    const std::array<std::string, NameCount>& Names() const { return names_; }
    // Name of library category n; "" outside 0..50.
    std::string CategoryName(int category) const;
    // The name of program's category; a category byte above 50 raises OutOfBoundsException.
    std::string CategoryOf(const Program& program) const;

signals:
    void AddToLibrary(const Bytes& data, int category);
    void CopyToLibraryBuffer(const Program& program, bool reset);

private:
    std::array<std::string, NameCount> names_;
};
