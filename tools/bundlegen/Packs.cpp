/*
 * Packs pictures into a block of fixed size with filler between them. Build writes the filler
 * first, then has PaddedPng bring each picture to its slot's exact length and copies it over; a
 * picture that misses its length abandons the whole pack with an empty result.
 */
#include "Packs.h"
#include "Art.h"

#include <QtCore/QBuffer>
#include <array>

namespace {

// Returns the running value without the final inversion, which PaddedPng applies itself.
uint32_t Crc32(const char* data, qsizetype n, uint32_t crc = 0xFFFFFFFFu)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < n; ++i)
        crc = table[(crc ^ uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

void PutBE32(QByteArray& out, uint32_t v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}

namespace Packs {

QByteArray PaddedPng(const QImage& image, qsizetype length)
{
    QByteArray png = EncodePng(image);
    constexpr qsizetype iendSize = 12;
    constexpr qsizetype chunkOverhead = 12; // length, type, CRC
    if (png.size() == length)
        return png;
    // A chunk needs 12 bytes even when empty, so a gap of 1 to 11 cannot be filled: a 100-byte PNG
    // fits 100 or 112 and up, not 105.
    if (png.size() + chunkOverhead > length)
        return {};
    const qsizetype padData = length - png.size() - chunkOverhead;
    // "zpAd": ancillary, private, safe to copy
    QByteArray chunk;
    PutBE32(chunk, uint32_t(padData));
    QByteArray body("zpAd");
    body.append(QByteArray(padData, '\0'));
    chunk.append(body);
    // The CRC covers type and data but not the length field.
    PutBE32(chunk, Crc32(body.constData(), body.size()) ^ 0xFFFFFFFFu);
    // IEND is the last 12 bytes and has to stay the final chunk.
    png.insert(png.size() - iendSize, chunk);
    return png;
}

QByteArray Build(qsizetype size, const std::vector<Slot>& parts, uint32_t fillerSeed, QString* error)
{
    QByteArray pack(size, '\0');
    Art::Rng rng(fillerSeed);
    for (qsizetype i = 0; i < size; ++i)
        pack[i] = char(rng.Next() & 0xFF);
    for (const Slot& s : parts) {
        const QByteArray png = PaddedPng(s.picture, s.length);
        if (png.size() != s.length) {
            if (error)
                *error = QStringLiteral("picture of %1 x %2 does not fit in %3 bytes (%4)")
                             .arg(s.picture.width())
                             .arg(s.picture.height())
                             .arg(s.length)
                             .arg(EncodePng(s.picture).size());
            return {};
        }
        pack.replace(s.offset, s.length, png);
    }
    return pack;
}

}
