// The working parts a player holds besides its candidate: spin allocations, interview offers, goals, the
// strategy words, the ground totals and the links of its current polls.

#include "Player.h"

#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Date_text.h"
#include "Game_engine.h"
#include "Leader.h"
#include "News_story.h"
#include "Number_limits.h"
#include "Poll.h"

#include <array>
#include <cmath>

// ---- Spins ----

TPlayer::TSpinEntry& TPlayer::TSpins::FindOrAddSpin(const TNewsStory& story) {
    for (TSpinEntry& entry : Entries)
        if (entry.StoryId == story.Id)
            return entry;
    Entries.push_back({story.Id, 0, 0});
    return Entries.back();
}

void TPlayer::TSpins::SetAction(const TNewsStory& story, int code) {
    if (code < 0 || code > 3)
        return;
    FindOrAddSpin(story).Action = code;
}

int TPlayer::TSpins::GetPointsOfTurn() const {
    const TLeader* leader = Player ? Player->Leader : nullptr;
    return leader ? SaturatedInt(ScaleAttributeToFive(leader->SpinStrength)) : 0;
}

int TPlayer::TSpins::GetPointsAssigned() const {
    int total = 0;
    for (const TSpinEntry& entry : Entries)
        total += entry.Points;
    return total;
}

namespace {

const std::array<const char*, 4> ActionWords = {"spin", "neutralize", "flip", "help"};
const std::array<const char*, 4> ActionTexts = {"Spin", "Neutralize", "Flip", "Help"};

} // namespace

int TPlayer::TSpins::ParseAction(const QString& word) {
    const QString lower = word.toLower();
    for (std::size_t i = 0; i < ActionWords.size(); ++i)
        if (lower == QLatin1String(ActionWords[i]))
            return static_cast<int>(i);
    return 0;
}

QString TPlayer::TSpins::ActionText(int code) {
    if (code < 0 || code >= static_cast<int>(ActionTexts.size()))
        return {};
    return QString::fromLatin1(ActionTexts[static_cast<std::size_t>(code)]);
}

// ---- Interview offers ----

TPlayer::TInterviewOffer* TPlayer::TInterviewOffers::AddOffer(TInterviewer* interviewer) {
    TInterviewOffer offer;
    offer.Interviewer = interviewer;
    List.push_back(offer);
    return &List.back();
}

int TPlayer::TInterviewOffers::GetAcceptedCount() const {
    int count = 0;
    for (const TInterviewOffer& offer : List)
        if (offer.Accepted)
            ++count;
    return count;
}

// ---- Goals ----

TPlayer::TGoal TPlayer::TGoals::GetGoal(int index) const {
    return List.at(static_cast<std::size_t>(index));
}

int TPlayer::TGoals::GetSeatsGoal() const {
    int seats = -1;
    for (const TGoal& goal : List)
        if (goal.Name == QLatin1String("seats") && goal.Value != QLatin1String("-1"))
            seats = WholeTextToInt(goal.Value);
    return seats;
}

QString TPlayer::TGoals::GetGoalText() const {
    const TGameEngine* engine = Player ? Player->Engine : nullptr;
    QString text;
    bool percentage = false;
    for (const TGoal& goal : List) {
        const bool clear = goal.Value == QLatin1String("0");
        const bool none = clear || goal.Value == QLatin1String("-1");
        // A switch goal leads the sentence in every campaign we ship; after another goal it joins with " and
        // ", as the sentence's other goals do.
        const auto addSwitch = [&](const char* words) {
            if (!text.isEmpty())
                text += QStringLiteral(" and ");
            text += QLatin1String(words);
        };
        if (goal.Name == QLatin1String("minority_government") && !clear) {
            addSwitch("Win a Minority Government");
        } else if (goal.Name == QLatin1String("official_opposition") && !clear) {
            addSwitch("Become the Official Opposition");
        } else if (goal.Name == QLatin1String("percentage")) {
            if (none)
                continue;
            percentage = true;
            text += text.isEmpty() ? QStringLiteral("Win at least ") : QStringLiteral(", with at least ");
            text += goal.Value + QLatin1Char('%');
        } else if (goal.Name == QLatin1String("seats") && !none) {
            const int seats = WholeTextToInt(goal.Value);
            if (text.isEmpty())
                text += QStringLiteral("Win at least ");
            else
                text += percentage ? QStringLiteral(" and ") : QStringLiteral(", with at least ");
            const QString total = engine && engine->CampaignStore
                                      ? engine->CampaignStore->GetTotalGeneralElectionSeats()
                                      : QStringLiteral("0");
            text += QString::number(seats) + QStringLiteral(" out of ") + total + QLatin1Char(' ') +
                    (engine ? engine->ScenarioTexts.SeatName : QString()) + QLatin1Char('s');
        }
    }
    return text;
}

// ---- Focus and funding plan ----

QString TPlayer::GetFocusText() const {
    static const std::array<const char*, 3> words = {"General Election", "All Primaries", "Next Primaries"};
    const int mode = Strategies.Mode;
    return mode >= 0 && mode < static_cast<int>(words.size())
               ? QString::fromLatin1(words[static_cast<std::size_t>(mode)])
               : QString();
}

QString TPlayer::GetFundingPlanText() const {
    static const std::array<const char*, 4> words = {"General Election Balanced",
                                                     "General Election Just in time", "Primaries Balanced",
                                                     "Primaries Just in time"};
    const int mode = Strategies.FinancialMode;
    return mode >= 0 && mode < static_cast<int>(words.size())
               ? QString::fromLatin1(words[static_cast<std::size_t>(mode)])
               : QString();
}

// ---- Ground totals ----

namespace {

template <typename Level> double SumOverFundamentals(const TPlayer& player, Level level) {
    const TPU* root = player.Engine ? player.Engine->RootUnit.get() : nullptr;
    if (!root || !player.Leader)
        return 0;
    double sum = 0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i)
        if (const TCampaignRegional* line = root->GetFundamental(i)->GetLeaderCampaign(player.Leader))
            sum += level(*line);
    return sum;
}

} // namespace

double TPlayer::GetTotalOrgStrength() const {
    return SumOverFundamentals(*this, [](const TCampaignRegional& line) { return line.GetOrgStrength(); });
}

double TPlayer::GetTotalFootsoldiers() const {
    return SumOverFundamentals(*this, [](const TCampaignRegional& line) { return line.FootsoldiersLevel; });
}

// ---- Poll links ----

void TPlayer::LinkPollsAfterLoad(const TGameEngine& engine) {
    const auto link = [&](const QString& id, int line) -> TPoll* {
        if (id.isEmpty())
            return nullptr;
        TPoll* poll = engine.PollStore.FindPoll(id);
        if (!poll)
            throw EDamagedSave(CurrentPolls.LoadedSource, line,
                               QStringLiteral("no poll has the id \"%1\"").arg(id));
        return poll;
    };
    CurrentPolls.GeneralPoll = link(CurrentPolls.GeneralPollId, CurrentPolls.GeneralPollLine);
    CurrentPolls.PrimaryPoll = link(CurrentPolls.PrimaryPollId, CurrentPolls.PrimaryPollLine);
    PrimaryPolls.ResolveLoaded(engine);
    GeneralPolls.ResolveLoaded(engine);
}
