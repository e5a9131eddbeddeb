// The high-score tally, its rating words and the party-goal test.

#include "Date_text.h"
#include "Election.h"
#include "Highscore_tally.h"
#include "Party.h"
#include "Political_unit.h"
#include "Poll.h"

#include <array>
#include <cstdint>

namespace {

// The lowest score of each rating, from rating 0 down.
constexpr std::array<int, 11> RatingFloors = {110, 100, 90, 70, 60, 50, 40, 30, 25, 20, 15};
const std::array<const char*, 12> RatingWords = {"Glorious", "Supreme",  "Phenomenal",  "Masterful",
                                                 "Great",    "Tricky",   "Slick",       "Average",
                                                 "Meagre",   "Bumbling", "Incompetent", "Disasterous"};

// The general-election vote shares and seats a goal is judged by: the player's poll when he has one, else
// the general election itself. Null when that source holds nothing for the universal unit.
TSeats* GoalSource(const TGameEngine& engine, const TPlayer& player) {
    const TPU* root = engine.RootUnit.get();
    if (const TPoll* poll = player.CurrentPolls.GeneralPoll)
        return TPoll::ResultForUnit(poll, root);
    TElection* general = root ? root->FindElection(nullptr) : nullptr;
    return general ? &general->Seats : nullptr;
}

// Items 10 and 11: the computer players' difficulty, and a leader who did not start as an official candidate.
void AddDifficultyAndStart(THighscoreTally& tally) {
    if (tally.Engine.Players.HasComputerPlayer() && !tally.Player.PlayerType.IsComputer()) {
        switch (tally.Engine.GameSettings.ComputerDifficulty) {
        case 1:
            tally.Score(10, " for Computer Player on Medium mode");
            break;
        case 2:
            tally.Score(20, " for Computer Player on Hard mode");
            break;
        default:
            break;
        }
    }
    if (!tally.Leader.InitialStatus.IsOfficial())
        tally.Score(5, " for leader not starting in Official mode");
}

// Items 18 to 20: the federal block grant accepted, the convention won on its first round, leader switches.
void AddCampaignChoices(THighscoreTally& tally) {
    const TLeader& leader = tally.Leader;
    if (leader.Funds.BlockGrantAccepted && leader.Party && leader.Party->BlockGrantHighscoreBonus != 0)
        tally.Score(leader.Party->BlockGrantHighscoreBonus, " for accepting federal block grant");
    if (leader.PrimaryResults.FirstRoundConventionWin)
        tally.Score(10, " for winning party convention on first round.");
    const int switches = -25 * tally.Player.LeaderSwitches;
    if (switches != 0)
        tally.Score(switches, " for switching leaders");
}

} // namespace

int TGameEngine::THighscore::GetRating(int score) {
    for (std::size_t rating = 0; rating < RatingFloors.size(); ++rating)
        if (score >= RatingFloors[rating])
            return static_cast<int>(rating);
    return static_cast<int>(RatingFloors.size());
}

QString TGameEngine::THighscore::GetRatingWord(int rating) {
    if (rating < 0 || rating >= static_cast<int>(RatingWords.size()))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(RatingWords[static_cast<std::size_t>(rating)]);
}

QString TGameEngine::THighscore::GetRatingText(int rating, bool withArticle) {
    return withArticle ? QStringLiteral("the ") + GetRatingWord(rating) : GetRatingWord(rating);
}

bool TGameEngine::THighscore::IsPartyGoalReached(const TPlayer* player) const {
    if (!player || player->Goals.List.empty())
        return false;
    const TLeader* leader = player->Leader;
    TSeats* source = GoalSource(*Engine, *player);
    bool reached = true;
    // Every goal is judged, also after one has failed.
    for (const TPlayer::TGoal& goal : player->Goals.List) {
        if (goal.Value == QLatin1String("-1"))
            continue;
        if (goal.Name == QLatin1String("percentage")) {
            const double share =
                source && leader ? source->Perc.GetCandidatePercent(leader, VoteCategory::Total, -1) : 0;
            if (static_cast<double>(WholeTextToInt(goal.Value)) > share)
                reached = false;
        } else if (goal.Name == QLatin1String("seats")) {
            const std::int64_t seats =
                source && leader && leader->Party ? source->SeatCount(leader->Party, 1, true) : 0;
            if (static_cast<std::int64_t>(WholeTextToInt(goal.Value)) > seats)
                reached = false;
        }
    }
    return reached;
}

double TGameEngine::THighscore::Compute(const TPlayer* player, bool forecast, QStringList* lines) const {
    double total = 0;
    if (player && player->Leader) {
        THighscoreTally tally{*Engine, *player, *player->Leader, forecast, lines};
        const bool goalReached = IsPartyGoalReached(player);
        if (goalReached)
            tally.Score(50, " for reaching party goal");
        if (tally.Leader.NoWorkableMajority)
            tally.Score(-10, " for government with no workable majority.");
        HighscoreItems::DealsOffered(tally);
        HighscoreItems::DealsReceived(tally);
        AddDifficultyAndStart(tally);
        HighscoreItems::SeatsAndShare(tally);
        HighscoreItems::SpecificCandidates(tally);
        AddCampaignChoices(tally);
        total = tally.Total;
    }
    if (total < 0)
        total = 0;
    if (lines)
        lines->append(QStringLiteral("Total: ") + RealToDisplayText(total));
    return total;
}
