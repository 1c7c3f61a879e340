#include "platform/MidiClient.h"
#include <cctype>

namespace platform {

bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int FindLastName(const std::vector<std::string>& names, const std::string& name)
{
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (SameName(names[i], name))
            found = static_cast<int>(i);
    return found;
}

int MidiClient::FindSource(const std::string& name) { return FindLastName(SourceNames(), name); }
int MidiClient::FindDestination(const std::string& name) { return FindLastName(DestinationNames(), name); }

} // namespace platform
