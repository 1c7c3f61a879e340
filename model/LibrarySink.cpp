#include "model/LibrarySink.h"
#include "model/Program.h"
#include "base/RuntimeErrors.h"

std::string LibrarySink::CategoryOf(const Program& program)
{
    const int c = program.Cat();
    if (c > 50)
        throw OutOfBoundsException("Program::Category: category " + std::to_string(c) + " above 50");
    return CategoryName(c);
}
