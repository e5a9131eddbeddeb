#include "Game_engine.h"
#include "Save_steps.h"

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
    TurnsToCreate = reader.ReadInt();
    CpsPerTurnToCreate = reader.ReadInt();
    Name = reader.ReadText();
    NameAbbrev = reader.ReadText();
}
