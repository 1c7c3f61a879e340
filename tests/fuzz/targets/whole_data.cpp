// The whole-data file of the preferences folder, loaded as at start-up, saved as at quit,
// and loaded again: the second save must give the same bytes.
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "model/RunState.h"
#include "model/AppFolders.h"
#include "model/DataFiles.h"
#include <QDir>
#include <algorithm>
#include <cstring>

namespace {

bool markersOnce(const Bytes& file)
{
    using namespace DataFiles;
    for (const std::string& m : {StartMarker, EndMarker, StartMarkerX4, EndMarkerX4}) {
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
    const std::string folder = AppFolders::PREFER_FOLDER(TestSession());
    QDir().mkpath(QString::fromStdString(folder));
    fuzz::WriteFile(folder + RunState::Data_File_Name(TestSession()), Bytes(data, data + size));

    DataFiles::PreLoad_App(TestSession(), AppFolders::Load_PREFER(TestSession(), RunState::Data_File_Name(TestSession())));
    const Bytes saved = DataFiles::CollectAllData(TestSession());
    DataFiles::PreLoad_App(TestSession(), saved);
    // Sections are found by their marker texts, so program bytes that spell a marker
    // (a name such as "< Virir  Data") cut a section short: that file cannot read back.
    if (markersOnce(saved))
        fuzz::Check(DataFiles::CollectAllData(TestSession()) == saved, "whole-data file changed on reload");
}

std::vector<Bytes> seeds()
{
    fuzz::StartEditor();
    DataFiles::PreLoad_App(TestSession(), {});
    const Bytes all = DataFiles::CollectAllData(TestSession());
    // The whole file, the older three-bank section alone, and a file cut short.
    return {all, DataFiles::FormatVirir(TestSession()), Bytes(all.begin(), all.begin() + long(all.size() / 3))};
}

} // namespace

ZOR_FUZZ_TARGET(whole_data, run, seeds)
