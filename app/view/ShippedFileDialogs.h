#pragma once
#include "app/FileDialogs.h"

// The toolkit's file dialog, modal over the active window, wide enough for the longest file
// type and a file's whole size, kind and date beside its name.
class ShippedFileDialogs final : public FileDialogs {
public:
    std::optional<std::string> Choose(bool save, const std::string& title, const FileType* filter,
                                      const std::string& name) override;
};
