#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Player.h"
#include "Relations.h"
#include "Save_steps.h"
#include "Value_ranges.h"

TSurrogate* TGameEngine::TSurrogates::FindSurrogate(const QString& id) const {
    for (const auto& surrogate : List)
        if (surrogate->Id == id)
            return surrogate.get();
    return nullptr;
}

void TGameEngine::TSurrogates::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(List.size()));
    for (const auto& surrogate : List)
        surrogate->Save(writer);
    WriteLine(writer, TurnsToCreate);
    WriteLine(writer, CpsPerTurnToCreate);
    WriteLine(writer, Name);
    WriteLine(writer, NameAbbrev);
}

void TGameEngine::TSurrogates::Load(TSaveReader& reader) {
    // The shortest block: no tally, no bonuses, no activities.
    const int count = ReadCount(reader, 26);
    for (int i = 0; i < count; ++i) {
        auto surrogate = std::make_unique<TSurrogate>();
        surrogate->Load(reader, Engine);
        List.push_back(std::move(surrogate));
    }
    TurnsToCreate = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    CpsPerTurnToCreate = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Name = reader.ReadText();
    NameAbbrev = reader.ReadText();
}

void TGameEngine::TSurrogates::ReleaseSurrogate(TPlayer* player, const QString& id) {
    TSurrogate* surrogate = FindSurrogate(id);
    if (!surrogate)
        return;
    const TLeader* leader = player ? player->Leader : nullptr;
    if (surrogate->InCreation && leader && leader->Relations)
        leader->Relations->AddPips(surrogate->PipCost);
    surrogate->Active = false;
    surrogate->InCreation = false;
    surrogate->PointsLeft = surrogate->SurrogatePoints;
}

void TGameEngine::TCreationProgress::ProgressSurrogateCreation() {
    TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        TSurrogate* surrogate = Engine->Surrogates.GetSurrogateInCreation(player);
        if (!surrogate || !surrogate->AdvanceCreation())
            continue;
        Engine->Notes.AddNote(player,
                              Engine->Surrogates.Name + QLatin1Char(' ') +
                                  surrogate->PersonName.FullNameWithTitle() + QStringLiteral(" created!"),
                              true, TNotes::Breakthroughs);
    }
}
