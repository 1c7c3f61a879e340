#pragma once
#include <utility>

// The one-shot skip of a dump request: the quit question sets it, so that a request brought on
// while it is open (or by the quit that follows) is not sent; the next request takes it.
class DumpRequestSkip {
public:
    // Sets or clears the skip; answers whether it was set.
    bool Set(bool on) { return std::exchange(on_, on); }
    // Whether the request asked now is to be skipped; the skip is used up.
    bool Take() { return std::exchange(on_, false); }

private:
    bool on_ = false;
};
