#pragma once
#include "base/Bytes.h"
#include <memory>
#include <optional>
#include <string>

namespace WholeFile {
// Every byte of the file at path, read straight into the result (a collection file is tens of
// megabytes, and a growing buffer copied once more costs several times the read itself); a
// file that grew since it was measured is read to its end. Nothing when it cannot be opened
// or read.
std::optional<Bytes> Read(const std::string& path);

// A file's bytes in one buffer that nothing fills before the read does (no zeros written
// first) and that is shared, not copied, by whoever keeps parts of it.
struct Buffer {
    std::shared_ptr<uint8_t[]> Owner;
    size_t Size = 0;
    uint8_t* Data() const { return Owner.get(); }
};
// As Read, into such a buffer.
std::optional<Buffer> ReadBuffer(const std::string& path);
}
