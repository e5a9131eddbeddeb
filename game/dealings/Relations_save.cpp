// The relations block of a player in the saved game: counted sections, one value a line, every entry naming
// its player by the id of the player's leader. Its shape follows from the count lines alone.

#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

QString LeaderIdOf(const TPlayer* player) {
    return player && player->Leader ? player->Leader->Id : QString();
}

QString IdOf(const TLeader* leader) {
    return leader ? leader->Id : QString();
}

// The lists keep only the leaders of players: a leader id of no player is no relation the game can hold.
TPlayer* ReadPlayer(TSaveReader& reader, const TParties& parties) {
    return ReadReference(reader, QStringLiteral("player's leader"), [&](const QString& id) -> TPlayer* {
        const TLeader* leader = parties.FindLeaderById(id);
        return leader ? leader->Player : nullptr;
    });
}

TLeader* ReadPlayerLeader(TSaveReader& reader, const TParties& parties) {
    return ReadReference(reader, QStringLiteral("player's leader"), [&](const QString& id) -> TLeader* {
        TLeader* leader = parties.FindLeaderById(id);
        return leader && leader->Player ? leader : nullptr;
    });
}

template <typename IdOfItem> void SaveFlags(TSaveWriter& writer, const TIntKeyList& list, IdOfItem idOf) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteLine(writer, idOf(list.DataAt(i)));
    }
}

template <typename ReadItem> void LoadFlags(TSaveReader& reader, TIntKeyList& list, ReadItem readItem) {
    const int count = ReadCount(reader, 2);
    list.Clear();
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        list.Add(key, readItem());
    }
}

} // namespace

void TRelations::Save(TSaveWriter& writer) const {
    const auto playerId = [](void* item) { return LeaderIdOf(static_cast<const TPlayer*>(item)); };
    const auto leaderId = [](void* item) { return IdOf(static_cast<const TLeader*>(item)); };
    SaveFlags(writer, Coalitions, playerId);
    WriteCount(writer, static_cast<qsizetype>(Pacts.size()));
    for (const auto& pact : Pacts) {
        WriteLine(writer, IdOf(pact->Leader));
        WriteLine(writer, pact->DaysLeft);
    }
    WriteLine(writer, pips);
    WriteCount(writer, RelationValues.Count());
    for (int i = 0; i < RelationValues.Count(); ++i) {
        WriteLine(writer, RelationValues.KeyAt(i));
        WriteLine(writer, playerId(RelationValues.DataAt(i)));
    }
    SaveFlags(writer, ConfidenceAndSupply, playerId);
    SaveFlags(writer, DeputyDeals, playerId);
    SaveFlags(writer, IssueChangeDeals, leaderId);
    SaveFlags(writer, CabinetDeals, leaderId);
}

void TRelations::Load(TSaveReader& reader, const TParties& parties, TLeader* owner) {
    Owner = owner;
    const auto player = [&] { return ReadPlayer(reader, parties); };
    const auto leader = [&] { return ReadPlayerLeader(reader, parties); };
    LoadFlags(reader, Coalitions, player);

    const int pactCount = ReadCount(reader, 2);
    Pacts.clear();
    for (int i = 0; i < pactCount; ++i) {
        auto pact = std::make_unique<TPact>();
        pact->Leader = leader();
        // A pact out of 1..PactDays is none the game makes: at 0 or below the daily count-down would never
        // reach its end and the pact would bar attacks for good.
        pact->DaysLeft = ReadIntInRange(reader, 1, PactDays);
        Pacts.push_back(std::move(pact));
    }

    pips = ValueRanges::ReadWhole(reader, ValueRanges::Rule);

    const int valueCount = ReadCount(reader, 2);
    RelationValues.Clear();
    for (int i = 0; i < valueCount; ++i) {
        const double value = ValueRanges::ReadReal(reader, ValueRanges::Rule);
        RelationValues.Add(value, player());
    }

    LoadFlags(reader, ConfidenceAndSupply, player);
    LoadFlags(reader, DeputyDeals, player);
    LoadFlags(reader, IssueChangeDeals, leader);
    LoadFlags(reader, CabinetDeals, leader);
}
