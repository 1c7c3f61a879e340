#pragma once
#include "model/Bytes.h"
#include <vector>

// Readers and writers of the user's files.
namespace ZOR_FileL_Module {

// The F0..F7 messages of the last SysEx split; each split replaces it.
extern std::vector<Bytes> SysexCol;

}
