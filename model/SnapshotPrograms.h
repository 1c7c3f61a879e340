#pragma once
#include <memory>
#include <vector>

class Program;

// The snapshot list's programs. Only the first SnapPrgCount entries belong to the list;
// "Clear the list" leaves the others behind until the next add drops them.
struct SnapshotPrograms {
    std::vector<std::shared_ptr<Program>> SnapPrg;
    int SnapPrgCount = 0;
};
