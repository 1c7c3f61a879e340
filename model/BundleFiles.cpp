#include "model/BundleFiles.h"
#include "model/BundlePaths.h"

#include <QtCore/QFile>
#include <algorithm>

#include <map>
#include <string>

namespace {
// Everything read from the bundle's data files, in one object for the run. A file is read whole
// on first use; a failed read is not retried.
class FileCache {
public:
    const Bytes& Get(const char* name)
    {
        if (generation_ != BundlePaths::Generation()) {
            generation_ = BundlePaths::Generation();
            // Cleared in place: a reference handed out before stays valid.
            for (auto& [held, file] : held_) {
                file.Loaded = false;
                file.Content.clear();
            }
        }
        HeldFile& file = held_[name];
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
    // A map's entries stay where they are as others are added.
    std::map<std::string, HeldFile> held_;
};

FileCache& Cache()
{
    static FileCache cache;
    return cache;
}
}

namespace BundleFiles {
const Bytes& Named(const char* name) { return Cache().Get(name); }
const Bytes& Knapxslpak() { return Named("knapxslpak.dat"); }
const Bytes& Ebkxgpak() { return Named("ebkxgpak.dat"); }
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
