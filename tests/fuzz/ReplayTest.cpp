// Every fuzz target's seeds, kept corpus and kept crash inputs, replayed through its entry
// in the normal (sanitizer) build, so a fault once found stays mended.
#include "fuzz/FuzzTarget.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> Names()
{
    std::vector<std::string> out;
    for (const fuzz::Target& t : fuzz::Targets())
        out.push_back(t.name);
    return out;
}

const fuzz::Target& target(const std::string& name)
{
    for (const fuzz::Target& t : fuzz::Targets())
        if (name == t.name)
            return t;
    throw std::runtime_error("no fuzz target " + name);
}

// The files of tests/fuzz/<kind>/<target>/.
std::vector<std::pair<std::string, Bytes>> Kept(const std::string& kind, const std::string& name)
{
    const QDir dir(qEnvironmentVariable("ZOR_SOURCE_DIR") + "/tests/fuzz/" + QString::fromStdString(kind) + "/"
                   + QString::fromStdString(name));
    std::vector<std::pair<std::string, Bytes>> out;
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray all = f.readAll();
            out.emplace_back(file.toStdString(), Bytes(all.begin(), all.end()));
        }
    }
    return out;
}

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, SeedsCorpusAndCrashInputs)
{
    const fuzz::Target& t = target(GetParam());
    const auto seeds = t.seeds();
    EXPECT_FALSE(seeds.empty());
    for (const Bytes& s : seeds)
        t.run(s.data(), s.size());
    for (const char* kind : {"corpus", "crashes"})
        for (const auto& [file, bytes] : Kept(kind, t.name)) {
            SCOPED_TRACE(std::string(kind) + "/" + t.name + "/" + file);
            t.run(bytes.data(), bytes.size());
        }
}

// Every folder of kept inputs belongs to a target (a renamed target would otherwise
// leave its inputs unreplayed).
TEST(Replay, KeptInputsBelongToTargets)
{
    for (const char* kind : {"corpus", "crashes"}) {
        const QDir dir(qEnvironmentVariable("ZOR_SOURCE_DIR") + "/tests/fuzz/" + kind);
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const auto all = Names();
            EXPECT_NE(std::find(all.begin(), all.end(), sub.toStdString()), all.end()) << kind << "/" << sub.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
