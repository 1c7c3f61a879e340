#include "model/WholeFile.h"
#include "base/LargeBlocks.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace WholeFile {

std::optional<Bytes> Read(const std::string& path)
{
    const QString p = QString::fromStdString(path);
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = std::max<qint64>(QFileInfo(p).size(), 0);
    Bytes out = LargeBlocks::Zeroed(size_t(size));
    size_t got = 0;
    while (got < out.size()) {
        const qint64 n = f.read(reinterpret_cast<char*>(out.data() + got), qint64(out.size() - got));
        if (n <= 0)
            break;
        got += size_t(n);
    }
    out.resize(got);
    if (got == size_t(size)) {
        const QByteArray rest = f.readAll();
        out.insert(out.end(), rest.begin(), rest.end());
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return out;
}

} // namespace WholeFile
