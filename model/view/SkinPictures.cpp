#include "model/view/SkinPictures.h"
#include "model/BundleFiles.h"

namespace {
QImage decodeSlice(const Bytes& pack, BundleFiles::PackSlice slice)
{
    const Bytes cut = BundleFiles::Cut(pack, slice);
    if (cut.empty())
        return {};
    return QImage::fromData(cut.data(), static_cast<int>(cut.size()));
}
}

namespace SkinPictures {

QImage get_Knob_Rerez_a4()
{
    return decodeSlice(_x_knapxslpak::knapxslpak(), BundleFiles::KnobStrip);
}

QImage get_m_x4_spl()
{
    return decodeSlice(_x_knapxslpak::knapxslpak(), BundleFiles::Splash);
}

QImage get_MobackSndX4()
{
    return decodeSlice(_x_ebkxgpak::ebkxgpak(), BundleFiles::EditorBackground);
}

QImage get_MobackSeqX4()
{
    return decodeSlice(_x_ebkxgpak::ebkxgpak(), BundleFiles::SequencerBackground);
}

}
