// The poll day's headlines: who leads the general race, and who leads each open party race.
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Political_unit.h"

namespace {

const QString LeadershipIssue = QStringLiteral("leadership");
constexpr int HeadlinePower = 3;

struct THeadline {
    QString Text;
    int Factor = 0;
};

// The lead thresholds both races share, in percentage points.
constexpr double EvenLead = 2.0;
constexpr double ComfortableLead = 8.0;
constexpr double CommandingLead = 16.0;

THeadline ShareHeadline(const TParty& first, const TParty* second, bool newLeader, double lead,
                        const TProduct& product) {
    const QString name1 = first.GetDisplayName(product);
    const QString name2 = second ? second->GetDisplayName(product) : QString();
    if (newLeader && lead >= EvenLead)
        return {name1 + QStringLiteral(" Takes Lead in Polls!"), 1};
    if (lead <= EvenLead)
        return {name1 + QStringLiteral(" And ") + name2 + QStringLiteral(" Even In Polls"), 0};
    if (lead > CommandingLead) {
        // A candidate's name takes the singular verb, a party's plural noun the plural.
        const bool person = first.GetNominationLockedCandidate() != nullptr;
        return {name1 + (person ? QStringLiteral(" Has Commanding Lead In Polls")
                                : QStringLiteral(" Have Commanding Lead In Polls")),
                0};
    }
    if (lead > ComfortableLead)
        return {name1 + QStringLiteral(" Comfortably Ahead Of ") + name2 + QStringLiteral(" In Polls"), 0};
    return {name1 + QStringLiteral(" Ahead Of ") + name2 + QStringLiteral(" In Polls"), 0};
}

} // namespace

void TGameEngine::TPollStore::PostNationalPollHeadline(const TProduct& product) {
    const TPU* universal = Engine->RootUnit.get();
    TIssue* issue = Engine->Issues.FindIssue(LeadershipIssue);
    if (product.IsPresidential) {
        if (National.GetPollCount() < 2)
            return;
        const TPerc* earlier = TPoll::PercForUnit(National.GetFromEnd(7), universal);
        const TPerc* latest = TPoll::PercForUnit(National.Latest(), universal);
        if (!earlier || !latest)
            return;
        TParty* first = latest->PlacedParty(1);
        if (!first)
            return;
        const TParty* second = latest->PlacedParty(2);
        const double lead = latest->GetPartyPercent(first, VoteCategory::Total, -1) -
                            (second ? latest->GetPartyPercent(second, VoteCategory::Total, -1) : 0.0);
        const THeadline headline =
            ShareHeadline(*first, second, earlier->PlacedParty(1) != first, lead, product);
        const TLeader* frontRunner = first->GetFrontRunner();
        Engine->News.AddStory(frontRunner ? frontRunner->Player : nullptr, issue, HeadlinePower,
                              headline.Factor, headline.Text, 0);
        return;
    }

    const TPoll* latest = National.Latest();
    TSeats* national = TPoll::ResultForUnit(latest, universal);
    if (!national)
        return;
    const QString& institution = Engine->ScenarioTexts.LeaderInstitution;
    TParty* party = latest->GetPartyPlacedBySeats(1, universal);
    const TLeader* candidate = party ? party->GetCandidate(0) : nullptr;
    if (!candidate) {
        Engine->News.AddStory(nullptr, issue, HeadlinePower, 0,
                              QStringLiteral("Tie for ") + institution + QStringLiteral(", Polls Suggest!"),
                              0);
        return;
    }
    const std::int64_t seats = national->SeatCount(party, 1, true);
    THeadline headline;
    if (seats >= national->MajorityThreshold())
        headline = {party->Name + QStringLiteral(" Majority in ") + institution +
                        QStringLiteral(", Polls Suggest!"),
                    1};
    else if (product.IsCongressional)
        headline = {QStringLiteral("No Majority in ") + institution + QStringLiteral(", Polls Suggest!"), 0};
    else if (product.IsUnitedKingdom)
        headline = {QStringLiteral("Hung ") + institution + QStringLiteral(", Polls Suggest!"), 0};
    else
        headline = {QStringLiteral("Minority ") + institution + QStringLiteral(", Polls Suggest!"), 0};
    Engine->News.AddStory(candidate->Player, issue, HeadlinePower, headline.Factor, headline.Text, 0);
}

void TGameEngine::TPollStore::PostPartyPollHeadline(TParty* party) {
    const TPolls& polls = party->Polls;
    if (polls.GetPollCount() < 2)
        return;
    const TPoll* comparison = polls.GetFromEnd(7);
    const TPoll* latest = polls.Latest();
    if (comparison->LeaderHasSeatMajority() && latest->LeaderHasSeatMajority())
        return;
    if (!latest->IsCloseRace(50.0))
        return;
    const TPU* universal = Engine->RootUnit.get();
    const TPerc* before = TPoll::PercForUnit(comparison, universal);
    const TPerc* now = TPoll::PercForUnit(latest, universal);
    const TLeader* leader = now ? now->Placed(1) : nullptr;
    if (!before || !leader)
        return;
    const TLeader* runnerUp = now->Placed(2);
    const double gap = now->GetCandidatePercent(leader, VoteCategory::Total, -1) -
                       (runnerUp ? now->GetCandidatePercent(runnerUp, VoteCategory::Total, -1) : 0.0);
    const QString& first = leader->Name.LastName;
    const QString second = runnerUp ? runnerUp->Name.LastName : QString();

    THeadline headline;
    if (before->Placed(1) != leader && gap >= EvenLead)
        headline = {first + QStringLiteral(" Takes Lead in ") + party->Name + QStringLiteral(" Polls!"), 2};
    else if (gap <= EvenLead)
        headline = {first + QStringLiteral(" And ") + second + QStringLiteral(" Even In Polls"), 0};
    else if (gap > CommandingLead)
        headline = {
            first + QStringLiteral(" Has Commanding Lead In ") + party->Name + QStringLiteral(" Polls"), 1};
    else if (gap > ComfortableLead)
        headline = {first + QStringLiteral(" Comfortably Ahead Of ") + second + QStringLiteral(" In Polls"),
                    1};
    else
        headline = {first + QStringLiteral(" Ahead Of ") + second + QStringLiteral(" In Polls"), 1};

    // The closer the race by delegates, the bigger the story.
    int power = 1;
    if (latest->IsCloseRace(40.0))
        power = latest->IsCloseRace(30.0) ? 3 : 2;
    Engine->News.AddStory(leader->Player, Engine->Issues.FindIssue(LeadershipIssue), power, headline.Factor,
                          headline.Text, 0);
}
