#include "Game_engine.h"

#include "Save_steps.h"

TPlayer* TGameEngine::TPlayers::GetPlayerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(List.size()))
        return nullptr;
    return List[static_cast<std::size_t>(index)].get();
}

TPlayer* TGameEngine::TPlayers::FindPlayerByLeaderId(const QString& id) const {
    const TLeader* leader = Engine->LeaderRoster.FindLeaderById(id);
    return leader ? leader->Player : nullptr;
}

int TPlayer::TMessages::AddMessage(const QString& text) {
    if (!Player || !Player->PlayerType.IsHuman())
        return -1;
    Lines.append(text);
    return static_cast<int>(Lines.size()) - 1;
}

void TGameEngine::TPlayers::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(List.size()));
    for (const auto& player : List)
        player->Save(writer);
    for (const auto& player : List) {
        player->Research->Save(writer);
        player->Spies->Save(writer);
    }
}

void TGameEngine::TPlayers::Load(TSaveReader& reader, TGameEngine* engine) {
    List.clear();
    Current = nullptr;
    const int count = ReadCount(reader);
    for (int i = 0; i < count; ++i) {
        auto player = std::make_unique<TPlayer>(engine);
        player->Load(reader, engine->Parties, engine->RootUnit.get(), engine);
        if (player->Index != i)
            reader.Fail(QStringLiteral("the player's place %1 is not its place %2 in the list")
                            .arg(player->Index)
                            .arg(i));
        List.push_back(std::move(player));
    }
    for (const auto& player : List) {
        player->Research = std::make_unique<TResearch>(engine);
        player->Research->Load(reader);
        player->Spies = std::make_unique<TSpies>();
        player->Spies->Load(reader, *engine);
    }
}

void TGameEngine::TPlayers::LinkLoaded(const TGameEngine& engine, const QString& source) {
    for (const auto& player : List)
        player->Spins->DropExpired();
    for (const auto& player : List)
        for (TPlayer::TInterviewOffer& offer : player->InterviewOffers->List) {
            offer.Interviewer = engine.Interviews.FindInterviewerByName(offer.InterviewerName);
            if (!offer.Interviewer)
                throw EDamagedSave(
                    source, offer.LoadedAtLine,
                    QStringLiteral("no interviewer has the name \"%1\"").arg(offer.InterviewerName));
        }
}

TInterviewer* TGameEngine::TInterviews::FindInterviewerByName(const QString& name) const {
    for (const auto& interviewer : Interviewers)
        if (interviewer->Name == name)
            return interviewer.get();
    return nullptr;
}

void TGameEngine::GrantCommandPoints() {
    for (const auto& player : Players.List) {
        const double points = player->Hq->ComputeTurnCommandPoints(Calendar.DaysPerTurn);
        player->Hq->TurnCps = points < 0.5 ? 0.5 : points;
    }
}
