// The whole-data file of the preferences folder, read as at start-up (its bytes handed to the
// reader), saved as at quit, and read again: the second save must give the same bytes.
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "model/DataFiles.h"
#include <algorithm>
#include <cstring>

namespace {

bool MarkersOnce(const Bytes& file)
{
    using namespace DataFiles;
    for (const std::string& m : {StartMarker, EndMarker, BankDStartMarker, BankDEndMarker}) {
        const auto* first = static_cast<const uint8_t*>(::memmem(file.data(), file.size(), m.data(), m.size()));
        if (!first)
            return false;
        const size_t rest = size_t(file.data() + file.size() - (first + 1));
        if (::memmem(first + 1, rest, m.data(), m.size()))
            return false;
    }
    return true;
}

void run(const uint8_t* data, size_t size)
{
    fuzz::StartEditor();
    // The reader gets the input where it lies, and both saves go to buffers kept from input
    // to input: a block of the file's size is fresh memory each time (a page fault for every
    // 4 KB), which cost more than the load itself.
    static Bytes saved, again;
    DataFiles::PreLoadApp(TestSession(), ByteSpan(data, size));
    DataFiles::CollectAllData(TestSession(), saved);
    DataFiles::PreLoadApp(TestSession(), saved);
    // Sections are found by their marker texts, so program bytes that spell a marker
    // (a name such as "< Virir  Data") cut a section short: that file cannot read back.
    if (MarkersOnce(saved)) {
        DataFiles::CollectAllData(TestSession(), again);
        fuzz::Check(again == saved, "whole-data file changed on reload");
    }
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    DataFiles::PreLoadApp(TestSession(), {});
    const Bytes all = DataFiles::CollectAllData(TestSession());
    // The whole file, the older three-bank section alone, and a file cut short.
    return {all, DataFiles::FormatVirir(TestSession()), Bytes(all.begin(), all.begin() + long(all.size() / 3))};
}

} // namespace

ZOR_FUZZ_TARGET(whole_data, run, Seeds)
