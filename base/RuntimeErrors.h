#pragma once
#include <stdexcept>
#include <string>

// The two runtime errors that program operations raise to the event handler that started
// the work: an operation on a program without a parameter block, and an index outside a block.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

class OutOfBoundsException : public std::out_of_range {
public:
    explicit OutOfBoundsException(const std::string& what) : std::out_of_range(what) {}
};
