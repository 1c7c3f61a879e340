/*
 * Turns category numbers into names; the throwing lookup checks the upper bound itself, then
 * shares the lenient one, which covers negative numbers.
 */
#include "model/LibrarySink.h"
#include "base/RuntimeErrors.h"

std::string LibrarySink::CategoryName(int category) const
{
    return category >= 0 && category < NameCount ? names_[size_t(category)] : std::string();
}

std::string LibrarySink::CategoryOf(const Program& program) const
{
    const int c = program.Cat();
    if (c > 50)
        throw OutOfBoundsException("Program::Category: category " + std::to_string(c) + " above 50");
    return CategoryName(c);
}
