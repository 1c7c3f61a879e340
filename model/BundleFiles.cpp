#include "model/BundleFiles.h"
#include "model/BundlePaths.h"

#include <QtCore/QFile>
#include <algorithm>
#include <array>

namespace {
// The files held by the accessors, one place each.
enum Held : int {
    InitialProgramKBFile,
    InitialProgramDKFile,
    X4AllBanksFile,
    VirirbanksKbFile,
    DudidedaziVuFile,
    KnapxslpakFile,
    EbkxgpakFile,
    HeldCount
};

// Everything read from the bundle's data files, in one object for the run. A file is read whole
// on first use; a failed read is not retried.
class FileCache {
public:
    const Bytes& Get(Held which, const char* name)
    {
        if (generation_ != BundlePaths::Generation()) {
            generation_ = BundlePaths::Generation();
            // Cleared in place: a reference handed out before stays valid.
            for (HeldFile& file : held_) {
                file.Loaded = false;
                file.Content.clear();
            }
        }
        HeldFile& file = held_[which];
        if (!file.Loaded) {
            file.Loaded = true;
            file.Content = Read(name);
        }
        return file.Content;
    }

private:
    struct HeldFile {
        bool Loaded = false;
        Bytes Content;
    };

    static Bytes Read(const char* name)
    {
        const std::string folder = BundlePaths::ResourcesFolder();
        if (folder.empty())
            return {};
        QFile file(QString::fromStdString(folder + name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = file.readAll();
        return Bytes(all.begin(), all.end());
    }

    int generation_ = 0;
    std::array<HeldFile, HeldCount> held_;
};

FileCache& Cache()
{
    static FileCache cache;
    return cache;
}
}

namespace BundleFiles {
const Bytes& InitialProgramKB() { return Cache().Get(InitialProgramKBFile, "InitialProgramKB.m_p"); }
const Bytes& InitialProgramDK() { return Cache().Get(InitialProgramDKFile, "InitialProgramDK.m_p"); }
const Bytes& X4AllBanks() { return Cache().Get(X4AllBanksFile, "X4_AllBanks.zid"); }
const Bytes& VirirbanksKb() { return Cache().Get(VirirbanksKbFile, "virirbanksKB.zid"); }
const Bytes& DudidedaziVu() { return Cache().Get(DudidedaziVuFile, "dudidedaziVU.dat"); }
const Bytes& Knapxslpak() { return Cache().Get(KnapxslpakFile, "knapxslpak.dat"); }
const Bytes& Ebkxgpak() { return Cache().Get(EbkxgpakFile, "ebkxgpak.dat"); }
}

namespace BundleFiles {
Bytes Cut(const Bytes& data, PackSlice slice)
{
    const long size = static_cast<long>(data.size());
    if (slice.Offset < 0 || slice.Length <= 0 || slice.Offset >= size)
        return {};
    const long end = std::min(size, slice.Offset + slice.Length);
    return Bytes(data.begin() + slice.Offset, data.begin() + end);
}
}
