// The convention vote: a first ballot on the delegates the primaries left, then rounds in which the
// last-placed candidate drops out and his delegates pass on, until one candidate holds the majority or a
// coin decides between the last two. Every step is told to the player in a box of its own, in order.
#include "Party.h"

#include "Date_text.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Number_limits.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <cmath>

namespace {

const QString Caption = QStringLiteral("Message");

void Announce(const QString& text) {
    ShowMessageBox(text, nullptr, Caption);
}

int WholeDelegates(const TLeader* candidate, const TPU* root) {
    return SaturatedInt(candidate->PrimaryResults.GetDelegates(root));
}

// The working state of one vote.
class TConventionVote {
public:
    TConventionVote(TParty& party, const TPU* root) : party(party), root(root) {}

    TLeader* Run();

private:
    TLeader* FirstBallotWin(TLeader* leader, int delegates);
    // False when the tally holds no one to pass delegates on to: its only candidate is then the nominee.
    bool BuildTally(const std::vector<TLeader*>& order);
    void EliminateLast();
    TLeader* ChooseReceiver(TLeader* eliminated, bool& endorsed) const;
    void ShowRoundResults();
    // The nominee when the ballot decides the vote; null for another round.
    TLeader* Decide() const;

    TParty& party;
    const TPU* const root;
    int majority = 0;
    TIntKeyList tally;
    int round = 1;
};

TLeader* TConventionVote::Run() {
    majority = party.Delegates.GetConventionMajority();
    std::vector<TLeader*> order;
    party.Delegates.GetOrderedDelegates(order, root);
    TLeader* leader = order.front();
    const int leaderDelegates = WholeDelegates(leader, root);
    Announce(QStringLiteral("The ") + party.Name + QStringLiteral(" convention voting begins!"));
    Announce(QStringLiteral("Round 1 voting commences ..."));
    if (leaderDelegates >= majority)
        return FirstBallotWin(leader, leaderDelegates);
    Announce(QStringLiteral("For the ") + party.Name +
             QStringLiteral(" party convention, no one has a majority of delegates on the first vote!"));
    if (!BuildTally(order))
        return static_cast<TLeader*>(tally.DataAt(0));
    for (;;) {
        EliminateLast();
        ShowRoundResults();
        if (TLeader* nominee = Decide())
            return nominee;
        Announce(QStringLiteral("No one has a majority of delegates, and voting goes to the next round ..."));
        if (tally.Count() < 2)
            return static_cast<TLeader*>(tally.DataAt(0));
    }
}

TLeader* TConventionVote::FirstBallotWin(TLeader* leader, int delegates) {
    Announce(leader->Name.FirstName + QLatin1Char(' ') + leader->Name.LastName +
             QStringLiteral(" has won the ") + party.Name +
             QStringLiteral(" convention on the first round with ") + QString::number(delegates) +
             QStringLiteral(" delegates!"));
    if (leader->Player && leader->Player->PlayerType.IsHuman()) {
        Announce(QStringLiteral("You get a +10 highscore bonus for your historic achievement!"));
        leader->PrimaryResults.FirstRoundConventionWin = true;
    }
    return leader;
}

bool TConventionVote::BuildTally(const std::vector<TLeader*>& order) {
    for (TLeader* candidate : order) {
        const int delegates = WholeDelegates(candidate, root);
        if (delegates > 0)
            tally.Add(delegates, candidate);
    }
    // No one holds a whole delegate: the first of the order stands alone and is the nominee.
    if (tally.Count() == 0)
        tally.Add(majority, order.front());
    return tally.Count() > 1;
}

void TConventionVote::EliminateLast() {
    ++round;
    const int last = tally.Count() - 1;
    TLeader* eliminated = static_cast<TLeader*>(tally.DataAt(last));
    const int delegates = tally.KeyAt(last);
    const bool plural = delegates > 1;
    Announce(eliminated->Name.FullName() + QStringLiteral(" is removed from the running, and ") +
             (eliminated->Sex.IsMale() ? QStringLiteral("his ") : QStringLiteral("her ")) +
             QString::number(delegates) + QStringLiteral(" delegate") +
             (plural ? QStringLiteral("s") : QString()) +
             (plural ? QStringLiteral(" go") : QStringLiteral(" goes")) + QStringLiteral(" to ..."));
    bool endorsed = false;
    TLeader* receiver = ChooseReceiver(eliminated, endorsed);
    const int index = tally.IndexOfData(receiver);
    tally.SetKey(index, tally.KeyAt(index) + delegates);
    tally.Delete(last);
    Announce(receiver->Name.FullName() + QStringLiteral("!") +
             (endorsed ? QStringLiteral(" (endorsement)") : QString()));
}

TLeader* TConventionVote::ChooseReceiver(TLeader* eliminated, bool& endorsed) const {
    const int remaining = tally.Count() - 1;
    if (!eliminated->EndorsedLeaderId.isEmpty())
        for (int i = 0; i < remaining; ++i) {
            auto* candidate = static_cast<TLeader*>(tally.DataAt(i));
            if (candidate->Id == eliminated->EndorsedLeaderId) {
                endorsed = true;
                return candidate;
            }
        }
    TDoubleKeyList affinity;
    for (int i = 0; i < remaining; ++i) {
        auto* candidate = static_cast<TLeader*>(tally.DataAt(i));
        // A candidate the eliminated one holds no relation to counts as the worst relation.
        double score = 0.0;
        score += eliminated->Relations ? eliminated->Relations->GetRelation(candidate->Player) : 1.0;
        score += -2.0 * eliminated->IssueDistances.GetDistance(candidate);
        affinity.Add(score, candidate);
    }
    affinity.Sort(1);
    return static_cast<TLeader*>(affinity.DataAt(0));
}

void TConventionVote::ShowRoundResults() {
    tally.Sort(1);
    const QString number = QString::number(round);
    Announce(QStringLiteral("Round ") + number + QStringLiteral(" voting commences ..."));
    QString results = QStringLiteral("Round ") + number + QStringLiteral(" results: ");
    for (int i = 0; i < tally.Count(); ++i) {
        if (i > 0)
            results += QStringLiteral(", ");
        results += QString::number(i + 1) + OrdinalSuffix(i + 1) + QStringLiteral(". ") +
                   static_cast<TLeader*>(tally.DataAt(i))->Name.FullName() + QLatin1Char(' ') +
                   QString::number(tally.KeyAt(i));
    }
    Announce(results);
}

TLeader* TConventionVote::Decide() const {
    auto* first = static_cast<TLeader*>(tally.DataAt(0));
    const int firstCount = tally.KeyAt(0);
    if (firstCount >= majority)
        return first;
    auto* second = static_cast<TLeader*>(tally.DataAt(1));
    const int secondCount = tally.KeyAt(1);
    if (secondCount != firstCount || firstCount + secondCount != party.Delegates.GetWonDelegates(root))
        return nullptr;
    // The tie boxes have no owner window.
    ShowMessageBox(first->Name.FullName() + QStringLiteral(" and ") + second->Name.FullName() +
                       QStringLiteral(" are tied at ") + QString::number(firstCount) + QLatin1Char('-') +
                       QString::number(secondCount) + QLatin1Char('!'),
                   nullptr, Caption);
    ShowMessageBox(QStringLiteral("The winner is determined by coin-toss!"), nullptr, Caption);
    return Chance(50) ? first : second;
}

} // namespace

TLeader* TParty::RunConvention() {
    if (candidates.empty())
        return nullptr;
    const TPU* root = Engine ? Engine->RootUnit.get() : nullptr;
    TLeader* nominee = TConventionVote(*this, root).Run();
    Announce(nominee->Name.FullName() + QStringLiteral(" is the ") + Name +
             QStringLiteral(" party nominee for ") +
             (Engine ? Engine->ScenarioTexts.LeaderPosition : QString()) + QStringLiteral(" of ") +
             (root ? root->Description.Name : QString()) + QLatin1Char('!'));
    Delegates.NoPrimaries = true;
    return nominee;
}
