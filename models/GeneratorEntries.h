#pragma once
#include "model/GeneratorList.h"
#include <vector>

// The models' generator entry lists. The Desktop's has bytes and an order of its own; the
// Keyboard's is the a4's with some descriptions of its own.
namespace GeneratorEntries {
std::vector<GeneratorList::Entry> A4();
std::vector<GeneratorList::Entry> Keyboard();
std::vector<GeneratorList::Entry> Desktop();
}
