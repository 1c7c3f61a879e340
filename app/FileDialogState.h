#pragma once
#include "base/Bytes.h"
#include <string>

// The dialog state of the open and save commands: the bytes just opened or being saved (no
// block before the first dispatch or after a failed read), the chosen path, the dialog's title
// and the kind's default extension.
struct FileDialogState {
    MemoryBlock Contents;
    std::string FileName;
    std::string Title;
    std::string DefExt;
};
