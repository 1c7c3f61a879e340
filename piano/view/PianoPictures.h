#pragma once
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <string>

// The piano windows' pictures, opened by file name from the application bundle
// through Open (set at start-up) and kept once opened; a picture that cannot be
// opened is asked for again at the next use.
namespace PianoPictures {
using Picture = std::shared_ptr<const QImage>;
extern std::function<Picture(const std::string& fileName)> Open;
Picture Get(const std::string& fileName);
}
