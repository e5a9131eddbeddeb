#include "Debate.h"

#include "Leader.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

constexpr int ParticipantFixedLines = 13;

} // namespace

void TDebateParticipant::Save(TSaveWriter& writer) const {
    WriteLine(writer, LeaderId);
    WriteLine(writer, Score);
    WriteLine(writer, FocusLeaderId);
    WriteLine(writer, ReservedText);
    WriteLine(writer, IssueFamiliarityTerm);
    WriteLine(writer, IssueFamiliarityUpgradeTerm);
    WriteLine(writer, DebatingTerm);
    WriteLine(writer, DebatingUpgradeTerm);
    WriteLine(writer, CharismaTerm);
    WriteLine(writer, EnergyTerm);
    WriteLine(writer, PartyTerm);
    WriteLine(writer, RandomTerm);
    WriteCount(writer, FocusEffects.size());
    for (const QString& effect : FocusEffects)
        WriteLine(writer, effect);
}

void TDebateParticipant::Load(TSaveReader& reader) {
    LeaderId = reader.ReadText();
    Score = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    FocusLeaderId = reader.ReadText();
    ReservedText = reader.ReadText();
    IssueFamiliarityTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    IssueFamiliarityUpgradeTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    DebatingTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    DebatingUpgradeTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    CharismaTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    EnergyTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    PartyTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    RandomTerm = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    const int effects = ReadCount(reader);
    for (int i = 0; i < effects; ++i)
        FocusEffects.append(reader.ReadText());
}

int TDebate::IsFrenchLanguage(const QString& text) {
    return text.toUpper() == QLatin1String("FRENCH") ? 1 : 0;
}

bool TDebate::IsViceLeaderType(const QString& text) {
    return text.toUpper() == QLatin1String("VICELEADER");
}

TDebateParticipant* TDebate::FindParticipant(const TLeader* leader) const {
    if (!leader)
        return nullptr;
    for (const auto& participant : Participants)
        if (participant->LeaderId == leader->Id)
            return participant.get();
    return nullptr;
}

void TDebate::Save(TSaveWriter& writer) const {
    WriteDayLine(writer, Date);
    WriteLine(writer, PercentToQualify);
    WriteLine(writer, MaxCandidatesCount);
    WriteLine(writer, Language);
    WriteLine(writer, IsPrimaries);
    WriteLine(writer, PartyId);
    WriteLine(writer, IsViceLeader);
    WriteCount(writer, static_cast<qsizetype>(Participants.size()));
    for (const auto& participant : Participants)
        participant->Save(writer);
    WriteCount(writer, InvitedPartyIds.size());
    for (const QString& id : InvitedPartyIds)
        WriteLine(writer, id);
}

void TDebate::Load(TSaveReader& reader) {
    Date = ReadDayLine(reader);
    PercentToQualify = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    MaxCandidatesCount = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Language = reader.ReadInt();
    IsPrimaries = reader.ReadBool();
    PartyId = reader.ReadText();
    IsViceLeader = reader.ReadBool();
    const int participants = ReadCount(reader, ParticipantFixedLines);
    for (int i = 0; i < participants; ++i) {
        auto participant = std::make_unique<TDebateParticipant>();
        participant->Load(reader);
        Participants.push_back(std::move(participant));
    }
    const int invited = ReadCount(reader);
    for (int i = 0; i < invited; ++i)
        InvitedPartyIds.append(reader.ReadText());
}
