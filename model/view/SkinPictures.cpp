#include "model/view/SkinPictures.h"
#include "model/BundleFiles.h"

namespace {
QImage DecodeSlice(const Bytes& pack, BundleFiles::PackSlice slice)
{
    const Bytes cut = BundleFiles::Cut(pack, slice);
    if (cut.empty())
        return {};
    return QImage::fromData(cut.data(), static_cast<int>(cut.size()));
}
}

namespace SkinPictures {

QImage GetKnobRerezA4()
{
    return DecodeSlice(BundleFiles::Knapxslpak(), BundleFiles::KnobStrip);
}

QImage GetMX4Spl()
{
    return DecodeSlice(BundleFiles::Knapxslpak(), BundleFiles::Splash);
}

QImage GetMobackSndX4()
{
    return DecodeSlice(BundleFiles::Ebkxgpak(), BundleFiles::EditorBackground);
}

QImage GetMobackSeqX4()
{
    return DecodeSlice(BundleFiles::Ebkxgpak(), BundleFiles::SequencerBackground);
}

}
