// An endorser's block in the saved game, with its offers' sub-blocks. One value a line; every reference is an
// id (players by their leader's id, leaders, the issue) or a unit's name, and one that names nothing of the
// game being loaded is a damaged save.

#include "Endorser.h"

#include "Game_engine.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

void WritePlayer(TSaveWriter& writer, const TPlayer* player) {
    if (player && player->Leader)
        WriteLine(writer, player->Leader->Id);
    else
        WriteLine(writer, nullptr);
}

TPlayer* ReadPlayer(TSaveReader& reader, const TGameEngine& engine) {
    return ReadOptionalReference(reader, QStringLiteral("player's leader"),
                                 [&](const QString& id) { return engine.Players.FindPlayerByLeaderId(id); });
}

TLeader* ReadLeader(TSaveReader& reader, const TParties& parties) {
    return ReadReference(reader, QStringLiteral("leader"),
                         [&](const QString& id) { return parties.FindLeaderById(id); });
}

void WriteUnitList(TSaveWriter& writer, const TIntKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteUnitReference(writer, static_cast<const TPU*>(list.DataAt(i)));
    }
}

void ReadUnitList(TSaveReader& reader, TIntKeyList& list, TPU* root) {
    list.Clear();
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        list.Add(key, ReadUnitReference(reader, root));
    }
}

} // namespace

void TEndorsementOffer::Save(TSaveWriter& writer) const {
    if (!Leader) {
        WriteLine(writer, nullptr);
        WriteCount(writer, 0);
        return;
    }
    WriteLine(writer, Leader->Id);
    if (!PipsByLeader) {
        WriteCount(writer, 0);
        return;
    }
    WriteCount(writer, PipsByLeader->Count());
    for (int i = 0; i < PipsByLeader->Count(); ++i) {
        WriteLine(writer, PipsByLeader->KeyAt(i));
        WriteLine(writer, static_cast<const TLeader*>(PipsByLeader->DataAt(i))->Id);
    }
}

void TEndorsementOffer::Load(TSaveReader& reader, TEndorser* endorser, const TParties& parties) {
    Leader = reader.TakeNull() ? nullptr : ReadLeader(reader, parties);
    Endorser = endorser;
    PipsByLeader = std::make_unique<TIntKeyList>();
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const int pips = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        PipsByLeader->Add(pips, ReadLeader(reader, parties));
    }
}

void TEndorser::Save(TSaveWriter& writer) const {
    WriteLine(writer, Name);
    WriteLine(writer, Description);
    WriteLine(writer, Id);
    WriteLine(writer, Status);
    WritePlayer(writer, EndorsedPlayer);
    WriteCount(writer, static_cast<qsizetype>(Offers.size()));
    for (const auto& offer : Offers)
        offer->Save(writer);
    WriteLine(writer, HasEndDate);
    WriteDayLine(writer, StartDate);
    WriteDayLine(writer, EndDate);
    WritePlayer(writer, StatusPlayer);
    if (Issue)
        WriteLine(writer, Issue->Id);
    else
        WriteLine(writer, nullptr);
    WriteLine(writer, Position);
    WriteLine(writer, OnlyPos);
    for (int position = 1; position <= 7; ++position)
        WriteLine(writer, *OnlyPosFlag(position));
    WriteLine(writer, PPEffect);
    WriteLine(writer, National);
    WriteCount(writer, UnitNames.size());
    for (const QString& name : UnitNames)
        WriteLine(writer, name);
    WriteLine(writer, MonetaryBonus);
    WriteUnitList(writer, MomentumByUnit);
    WriteUnitList(writer, FootsoldiersByUnit);
    WriteUnitList(writer, FootsoldierChanceByUnit);
    WriteLine(writer, FootsoldiersTotal);
    WriteLine(writer, IsPotentialSurrogate);
    WriteLine(writer, SurrogateId);
}

void TEndorser::Load(TSaveReader& reader, const TParties& parties, TGameEngine& engine) {
    Engine = &engine;
    Name = reader.ReadText();
    Description = reader.ReadText();
    Id = reader.ReadText();
    Status = ReadIntInRange(reader, Open, Endorsed);
    EndorsedPlayer = ReadPlayer(reader, engine);
    Offers.clear();
    // An offer takes at least its leader and count lines.
    const int offers = ReadCount(reader, 2);
    for (int i = 0; i < offers; ++i) {
        auto offer = std::make_unique<TEndorsementOffer>();
        offer->Load(reader, this, parties);
        Offers.push_back(std::move(offer));
    }
    HasEndDate = reader.ReadBool();
    StartDate = ReadDayLine(reader);
    EndDate = ReadDayLine(reader);
    StatusPlayer = ReadPlayer(reader, engine);
    Issue = ReadOptionalReference(reader, QStringLiteral("issue"),
                                  [&](const QString& id) { return engine.Issues.FindIssue(id); });
    Position = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    OnlyPos = reader.ReadBool();
    for (int position = 1; position <= 7; ++position)
        *OnlyPosFlag(position) = reader.ReadBool();
    PPEffect = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    National = reader.ReadBool();
    UnitNames.clear();
    const int names = ReadCount(reader);
    for (int i = 0; i < names; ++i)
        UnitNames.append(reader.ReadText());
    MonetaryBonus = ValueRanges::ReadReal(reader, ValueRanges::Funds);
    TPU* root = engine.RootUnit.get();
    ReadUnitList(reader, MomentumByUnit, root);
    ReadUnitList(reader, FootsoldiersByUnit, root);
    ReadUnitList(reader, FootsoldierChanceByUnit, root);
    FootsoldiersTotal = reader.ReadInt();
    IsPotentialSurrogate = reader.ReadBool();
    SurrogateId = reader.ReadText();
}
