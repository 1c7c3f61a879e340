#pragma once

// A connection the start-up must make and did not: a wiring fault, never a feature that may
// be missing. Calling through it stops the run with the connection's name, so no feature
// goes silent.
namespace Wiring {
[[noreturn]] void Missing(const char* connection);

// The object installed in a connection, or the stop above when there is none.
template <class T>
T& Require(T* installed, const char* connection)
{
    if (!installed)
        Missing(connection);
    return *installed;
}
}
