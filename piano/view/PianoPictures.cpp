/*
 * Passes picture requests by file name on to BundlePictures::Held.
 */
#include "piano/view/PianoPictures.h"
#include "model/view/BundlePictures.h"

namespace PianoPictures {
Picture Get(const std::string& fileName)
{
    return BundlePictures::Held(fileName);
}
}
