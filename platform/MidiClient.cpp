/*
 * Looks up a port by its listed name: both finders ask for the current list on each call and scan
 * it to the end, so in {"A", "b", "a"} the name "A" gives 2.
 */
#include "platform/MidiClient.h"
#include "base/TextCase.h"

namespace platform {

bool SameName(const std::string& a, const std::string& b) { return TextCase::EqualsNoCase(a, b); }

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
