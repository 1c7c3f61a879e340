// The Phantom collection file, read at start-up and through the Phantom view's "Load
// Program Banks Collection", and a bank file through its "Load Program Banks"; the
// collection that results is written and reads back the same.
//
// Input: [road][file bytes]; road 0 start-up, 1 collection load (a file of another kind is
// refused and changes nothing), 2 bank file.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "app/App.h"
#include "app/UserFiles.h"
#include "support/TestSession.h"
#include "library/PhantomCollection.h"
#include "support/QuietPhantomServices.h"
#include <algorithm>

namespace {

const std::string Marker = "endofbanks";

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const int road = in.Byte() % 3;
    const Bytes file = in.Rest();
    PhantomCollection& ph = TestApp().PhantomStore();
    const std::string path = e.scratch + (road == 2 ? "bank.m_b" : "collection.dat");
    fuzz::WriteFile(path, file);
    if (road == 0) {
        ph.Load(path);
    } else {
        ph.Load(e.scratch + "none");
        // The editable banks are shown, as when the user chose the command.
        ph.SetActive(true);
        e.dialogAnswer = path;
        const Bytes before = ph.FormatCollection();
        if (road == 1) {
            ph.MenuFileLoadBankCollectionFile();
            // A file that is not a collection is refused whole: not one bank changes.
            if (!PhantomCollection::HoldsCollection(file.data(), file.size()))
                fuzz::Check(ph.FormatCollection() == before, "a refused file changed the collection");
        } else {
            ph.MenuLoadBankFromFromFile();
        }
        e.dialogAnswer.clear();
    }
    fuzz::Check(ph.BankCount() >= 0 && ph.BankCount() <= PhantomCollection::MaxBanks, "bank count out of range");
    fuzz::Check(size_t(ph.BankCount()) <= ph.Banks().size() && size_t(ph.BankCount()) <= ph.BankName().size(),
                "bank count past the banks held");
    for (int i = 0; i < ph.BankCount(); ++i)
        fuzz::Check(ph.Banks()[size_t(i)] && ph.Banks()[size_t(i)]->size() == size_t(PhantomCollection::BankSize),
                    "a bank of another size");

    const Bytes saved = ph.FormatCollection();
    // Banks are found by the marker text; one whose bytes begin with it has two readings.
    size_t markers = 0;
    for (auto it = saved.begin(); (it = std::search(it, saved.end(), Marker.begin(), Marker.end())) != saved.end(); ++it)
        ++markers;
    if (markers != 1)
        return;
    static QuietPhantomServices quiet;
    PhantomCollection back{TestApp().Session(), quiet};
    fuzz::Check(back.LoadCollection(saved), "saved collection does not load");
    fuzz::Check(back.FormatCollection() == saved, "collection changed on the way through its file");
}

std::vector<Bytes> Seeds()
{
    fuzz::Editor& e = fuzz::StartEditor();
    PhantomCollection& ph = TestApp().PhantomStore();
    ph.Load(e.scratch + "none");
    Bytes bank(PhantomCollection::BankSize);
    for (size_t i = 0; i < bank.size(); ++i)
        bank[i] = uint8_t(i * 11 % 128);
    ph.SetActive(true);
    ph.AddBank(bank, "Second Bank");
    const Bytes collection = ph.FormatCollection();
    ph.Load(e.scratch + "none");
    auto with = [](uint8_t road, const Bytes& b) { return fuzz::Join({{road}, b}); };
    return {with(0, collection), with(1, collection), with(2, bank), with(0, ToBytes(Marker)),
            with(1, Bytes(collection.begin(), collection.begin() + PhantomCollection::BankSize + 5))};
}

} // namespace

ZOR_FUZZ_TARGET(phantom_files, run, Seeds)
