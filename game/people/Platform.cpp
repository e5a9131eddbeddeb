#include "Platform.h"

#include "Game_engine.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

constexpr int PlankLines = 4;
constexpr int CentrePosition = 4;
// Where a party stands on an attribute issue: it has no qualities of its own to weigh.
constexpr int PartyAttributeLevel = 10;

} // namespace

void TPlatform::TPlank::Save(TSaveWriter& writer) const {
    WriteLine(writer, Position);
    WriteLine(writer, PreviousPosition);
    WriteLine(writer, Issue->Id);
    WriteLine(writer, Locked);
}

void TPlatform::TPlank::Load(TSaveReader& reader, const TGameEngine& engine) {
    Position = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    PreviousPosition = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Issue = ReadReference(reader, QStringLiteral("issue"),
                          [&](const QString& id) { return engine.Issues.FindIssue(id); });
    Locked = reader.ReadInt() != 0;
}

void TPlatform::AddIssue(int position, TIssue* issue, bool locked) {
    auto plank = std::make_unique<TPlank>();
    plank->Position = position;
    plank->PreviousPosition = position;
    plank->Issue = issue;
    plank->Locked = locked;
    Planks.push_back(std::move(plank));
}

TPlatform::TPlank* TPlatform::GetPlank(int index) const {
    if (index < 0 || index >= GetPlankCount())
        return nullptr;
    return Planks[static_cast<std::size_t>(index)].get();
}

TPlatform::TPlank* TPlatform::FindPlank(const TIssue* issue) const {
    for (const auto& plank : Planks)
        if (plank->Issue->Id == issue->Id)
            return plank.get();
    return nullptr;
}

int TPlatform::GetPosition(const TIssue* issue) const {
    if (issue->IsAttribute())
        return Leader ? TIssue::StrengthLevel(Leader->Attributes.GetStrengthByName(issue->Id))
                      : PartyAttributeLevel;
    const TPlank* plank = FindPlank(issue);
    return plank ? plank->Position : CentrePosition;
}

int TPlatform::GetPreviousPosition(const TIssue* issue) const {
    if (issue->IsAttribute())
        return GetPosition(issue);
    const TPlank* plank = FindPlank(issue);
    return plank ? plank->PreviousPosition : CentrePosition;
}

void TPlatform::SetPosition(const TIssue* issue, int position) {
    if (issue->IsAttribute())
        return;
    if (TPlank* plank = FindPlank(issue))
        plank->Position = position;
}

bool TPlatform::IsLocked(const TIssue* issue) const {
    if (issue->IsAttribute())
        return true;
    const TPlank* plank = FindPlank(issue);
    return plank && plank->Locked;
}

void TPlatform::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetPlankCount());
    for (const auto& plank : Planks)
        plank->Save(writer);
    WriteLine(writer, Id);
}

void TPlatform::Load(TSaveReader& reader, TLeader* leader, TParty* party, const TGameEngine& engine) {
    const int count = ReadCount(reader, PlankLines);
    for (int i = 0; i < count; ++i) {
        auto plank = std::make_unique<TPlank>();
        plank->Load(reader, engine);
        Planks.push_back(std::move(plank));
    }
    Id = reader.ReadText();
    Party = party;
    Leader = leader;
}

void TGameEngine::TIssuesG::RegisterPlatform(TPlatform* platform) {
    if (platform->Id.isEmpty()) {
        const QString owner = platform->Party    ? platform->Party->Id
                              : platform->Leader ? platform->Leader->Id
                                                 : QString();
        const QString base = QStringLiteral("platform_") + owner;
        // Identifiers that differ only in letter case count as taken, so no two can be mistaken for each
        // other where case is not kept.
        const auto taken = [this](const QString& id) {
            for (const TPlatform* registered : Platforms)
                if (registered->Id.compare(id, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        QString id = base;
        for (int suffix = 2; taken(id); ++suffix)
            id = base + QLatin1Char('_') + QString::number(suffix);
        platform->Id = id;
    }
    Platforms.push_back(platform);
    Distances.Set(platform);
}

TPlatform* TGameEngine::TIssuesG::FindPlatformById(const QString& id) const {
    for (TPlatform* platform : Platforms)
        if (platform && platform->Id == id)
            return platform;
    return nullptr;
}

void TGameEngine::TIssuesG::RegisterLoadedPlatforms() {
    Platforms.clear();
    Distances.Clear();
    const TParties& parties = Engine->Parties;
    for (int i = 0; i < parties.GetPartyCount(); ++i)
        RegisterPlatform(&parties.GetParty(i)->Platform);
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        const TParty* party = parties.GetParty(i);
        for (int c = 0; c < party->GetCandidateCount(); ++c)
            RegisterPlatform(&party->GetCandidate(c)->Platform);
    }
    UpdateDistanceDivisor();
    Distances.RefreshAll(*Engine);
}
