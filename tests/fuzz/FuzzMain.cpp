// The libFuzzer entry of one fuzz program (built only with -DZOR_FUZZ=ON, one target each).
#ifdef ZOR_LIBFUZZER
#include "fuzz/FuzzTarget.h"
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

// ZOR_FUZZ_SEEDS=<folder> writes the target's seeds there and ends: tools/fuzz.sh starts
// each run's corpus with them.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (fuzz::Targets().size() != 1) {
        std::fprintf(stderr, "a fuzz program holds exactly one target\n");
        std::exit(2);
    }
    if (const char* out = std::getenv("ZOR_FUZZ_SEEDS")) {
        QDir().mkpath(out);
        int n = 0;
        for (const Bytes& seed : fuzz::Targets().front().seeds()) {
            QFile f(QString("%1/seed-%2").arg(out).arg(n++, 3, 10, QChar('0')));
            if (!f.open(QIODevice::WriteOnly))
                std::exit(2);
            f.write(reinterpret_cast<const char*>(seed.data()), qint64(seed.size()));
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Targets().front().run(data, size);
    return 0;
}
#endif
