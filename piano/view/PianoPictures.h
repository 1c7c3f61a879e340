#pragma once
#include <QtGui/QImage>
#include <memory>
#include <string>

// The piano windows' pictures, opened by file name from the application bundle
// and kept once opened; a picture that cannot be opened is asked for again at the
// next use.
namespace PianoPictures {
using Picture = std::shared_ptr<const QImage>;
Picture Get(const std::string& fileName);
}
