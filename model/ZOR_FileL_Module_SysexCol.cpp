/*
 * Defines the program-wide list of byte buffers, empty at start.
 */
#include "model/ZOR_FileL_Module.h"

namespace ZOR_FileL_Module {
std::vector<Bytes> SysexCol;
}
