#include "model/DataFiles.h"
#include "model/EventTurn.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/AppFolders.h"
#include "model/ParameterPathsState.h"
#include "model/Program.h"
#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

namespace DataFiles {

namespace {
// The file's bytes are looked at where they are: a section is a view into them, never a copy.
using View = std::span<const uint8_t>;

View ViewOf(const Bytes& b) { return View(b.data(), b.size()); }

// Position of text in data at or after from; npos when not found.
size_t FindText(View data, const std::string& text, size_t from)
{
    if (from > data.size())
        return std::string::npos;
    // memmem: a whole-data file is searched several times at every start and every load.
    const void* hit = ::memmem(data.data() + from, data.size() - from, text.data(), text.size());
    return hit ? size_t(static_cast<const uint8_t*>(hit) - data.data()) : std::string::npos;
}

bool TextAt(View data, size_t pos, const std::string& text)
{
    return pos + text.size() <= data.size() && std::memcmp(data.data() + pos, text.data(), text.size()) == 0;
}

// A section of the all-banks format. A program whose name spells a marker must not cut a
// section short, so the end marker is taken where the section's length puts it; only when it
// is not there (a short section, when `orShort`) is the first end marker after the start
// searched for, as GetDataFromFile does on the data from `from` on. With `orCut`, a section
// whose end marker is missing altogether (a file cut inside it) runs from its start marker to
// the end of the data. `next` gets the position after the end marker.
View SectionOf(View data, const std::string& start, const std::string& end, size_t length, size_t from, bool orShort,
             size_t* next = nullptr, bool orCut = false)
{
    if (from >= data.size())
        return {};
    for (size_t s = FindText(data, start, from); s != std::string::npos; s = FindText(data, start, s + 1)) {
        const size_t body = s + start.size();
        if (TextAt(data, body + length, end)) {
            if (next)
                *next = body + length + end.size();
            return data.subspan(body, length);
        }
    }
    if (!orShort)
        return {};
    const View tail = data.subspan(from);
    const size_t s = FindText(tail, start, 0);
    if (s == std::string::npos)
        return {};
    // An end marker that begins within the first 14 bytes is not seen.
    const size_t e = tail.size() < 15 ? std::string::npos : FindText(tail, end, 14);
    if (e != std::string::npos && e > s + start.size()) {
        if (next)
            *next = from + e + end.size();
        return tail.subspan(s + start.size(), e - s - start.size());
    }
    if (orCut && FindText(tail, end, s + start.size()) == std::string::npos) {
        const View body = tail.subspan(s + start.size());
        return body.first(std::min(length, body.size()));
    }
    return {};
}

// The two sections of an all-banks file. Bank D's section is looked for after the first one, so
// that a program of the first section named like its start marker is not taken for it; a whole
// bank D section that stands before the first one is read all the same.
std::pair<View, View> Sections(View data, bool withBankD, bool orCut = false)
{
    size_t after = 0;
    const View three = SectionOf(data, StartMarker, EndMarker, size_t(ThreeBankBytes), 0, true, &after, orCut);
    if (!withBankD)
        return {three, {}};
    if (three.empty())
        return {{}, SectionOf(data, BankDStartMarker, BankDEndMarker, size_t(BankBytes), 0, true, nullptr, orCut)};
    View four = SectionOf(data, BankDStartMarker, BankDEndMarker, size_t(BankBytes), after, true, nullptr, orCut);
    if (four.empty())
        four = SectionOf(data, BankDStartMarker, BankDEndMarker, size_t(BankBytes), 0, false);
    return {three, four};
}

// The program a slot is filled into. One that nothing else holds (nor its block) is filled in
// place: a load then makes no new objects (a start-up fills 1,024 slots). One shared with the
// edit buffer, a window or another slot is replaced by a new one, so its other holders keep what
// they had. The slot is announced once its bytes are in.
class SlotFill {
public:
    SlotFill(EditSession& session, int bank, int program) : session_(session), bank_(bank), program_(program)
    {
        const auto& prg = session.Slot(bank, program);
        if (prg && prg.use_count() == 1 && prg->Data() && prg->Data().use_count() == 1)
            return;
        fresh_ = std::make_shared<Program>();
        fresh_->SetBlock(std::make_shared<Bytes>());
    }
    Bytes& Block() { return fresh_ ? *fresh_->Data() : *session_.Slot(bank_, program_)->Data(); }
    void Done()
    {
        if (fresh_)
            session_.SetSlot(bank_, program_, std::move(fresh_));
        else
            session_.SlotEdited(bank_, program_);
    }

private:
    EditSession& session_;
    int bank_, program_;
    std::shared_ptr<Program> fresh_;
};

// Fills a bank from bytes at an offset. A program the data does not hold whole comes from the
// fallback slice (the factory bank), whole: a program is never half the user's and half the
// factory's. Without a fallback the bytes the data lacks are zeros, so every program holds 256
// bytes. The number of programs taken from the data.
int FillBank(EditSession& session, int bank, View data, size_t offset, const View* fallback, size_t fallbackOffset)
{
    int fromData = 0;
    for (int p = 0; p <= RunState::ProgramBound; ++p) {
        const size_t at = offset + 256 * size_t(p), fat = fallbackOffset + 256 * size_t(p);
        SlotFill fill(session, bank, p);
        Bytes& bytes = fill.Block();
        if (at + 256 <= data.size()) {
            bytes.assign(data.begin() + ptrdiff_t(at), data.begin() + ptrdiff_t(at + 256));
            ++fromData;
        } else {
            bytes.assign(256, uint8_t(0));
            if (fallback) {
                if (fat < fallback->size())
                    std::copy(fallback->begin() + ptrdiff_t(fat), fallback->begin() + ptrdiff_t(std::min(fat + 256, fallback->size())), bytes.begin());
            } else if (at < data.size()) {
                std::copy(data.begin() + ptrdiff_t(at), data.end(), bytes.begin());
            }
        }
        fill.Done();
        session.Turn().Give();
    }
    return fromData;
}

void AppendBank(Bytes& out, const EditSession::Bank& programs)
{
    for (const auto& prg : programs)
        if (prg && prg->Data())
            out.insert(out.end(), prg->Data()->begin(), prg->Data()->end());
}

void Append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
}


Bytes GetDataFromFile(const Bytes& startMarker, const Bytes& endMarker, const Bytes& data)
{
    if (startMarker.empty() || endMarker.empty())
        return {};
    auto s = std::search(data.begin(), data.end(), startMarker.begin(), startMarker.end());
    if (s == data.end())
        return {};
    // An end marker that begins within the first 14 bytes is not seen.
    if (data.size() < 15)
        return {};
    auto e = std::search(data.begin() + 14, data.end(), endMarker.begin(), endMarker.end());
    if (e == data.end() || e <= s)
        return {};
    const auto from = s + ptrdiff_t(startMarker.size());
    if (e <= from)
        return {};
    return Bytes(from, e);
}

Bytes FormatVirir(const EditSession& session)
{
    Bytes out;
    out.reserve(size_t(3) * BankBytes);
    for (int b = 0; b <= 2; ++b)
        AppendBank(out, session.BankSlots(b));
    return out;
}

void CollectAllData(const EditSession& session, Bytes& out)
{
    const bool bankD = session.Profile().HasBankD();
    out.clear();
    out.reserve(size_t(bankD ? 4 : 3) * BankBytes + 4 * StartMarker.size());
    Append(out, StartMarker);
    for (int b = 0; b <= 2; ++b)
        AppendBank(out, session.BankSlots(b));
    Append(out, EndMarker);
    if (!bankD)
        return;
    Append(out, BankDStartMarker);
    AppendBank(out, session.BankSlots(3));
    Append(out, BankDEndMarker);
}

Bytes CollectAllData(const EditSession& session)
{
    Bytes out;
    CollectAllData(session, out);
    return out;
}

Bytes SaveVirirAllBanks(const EditSession& session) { return CollectAllData(session); }

namespace {
void FillThree(EditSession& session, View three)
{
    for (int b = 0; b < 3; ++b) {
        FillBank(session, b, three, size_t(b) * BankBytes, nullptr, 0);
        session.Turn().Give();
    }
}
}

void LoadVirirAll(EditSession& session, const Bytes& data)
{
    const auto [three, four] = Sections(ViewOf(data), session.Profile().HasBankD());
    if (three.size() == size_t(ThreeBankBytes))
        FillThree(session, three);
    if (four.size() == size_t(BankBytes))
        FillBank(session, 3, four, 0, nullptr, 0);
}

bool PreLoadApp(EditSession& session, ByteSpan state, int* kept)
{
    using namespace RunState;
    const bool bankD = session.Profile().HasBankD();
    // Banks the load does not fill hold empty objects; the others are filled whole below.
    for (int b = bankD ? 8 : 3; b <= 7; ++b) {
        for (int p = 0; p <= ProgramBound; ++p)
            session.SetSlot(b, p, std::make_shared<Program>());
        session.Turn().Give();
    }
    const Bytes& fac = session.Instrument().FactoryBanks();
    const auto [facThree, facBankD] = Sections(ViewOf(fac), true);
    const size_t threshold = bankD ? 100 : 1000;

    View three, four;
    // A file cut inside a section keeps the programs it holds whole.
    if (state.size() >= 100)
        std::tie(three, four) = Sections(state, bankD, true);
    int fromFile = 0;
    // A section that is present but short keeps what it has; the rest of its banks come from the factory.
    for (int b = 0; b < 3; ++b) {
        if (three.size() > threshold)
            fromFile += FillBank(session, b, three, size_t(b) * BankBytes, &facThree, size_t(b) * BankBytes);
        else
            FillBank(session, b, facThree, size_t(b) * BankBytes, nullptr, 0);
        session.Turn().Give();
    }
    const bool whole = three.size() == size_t(ThreeBankBytes) && (!bankD || four.size() == size_t(BankBytes));
    if (bankD) {
        if (four.size() > threshold)
            fromFile += FillBank(session, 3, four, 0, &facBankD, 0);
        else
            FillBank(session, 3, facBankD, 0, nullptr, 0);
        for (int b = 4; b < 7; ++b)
            FillBank(session, b, facThree, size_t(b - 4) * BankBytes, nullptr, 0);
        FillBank(session, 7, facBankD, 0, nullptr, 0);
    }
    // The other models keep empty objects in banks 3 to 7.
    if (kept)
        *kept = fromFile;
    return whole;
}

void PreSaveApp(EditSession& session)
{
    try {
        AppFolders::SavePrefer(session.Profile(), session.Damaged(), session.QuitSave(), RunState::DataFileName(session.Profile()), CollectAllData(session));
    } catch (...) {
        // The quit goes on; a failed write is noted for the report.
    }
}
}
