#pragma once
#include <QtCore/QByteArray>
#include <QtGui/QImage>

// PNG encoding padded to an exact byte length, and the two picture packs.
namespace Packs {

// The picture as PNG, grown to exactly `length` bytes with a private ancillary
// chunk before IEND (decoders skip it). Empty when the PNG is already larger.
QByteArray PaddedPng(const QImage& image, qsizetype length);

// A pack of `size` bytes: filler everywhere, each picture at its offset.
struct Slot {
    qsizetype offset;
    qsizetype length;
    QImage picture;
};
QByteArray Build(qsizetype size, const std::vector<Slot>& parts, uint32_t fillerSeed, QString* error);

}
