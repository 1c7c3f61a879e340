#include "model/BundleFiles.h"
#include "model/BundlePaths.h"

#include <QtCore/QFile>
#include <algorithm>

namespace {
// One data file: read whole once, on first use, and kept for the run.
struct HeldFile {
    explicit HeldFile(const char* fileName) : name(fileName) {}
    const char* name;
    bool loaded = false;
    int generation = 0;
    Bytes permaText;

    const Bytes& get()
    {
        if (loaded && generation == BundlePaths::Generation())
            return permaText;
        // Marked loaded before the read: a failed read is not retried.
        loaded = true;
        generation = BundlePaths::Generation();
        permaText.clear();
        const std::string folder = BundlePaths::ResourcesFolder();
        if (folder.empty())
            return permaText;
        QFile file(QString::fromStdString(folder + name));
        if (!file.open(QIODevice::ReadOnly))
            return permaText;
        const QByteArray all = file.readAll();
        permaText.assign(all.begin(), all.end());
        return permaText;
    }
};
}

namespace _x_InitialProgramKB {
const Bytes& InitialProgramKB() { static HeldFile f{"InitialProgramKB.m_p"}; return f.get(); }
}
namespace _x_InitialProgramDK {
const Bytes& InitialProgramDK() { static HeldFile f{"InitialProgramDK.m_p"}; return f.get(); }
}
namespace _x_X4_AllBanks {
const Bytes& X4AllBanks() { static HeldFile f{"X4_AllBanks.zid"}; return f.get(); }
}
namespace _x_virirbanksKB {
const Bytes& VirirbanksKb() { static HeldFile f{"virirbanksKB.zid"}; return f.get(); }
}
namespace _x_dudidedaziVU {
const Bytes& DudidedaziVu() { static HeldFile f{"dudidedaziVU.dat"}; return f.get(); }
}
namespace _x_knapxslpak {
const Bytes& Knapxslpak() { static HeldFile f{"knapxslpak.dat"}; return f.get(); }
}
namespace _x_ebkxgpak {
const Bytes& Ebkxgpak() { static HeldFile f{"ebkxgpak.dat"}; return f.get(); }
}

namespace BundleFiles {
Bytes Cut(const Bytes& data, PackSlice slice)
{
    const long size = static_cast<long>(data.size());
    if (slice.offset < 0 || slice.length <= 0 || slice.offset >= size)
        return {};
    const long end = std::min(size, slice.offset + slice.length);
    return Bytes(data.begin() + slice.offset, data.begin() + end);
}
}
