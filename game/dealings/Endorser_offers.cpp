#include "Endorser_offers.h"

#include "Game_engine.h"
#include "Number_limits.h"
#include "Save_steps.h"

namespace {

void SaveSection(TSaveWriter& writer, const TIntKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteLine(writer, static_cast<const TEndorser*>(list.DataAt(i))->Id);
    }
}

void LoadSection(TSaveReader& reader, TIntKeyList& list, const TEndorsers& endorsers) {
    list.Clear();
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        list.Add(key, ReadReference(reader, QStringLiteral("endorser"),
                                    [&](const QString& id) { return endorsers.FindById(id); }));
    }
}

} // namespace

TEndorserOffers::TEndorserOffers(const std::vector<std::unique_ptr<TEndorser>>& endorsers) {
    Reset(endorsers);
}

void TEndorserOffers::Reset(const std::vector<std::unique_ptr<TEndorser>>& endorsers) {
    PipOffers.Clear();
    CpOffers.Clear();
    Scores.Clear();
    for (const auto& endorser : endorsers) {
        PipOffers.Add(0, endorser.get());
        Scores.Add(0, endorser.get());
        CpOffers.Add(0, endorser.get());
    }
}

int TEndorserOffers::GetCpOffer(const TEndorser* endorser) const {
    return CpOffers.KeyAt(CpOffers.IndexOfData(endorser));
}

void TEndorserOffers::SetCpOffer(const TEndorser* endorser, int value) {
    CpOffers.SetKey(CpOffers.IndexOfData(endorser), value);
}

void TEndorserOffers::ChangePipOffer(const TEndorser* endorser, bool add, int points) {
    const int index = PipOffers.IndexOfData(endorser);
    if (index < 0)
        return;
    const int count = PipOffers.KeyAt(index);
    if (add) {
        PipOffers.SetKey(index, SaturatedAdd(count, 1));
        Scores.SetKey(index, SaturatedAdd(Scores.KeyAt(index), points));
    } else if (count != 0) {
        PipOffers.SetKey(index, SaturatedSubtract(count, 1));
        Scores.SetKey(index, SaturatedSubtract(Scores.KeyAt(index), points));
    }
}

void TEndorserOffers::ChangeCpOffer(const TEndorser* endorser, bool add) {
    const int index = CpOffers.IndexOfData(endorser);
    if (index < 0)
        return;
    const int count = CpOffers.KeyAt(index);
    if (add)
        CpOffers.SetKey(index, count + 1);
    else if (count != 0)
        CpOffers.SetKey(index, count - 1);
}

void TEndorserOffers::Save(TSaveWriter& writer) const {
    SaveSection(writer, PipOffers);
    SaveSection(writer, Scores);
    SaveSection(writer, CpOffers);
}

void TEndorserOffers::Load(TSaveReader& reader, const TGameEngine& engine) {
    LoadSection(reader, PipOffers, engine.Endorsers);
    LoadSection(reader, Scores, engine.Endorsers);
    LoadSection(reader, CpOffers, engine.Endorsers);
}
