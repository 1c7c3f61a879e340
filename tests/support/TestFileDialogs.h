#pragma once
#include "app/FileDialogs.h"
#include "support/TestProgramHooks.h"
#include <functional>

// The file dialogs of the tests' application: a dialog answers what the test's answer gives,
// and is cancelled while the test sets none (the toolkit's modal dialog would wait for a user).
// program is the windows' own dialog, for a test that shows it.
class TestFileDialogs final : public FileDialogs {
public:
    using Answer = std::function<std::optional<std::string>(bool save, const std::string& title,
                                                            const FileType* filter, const std::string& name)>;
    Answer answer;
    FileDialogs* program = nullptr;
    void Reset() { answer = nullptr; }
    std::optional<std::string> Choose(bool save, const std::string& title, const FileType* filter,
                                      const std::string& name) override
    {
        if (!answer)
            return std::nullopt;
        return answer(save, title, filter, name);
    }
};

inline TestFileDialogs& TestDialogs()
{
    static TestFileDialogs dialogs;
    return dialogs;
}
