#pragma once
#include "app/FileDialogs.h"

class DialogParent;

// The toolkit's file dialog, modal over the window over names, wide enough for the longest file
// type and a file's whole size, kind and date beside its name.
class ShippedFileDialogs final : public FileDialogs {
public:
    explicit ShippedFileDialogs(const DialogParent& over) : over_(over) {}
    std::optional<std::string> Choose(bool save, const std::string& title, const FileType* filter,
                                      const std::string& name) override;

private:
    const DialogParent& over_;
};
