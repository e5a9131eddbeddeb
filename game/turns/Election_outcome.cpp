// How election night ends when nobody was called the winner: a popular-vote win or tie, a government of a
// candidate and its partners, talks, a minority government or another election; and the terms that bind the
// new government.

#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"

namespace {

QString LastName(const TLeader* leader) {
    return leader ? leader->Name.LastName : QString();
}

QString PartyName(const TLeader* leader) {
    return leader && leader->Party ? leader->Party->Name : QString();
}

QString PartyNoun(const TLeader* leader) {
    return leader && leader->Party ? leader->Party->NounName : QString();
}

// "X", "X and Y", "X, Y, and Z".
QString JoinNames(const QStringList& names) {
    if (names.size() <= 2)
        return names.join(QStringLiteral(" and "));
    QString text;
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        text += names[i] + QStringLiteral(", ");
    return text + QStringLiteral("and ") + names.back();
}

} // namespace

void TGameEngine::TElectionNight::DecideWinner(const TProduct& product) {
    if (ByPopularVote) {
        const auto* first = static_cast<const TLeader*>(BlocRanking.DataAt(0));
        const auto* second = static_cast<const TLeader*>(BlocRanking.DataAt(1));
        if (!first)
            return;
        if (BlocRanking.KeyAt(0) > BlocRanking.KeyAt(1)) {
            Winner = first->Player;
            if (Winner)
                Outcome = TOutcomeKind::Majority;
            return;
        }
        ShowMessageBox(QStringLiteral("It is an absolute tie between ") + LastName(first) +
                       QStringLiteral(" and ") + LastName(second) +
                       QStringLiteral("! No one has won the election!"));
        return;
    }
    ShowMessageBox(QStringLiteral("No one has an absolute majority of seats!"));
    Winner = nullptr;
    // The congressional edition settles control of the chamber through the Vice-President's party, and the
    // presidential edition lets the appointing body choose, on the night's window; neither is decided here.
    if (product.IsCongressional)
        return;

    if (TPlayer* governing = FindWorkableMajority()) {
        FormGovernment(governing);
        return;
    }
    const QString& appointedBy = Engine->ScenarioTexts.LeaderAppointedBy;
    if (product.IsPresidential) {
        ShowMessageBox(
            QStringLiteral("The ") + appointedBy +
            QStringLiteral(" is unable to find a leader for a workable government! Therefore, another "
                           "election is called!"));
        Outcome = TOutcomeKind::AnotherElection;
        return;
    }
    if (!product.IsPrimeMinister)
        return;

    Winner = StartNegotiations();
    if (Winner)
        return;
    auto* largest = static_cast<TLeader*>(BlocRanking.DataAt(0));
    // Nobody to ask (no party, or its candidate runs for no player) ends the night as a refused minority
    // does.
    if (!Engine->Elections.AllowMinorityWithoutWorkableMajority || !largest || !largest->Player) {
        ShowMessageBox(
            QStringLiteral("Negotiations unable to find a leader for a workable government! Therefore, "
                           "another election is called!"));
        Outcome = TOutcomeKind::AnotherElection;
        return;
    }
    Winner = largest->Player;
    largest->NoWorkableMajority = true;
    Outcome = TOutcomeKind::Minority;
    const QString fullName = largest->Name.FullName();
    ShowMessageBox(QStringLiteral("Negotiations unable to find a workable majority to form government!"));
    ShowMessageBox(QStringLiteral("The ") + appointedBy + QStringLiteral(" asks ") + fullName +
                   QStringLiteral(" of the ") + PartyName(largest) + QStringLiteral(" party") +
                   QStringLiteral(" to form a minority government, as they have the most seats! ") +
                   QStringLiteral("It is unclear how long the government will last ..."));
    if (Winner->PlayerType.IsHuman())
        ShowMessageBox(QStringLiteral("-10 to ") + fullName +
                       QStringLiteral("'s highscore due to no workable government."));
}

TPlayer* TGameEngine::TElectionNight::FindWorkableMajority() const {
    TInt64KeyList ranking;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TLeader* leader = Engine->Players.GetActivePlayer(i)->Leader;
        if (leader)
            ranking.Add(NationalSeats(leader), leader);
    }
    ranking.Sort(1);
    const std::int64_t needed = UniversalTally.MajorityThreshold();
    for (int j = 0; j < ranking.Count(); ++j) {
        const auto* leader = static_cast<const TLeader*>(ranking.DataAt(j));
        const TRelations* relations = leader->Relations.get();
        std::int64_t support = ranking.KeyAt(j);
        for (int k = 0; relations && k < ranking.Count(); ++k) {
            const auto* other = static_cast<const TLeader*>(ranking.DataAt(k));
            if (k != j &&
                (relations->IsInCoalition(other->Player) || relations->HasConfidenceAndSupply(other->Player)))
                support += ranking.KeyAt(k);
        }
        if (support >= needed)
            return leader->Player;
    }
    return nullptr;
}

void TGameEngine::TElectionNight::CollectPartners() {
    CoalitionPartners.clear();
    SupplyPartners.clear();
    const TLeader* chosen = Winner ? Winner->Leader : nullptr;
    const TRelations* relations = chosen ? chosen->Relations.get() : nullptr;
    if (!relations)
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* other = Engine->Players.GetActivePlayer(i);
        if (!other->Leader || other->Leader == chosen || NationalSeats(other->Leader) <= 0)
            continue;
        if (relations->IsInCoalition(other))
            CoalitionPartners.push_back(other);
        else if (relations->HasConfidenceAndSupply(other))
            SupplyPartners.push_back(other);
    }
}

void TGameEngine::TElectionNight::FormGovernment(TPlayer* player) {
    const TScenarioTexts& texts = Engine->ScenarioTexts;
    const TLeader* chosen = player->Leader;
    ShowMessageBox(QStringLiteral("The ") + texts.LeaderAppointedBy +
                   QStringLiteral(" must decide which party will lead ") + texts.LeaderInstitution +
                   QStringLiteral(" ..."));

    // Partners in the order of the player list, as the support clause names them.
    QStringList partnerParties;
    const TRelations* relations = chosen ? chosen->Relations.get() : nullptr;
    for (int i = 0; relations && i < Engine->Players.GetActivePlayerCount(); ++i) {
        const TPlayer* other = Engine->Players.GetActivePlayer(i);
        if (other->Leader == chosen)
            continue;
        if ((relations->IsInCoalition(other) || relations->HasConfidenceAndSupply(other)) &&
            NationalSeats(other->Leader) > 0)
            partnerParties.append(PartyName(other->Leader));
    }
    // A government of one party alone names no supporters.
    const QString support =
        partnerParties.isEmpty()
            ? QStringLiteral(" party ")
            : QStringLiteral(" party, ") + QStringLiteral("with support from the ") +
                  JoinNames(partnerParties) +
                  (partnerParties.size() >= 2 ? QStringLiteral(" parties") : QStringLiteral(" party")) +
                  QStringLiteral(", ");
    ShowMessageBox(QStringLiteral("The ") + PartyName(chosen) + support + QStringLiteral("prevails! The ") +
                   texts.LeaderAppointedBy + QStringLiteral(" selects ") +
                   (chosen ? chosen->Name.FullName() : QString()) + QStringLiteral(" as the next ") +
                   texts.LeaderPosition + QStringLiteral("!"));
    Winner = player;
    if (chosen && NationalSeats(chosen) >= UniversalTally.MajorityThreshold()) {
        Outcome = TOutcomeKind::Majority;
        return;
    }
    CollectPartners();
    Outcome = CoalitionPartners.empty() ? TOutcomeKind::ConfidenceAndSupply : TOutcomeKind::Coalition;
}

void TGameEngine::TElectionNight::AnnounceGovernmentTerms() {
    const TLeader* governing = Winner ? Winner->Leader : nullptr;
    if (!governing)
        return;
    const QString government = governing->Name.FullName() + QStringLiteral("'s ") + PartyName(governing);
    const TRelations* own = governing->Relations.get();
    const auto eachPlayer = [this](auto&& announce) {
        for (const auto& player : Engine->Players.List)
            if (const TLeader* leader = player->Leader; leader && leader->Relations)
                announce(*player, *leader, *leader->Relations);
    };
    eachPlayer([&](const TPlayer& player, const TLeader& leader, const TRelations&) {
        if (own && own->HasConfidenceAndSupply(&player))
            ShowMessageBox(leader.Name.FullName() + QStringLiteral("'s ") + PartyNoun(&leader) +
                           QStringLiteral(" support ") + government +
                           QStringLiteral(" government in a Confidence and Supply agreement!"));
    });
    eachPlayer([&](const TPlayer&, const TLeader& leader, const TRelations& relations) {
        if (relations.HasDeputyDeal(Winner))
            ShowMessageBox(leader.Name.FullName() +
                           QStringLiteral(" becomes Deputy Minister in the new government!"));
    });
    eachPlayer([&](const TPlayer&, const TLeader& leader, const TRelations& relations) {
        if (relations.HasIssueChangeDeal(governing))
            ShowMessageBox(leader.Name.FullName() + QStringLiteral("'s ") + PartyNoun(&leader) +
                           QStringLiteral(" receive a major issue position change from ") + government +
                           QStringLiteral(" government!"));
    });
    eachPlayer([&](const TPlayer&, const TLeader& leader, const TRelations& relations) {
        if (relations.HasCabinetDeal(governing))
            ShowMessageBox(leader.Name.FullName() + QStringLiteral(" receives a Cabinet slot in ") +
                           government + QStringLiteral(" government!"));
    });
}
