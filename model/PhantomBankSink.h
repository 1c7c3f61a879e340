#pragma once
#include <string>

class EditSession;
class Program;

// The Phantom banks as the program model reaches them: a destination of a received edit
// buffer, and the shown bank's programs.
class PhantomBankSink {
public:
    virtual ~PhantomBankSink() = default;
    static constexpr const char* Name = "PhantomBankSink";
    // The one linked to session (a session wired without one stops the run).
    static PhantomBankSink& Of(EditSession& session);

    virtual bool AddToPhantom(const std::string& name, int category, bool ask) = 0;
    // Program 0..127 of the Phantom bank the Phantom view shows; null when none is shown.
    virtual const Program* PhantomProgram(int program) = 0;
};
