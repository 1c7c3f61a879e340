#pragma once
#include "model/LibrarySink.h"
#include "model/PhantomBankSink.h"
#include "support/TestProgramHooks.h"

// The library and the Phantom banks a test application's sessions are handed: they answer as
// the test hooks do, where tests point them (TestHooks().Over(), Behind()).
struct HookLibrarySink final : LibrarySink {
    std::string CategoryName(int category) override { return Hooks().CategoryName(category); }
    void AddToLibrary(const Bytes& data, int category) override { Hooks().AddToLibrary(data, category); }
    void CopyToLibraryBuffer(const Program& program, bool reset) override { Hooks().CopyToLibraryBuffer(program, reset); }
    static LibrarySink& Hooks() { return TestHooks(); }
};

struct HookPhantomSink final : PhantomBankSink {
    bool AddToPhantom(const std::string& name, int category, bool ask) override { return Hooks().AddToPhantom(name, category, ask); }
    const Program* PhantomProgram(int program) override { return Hooks().PhantomProgram(program); }
    static PhantomBankSink& Hooks() { return TestHooks(); }
};
