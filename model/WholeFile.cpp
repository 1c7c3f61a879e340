/*
 * Reads a whole file into memory, as Bytes or as a shared Buffer. Both functions measure the file
 * first to size the block, then allow for it turning out shorter or longer. A failed open or read
 * gives nullopt, while an empty file gives an empty result.
 */
#include "model/WholeFile.h"
#include "base/LargeBlocks.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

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
    // One read may return fewer bytes than asked, so it repeats until the block is full.
    while (got < out.size()) {
        const qint64 n = f.read(reinterpret_cast<char*>(out.data() + got), qint64(out.size() - got));
        // Both an error and the end of the file stop the loop; f.error() below tells them apart.
        if (n <= 0)
            break;
        got += size_t(n);
    }
    // Cuts off the zeros left over if the file was shorter than measured.
    out.resize(got);
    // The measured size was reached, so more may follow, as when the file grew or reported size 0.
    if (got == size_t(size)) {
        const QByteArray rest = f.readAll();
        out.insert(out.end(), rest.begin(), rest.end());
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return out;
}

std::optional<Buffer> ReadBuffer(const std::string& path)
{
    // Unbuffered: the bytes go from the file straight into the buffer, not through Qt's own.
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    Buffer out;
    size_t room = size_t(std::max<qint64>(f.size(), 0));
    out.Owner = std::shared_ptr<uint8_t[]>(new uint8_t[std::max<size_t>(room, 1)]);
    for (;;) {
        while (out.Size < room) {
            const qint64 n = f.read(reinterpret_cast<char*>(out.Data() + out.Size), qint64(room - out.Size));
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            out.Size += size_t(n);
        }
        // The file ended before the block was full, so there is nothing more to fetch.
        if (out.Size < room)
            break;
        // Full: the file may have grown since it was measured.
        char probe[4096];
        // Reading into a small array first avoids a larger block when the size was right.
        const qint64 n = f.read(probe, qint64(sizeof probe));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        // The block is full, so the new room holds the old bytes and the probe: 100 bytes and a
        // probe of 4 give 204.
        room = room * 2 + size_t(n);
        std::shared_ptr<uint8_t[]> bigger(new uint8_t[room]);
        std::memcpy(bigger.get(), out.Data(), out.Size);
        std::memcpy(bigger.get() + out.Size, probe, size_t(n));
        // The old block is released only after its bytes have been copied.
        out.Owner = std::move(bigger);
        out.Size += size_t(n);
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return out;
}

} // namespace WholeFile
