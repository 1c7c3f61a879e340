/*
 * Cuts a picture's bytes out of a pack and decodes them into an image. Nothing is cached here, so
 * a caller that paints repeatedly should keep the result.
 */
#include "model/view/SkinPictures.h"
#include "model/BundleFiles.h"

namespace {
QImage DecodeSlice(const Bytes& pack, BundleFiles::PackSlice slice)
{
    const Bytes cut = BundleFiles::Cut(pack, slice);
    // An empty cut ends as a null image, just as undecodable bytes do.
    if (cut.empty())
        return {};
    return QImage::fromData(cut.data(), static_cast<int>(cut.size()));
}
}

namespace SkinPictures {

QImage KnobStrip()
{
    return DecodeSlice(BundleFiles::Knapxslpak(), BundleFiles::KnobStrip);
}

QImage SplashPicture()
{
    return DecodeSlice(BundleFiles::Knapxslpak(), BundleFiles::Splash);
}

QImage EditorBackground()
{
    return DecodeSlice(BundleFiles::Ebkxgpak(), BundleFiles::EditorBackground);
}

QImage SequencerBackground()
{
    return DecodeSlice(BundleFiles::Ebkxgpak(), BundleFiles::SequencerBackground);
}

}
