#pragma once
#include <string>

class Program;

// The Phantom banks as the program model asks them: a destination of a received edit buffer,
// and the shown bank's programs. The application makes one before any session and hands it to
// each (EditSession::Phantoms()).
class PhantomBankSink {
public:
    virtual ~PhantomBankSink() = default;

    virtual bool AddToPhantom(const std::string& name, int category, bool ask) = 0;
    // Program 0..127 of the Phantom bank the Phantom view shows; null when none is shown.
    virtual const Program* PhantomProgram(int program) = 0;
};
