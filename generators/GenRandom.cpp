/*
 * Supplies the breeding draws from Qt's generator, seeded securely when the object is made.
 */
#include "generators/GenRandom.h"

#include <QtCore/QRandomGenerator>

namespace {
class PlatformRandom final : public GenRandom {
public:
    PlatformRandom() : gen_(QRandomGenerator::securelySeeded()) {}
    int64_t Draw(int64_t lo, int64_t hi) override
    {
        if (hi <= lo)
            return lo;
        // bounded excludes its upper end, hence the + 1: Draw(1, 6) asks for 1 up to but not
        // including 7.
        return gen_.bounded(qint64(lo), qint64(hi) + 1);
    }

private:
    QRandomGenerator gen_;
};
}

std::unique_ptr<GenRandom> GenRandom::Platform() { return std::make_unique<PlatformRandom>(); }
