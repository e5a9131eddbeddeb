// The daily news phase, late in each day: the opening headline on the first day, the day's stories ranked,
// their power moving the subjects' standings and the turn's news-power tally, and the fading stories closed
// to spin.

#include "Game_engine.h"
#include "Issues.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"

#include <cstdlib>

void TGameEngine::TNews::ProcessDailyNews() {
    AddInitialHeadline();
    SortDailyStories();
    ApplyNewsPower();
    CloseFadingStories();
}

void TGameEngine::TNews::AddInitialHeadline() {
    const TCalendar& calendar = Engine->Calendar;
    if (calendar.CurrentDate != calendar.StartDate || InitialHeadline.isEmpty())
        return;
    TIssue* leadership = Engine->Issues.FindIssue(QStringLiteral("leadership"));
    AddStory(nullptr, leadership, 5, 0, InitialHeadline, TNewsStory::OneDay);
}

void TGameEngine::TNews::SortDailyStories() {
    TDailyNews* today = Current();
    if (!today)
        return;
    today->RankStories();
    for (const auto& story : today->Stories)
        story->Fresh = false;
}

void TGameEngine::TNews::ApplyNewsPower() {
    TGameEngine* engine = Engine;
    if (engine->Calendar.IsFirstDayOfTurn())
        NewsPowerTally.Clear();
    TIntKeyList& counted = NewsPowerTally;
    TDailyNews* today = Current();
    if (today) {
        for (const auto& story : today->Stories) {
            if (!story->Player || !story->Issue)
                continue;
            const int power = story->GetPower();
            int index = counted.IndexOfData(story->Player);
            if (index < 0)
                index = counted.Add(0, story->Player);
            counted.SetKey(index, counted.KeyAt(index) + power);
            // A unit that does not hold the story's issue is passed over; the others still move.
            TPU* root = engine->RootUnit.get();
            if (!root)
                continue;
            for (int u = 0; u < root->GetFundamentalCount(); ++u)
                engine->LeaderActivities.ShiftUnitIssueStanding(root->GetFundamental(u), power, story->Issue,
                                                                nullptr, story->Player, 0);
        }
    }
    if (!engine->Calendar.IsLastDayOfTurn() || counted.Count() == 0)
        return;
    TIntKeyList ranking;
    for (int i = 0; i < counted.Count(); ++i)
        ranking.Add(std::abs(counted.KeyAt(i)), counted.DataAt(i));
    ranking.Sort(1);
    QString text = QStringLiteral("News Power: ");
    for (int i = 0; i < ranking.Count(); ++i) {
        const auto* player = static_cast<const TPlayer*>(ranking.DataAt(i));
        if (i > 0)
            text += QStringLiteral(", ");
        if (player->Leader)
            text += ProductInfo.IsCongressional
                        ? (player->Leader->Party ? player->Leader->Party->Name : QString())
                        : player->Leader->Name.LastName;
        const int own = counted.KeyAt(counted.IndexOfData(player));
        text += QStringLiteral(" ") + SignedNumberText(own, false, QString());
    }
    text += QStringLiteral(".");
    engine->Notes.AddNote(nullptr, text, false, TNotes::Spin);
}

void TGameEngine::TNews::CloseFadingStories() {
    TDailyNews* today = Current();
    if (!today)
        return;
    for (const auto& story : today->Stories)
        if (story->Extent == 1)
            story->OpenToSpin = false;
}

void TGameEngine::TNews::RunPopConcerts(const TProduct& product) {
    TGameEngine* engine = Engine;
    if (!product.IsPresidential)
        return;
    for (int i = 0; i < engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = engine->Players.GetActivePlayer(i);
        if (!Chance(1))
            continue;
        TIssue* issue = engine->Issues.GetRandomIssue();
        const QString name = player->Leader ? player->Leader->Name.LastName : QString();
        AddStory(player, issue, 1, 1,
                 QStringLiteral("Pop Artists Have Concert For ") + name + QStringLiteral("!"),
                 TNewsStory::Ordinary);
        engine->Notes.AddNote(player, QStringLiteral("Pop artists have held a concert for our campaign!"),
                              true, TNotes::Alerts);
    }
}
