#include "piano/view/PianoPictures.h"
#include <map>

namespace PianoPictures {
std::function<Picture(const std::string&)> Open;

Picture Get(const std::string& fileName)
{
    static std::map<std::string, Picture> held;
    Picture& pic = held[fileName];
    if (!pic && Open)
        pic = Open(fileName);
    return pic;
}
}
