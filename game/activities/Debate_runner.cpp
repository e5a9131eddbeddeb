// Holding one debate between leaders, of the general election or of a party's primaries: the computer
// debaters' focus, the scores and the ranking, the results note, and the stories of winners and losers.

#include "Game_engine.h"
#include "Issues.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

const QString IssueFamiliarityId = QStringLiteral("issue_familiarity");

enum class TOutcome { Draw, Win, LargeWin };

// Only the first two places count.
TOutcome OutcomeOf(const TIntKeyList& ranked) {
    const int margin = ranked.KeyAt(0) - ranked.KeyAt(1);
    if (margin == 0)
        return TOutcome::Draw;
    return margin > 4 ? TOutcome::LargeWin : TOutcome::Win;
}

const TPlayer* PlayerAt(const TIntKeyList& list, int index) {
    return static_cast<const TPlayer*>(list.DataAt(index));
}

QString LastNameAt(const TIntKeyList& list, int index) {
    const TPlayer* player = PlayerAt(list, index);
    return player && player->Leader ? player->Leader->Name.LastName : QString();
}

int WholeScore(double score) {
    return SaturatedInt(score);
}

} // namespace

void TGameEngine::TDebates::ChooseComputerFocus(const TIntKeyList& participants, bool viceLeaders) const {
    for (int i = 0; i < participants.Count(); ++i) {
        auto* player = static_cast<TPlayer*>(participants.DataAt(i));
        if (!player || !player->PlayerType.IsComputer() || !player->Leader)
            continue;
        if (viceLeaders && !player->RunningMate)
            continue;
        const Theme& theme = player->PlayerTheme;
        TPlayer* focus = theme.GetWhoForIssue(theme.GetRandomSlotIssue());
        if (participants.IndexOfData(focus) < 0)
            focus = player;
        if (viceLeaders)
            player->RunningMate->RunningMateOf = focus;
        else
            player->Leader->DebateFocus = focus;
    }
}

void TGameEngine::TDebates::ResolveDebate(TDebate& debate, TIntKeyList& participants) {
    if (participants.Count() < 2)
        return;
    ChooseComputerFocus(participants, false);
    for (int i = 0; i < participants.Count(); ++i) {
        QString summary;
        const auto* player = static_cast<const TPlayer*>(participants.DataAt(i));
        participants.SetKey(i,
                            WholeScore(GetDebateScore(debate, *player, true, false, summary, participants)));
    }
    participants.Sort(1);

    QString standings;
    for (int i = 0; i < participants.Count(); ++i) {
        if (i > 0)
            standings += QStringLiteral(", ");
        standings += LastNameAt(participants, i) + QLatin1Char(' ') + QString::number(participants.KeyAt(i));
    }
    QString outcome;
    switch (OutcomeOf(participants)) {
    case TOutcome::Draw:
        outcome = QStringLiteral(" - debate a draw.");
        break;
    case TOutcome::Win:
        outcome = QStringLiteral(" - ") + LastNameAt(participants, 0) + QStringLiteral(" wins debate.");
        break;
    case TOutcome::LargeWin:
        outcome = QStringLiteral(" - ") + LastNameAt(participants, 0) +
                  QStringLiteral(" wins by a large margin in debate.");
        break;
    }
    QString prefix = QStringLiteral("Debate results > ");
    if (debate.IsPrimaries) {
        const TPlayer* first = PlayerAt(participants, 0);
        const TParty* party = first && first->Leader ? first->Leader->Party : nullptr;
        prefix = (party ? party->Abbreviation : QString()) + QStringLiteral(" debate results > ");
    }
    Engine->Notes.AddNote(nullptr, prefix + standings + outcome, false, TNotes::Debates);

    AddWinnerHeadlines(debate, participants);
    AddLoserHeadlines(debate, participants);
}

namespace {

// 5 for the general election; a primaries debate is worth its party's national poll rating.
int BasePower(const TGameEngine& engine, const TDebate& debate) {
    if (!debate.IsPrimaries)
        return 5;
    const TParty* party = engine.Parties.FindPartyById(debate.PartyId);
    if (!party)
        return 5;
    return party->GetPollRating(
        TPoll::PercForUnit(engine.PollStore.National.Latest(), engine.RootUnit.get()));
}

} // namespace

void TGameEngine::TDebates::AddWinnerHeadlines(const TDebate& debate, const TIntKeyList& participants) const {
    if (participants.Count() < 2)
        return;
    const int base = BasePower(*Engine, debate);
    const TOutcome outcome = OutcomeOf(participants);
    const int top = participants.KeyAt(0);

    TIntKeyList good;
    for (int i = 0; i < participants.Count(); ++i)
        if (participants.KeyAt(i) >= 0)
            good.Add(participants.KeyAt(i), participants.DataAt(i));
    if (good.Count() == 0)
        return;
    good.Sort(1);

    for (int i = 0; i < good.Count(); ++i) {
        const int score = good.KeyAt(i);
        auto* player = static_cast<TPlayer*>(good.DataAt(i));
        const QString name = LastNameAt(good, i);
        TIssue* issue = Engine->Issues.FindIssue(IssueFamiliarityId);
        if (score == top) {
            QString wording = QStringLiteral(" Debates To Draw");
            int power = base;
            int slant = top > 0 ? 1 : 0;
            if (outcome != TOutcome::Draw) {
                wording = outcome == TOutcome::Win ? QStringLiteral(" Wins Debate")
                                                   : QStringLiteral(" Triumphs in Debate!");
                power = base + (outcome == TOutcome::Win ? 1 : 2);
                slant = top > 0 ? 2 : 1;
            }
            Engine->News.AddStory(player, issue, power, slant, name + wording, 0);
            continue;
        }
        if (score <= 5)
            continue;
        QString wording = QStringLiteral(" Also Wows");
        int power = base;
        if (score <= 7) {
            wording = QStringLiteral(" Solid");
            power = base - 2;
        } else if (score <= 9) {
            wording = QStringLiteral(" Also Impresses");
            power = base - 1;
        }
        if (power >= 0)
            Engine->News.AddStory(player, issue, power, 1, name + wording + QStringLiteral(" at Debate"), 0);
    }
}

void TGameEngine::TDebates::AddLoserHeadlines(const TDebate& debate, const TIntKeyList& participants) const {
    TIntKeyList losers;
    for (int i = 0; i < participants.Count(); ++i)
        if (participants.KeyAt(i) < 0)
            losers.Add(participants.KeyAt(i), participants.DataAt(i));
    if (losers.Count() == 0)
        return;
    losers.Sort(0);
    const int base = BasePower(*Engine, debate);

    struct TWord {
        int score;
        const char* word;
        int adjustment;
    };
    static constexpr TWord Words[] = {
        {-1, "Flub", -2}, {-2, "Gaffe!", -1}, {-3, "Debacle!", 0}, {-4, "Disaster!", 1}};
    for (int i = 0; i < losers.Count(); ++i) {
        TIssue* issue = Engine->Issues.FindIssue(IssueFamiliarityId);
        QString word = QStringLiteral("Meltdown!");
        int adjustment = 2;
        for (const TWord& entry : Words)
            if (entry.score == losers.KeyAt(i)) {
                word = QString::fromLatin1(entry.word);
                adjustment = entry.adjustment;
                break;
            }
        Engine->News.AddStory(static_cast<TPlayer*>(losers.DataAt(i)), issue, base + adjustment, -1,
                              LastNameAt(losers, i) + QStringLiteral(" Debate ") + word, 0);
    }
}
