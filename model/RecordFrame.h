#pragma once
#include "base/Bytes.h"
#include <cstddef>
#include <string>

// Files that hold fixed-size records between a start and an end marker (the library,
// snapshot and template files). Record bytes may spell the end marker (a program or
// template named "< Virir  Libr"), so the end marker is looked for where the records'
// length puts it before it is searched for anywhere.
namespace RecordFrame {

struct Stretch {
    size_t Begin = 0; // first record byte
    size_t End = 0;   // where the end marker starts
    bool Found = false;
    bool Exact = false; // at a record boundary and followed by `follows`
};

// The records stretch of data: after the first start marker, up to the end marker at a
// record boundary that ends the data or is followed by `follows` (when not empty); else the
// last end marker at a record boundary; else the first end marker after the start marker,
// as for a file whose records are not whole.
Stretch Find(const Bytes& data, const std::string& start, const std::string& end, size_t recordBytes,
             const std::string& follows = {});

// The bytes of the stretch; empty when not found.
Bytes Body(const Bytes& data, const Stretch& stretch);

} // namespace RecordFrame
