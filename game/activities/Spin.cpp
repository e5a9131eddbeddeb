// The day's spin: what each player's push on a story is worth, its tries, what the successful groups do to
// the story, and the close of the day's spinning. Stories are named by id throughout (spin entries and the
// surrogates' spin work alike), so two stories with the same headline are never taken for one another.

#include "Game_engine.h"
#include "Interviewer.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Player.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Spy.h"
#include "Surrogate.h"

#include <cmath>

namespace {

constexpr int SpinAction = 0;
constexpr int NeutralizeAction = 1;
constexpr int FlipAction = 2;
constexpr int HelpAction = 3;

int ActionOf(TPlayer* player, const TNewsStory& story) {
    return player && player->Spins ? player->Spins->GetAction(story) : SpinAction;
}

QString SpinnerName(const TPlayer* player) {
    if (!player || !player->Leader)
        return QString();
    return ProductInfo.IsCongressional ? player->Leader->Name.CommitteeAbbrev : player->Leader->Name.LastName;
}

int WholeSpinPoints(const TGameEngine::TNews& news, TPlayer* player, const TNewsStory& story) {
    QString ignored;
    return SaturatedInt(news.GetSpinPoints(player, story, ignored));
}

} // namespace

double TGameEngine::TNews::GetSpinPoints(TPlayer* player, const TNewsStory& story,
                                         QString& explanation) const {
    const TGameEngine* engine = Engine;
    explanation.clear();
    if (!player || !player->Spins)
        return 0;
    double total = 0;
    bool breakdown = false;
    const int points = player->Spins->GetPoints(story);
    const int action = player->Spins->GetAction(story);
    // Neutralize is worth half a spin and flip a quarter; the spies' divisors differ on purpose.
    const double factor = action == NeutralizeAction ? 0.5 : action == FlipAction ? 0.25 : 1.0;
    const int spyDivisor = action == NeutralizeAction ? 3 : action == FlipAction ? 5 : 1;

    if (points > 0) {
        const double strength = player->Leader ? player->Leader->SpinStrength : 0;
        double value = 10 * ScaleAttributeToFive(strength) * factor;
        for (int i = 0; i < points; ++i) {
            total += value;
            value /= 2;
        }
        if (total > 0)
            explanation =
                QStringLiteral("SPs ") + RealToDisplayText(RoundToDigits(total, 2)) + QStringLiteral("%");
    }
    auto appendTerm = [&](const QString& term) {
        breakdown = true;
        if (!explanation.isEmpty())
            explanation += QStringLiteral(" + ");
        explanation += term;
    };

    double interviews = 0;
    if (player->InterviewOffers)
        for (const TPlayer::TInterviewOffer& offer : player->InterviewOffers->List) {
            if (!offer.Accepted)
                continue;
            const int level = offer.Interviewer ? offer.Interviewer->Visibility : 0;
            const double x = (level + 1) * 4 * factor;
            interviews += x;
            total += x;
        }
    if (interviews > 0)
        appendTerm(QStringLiteral("Interviews ") + RealToDisplayText(RoundToDigits(interviews, 2)) +
                   QStringLiteral("%"));

    double surrogates = 0;
    const TGameEngine::TSurrogates& pool = engine->Surrogates;
    for (int i = 0; i < pool.GetActiveSurrogateCount(player); ++i) {
        const TSurrogate* surrogate = pool.GetActiveSurrogate(player, i);
        if (!surrogate || !surrogate->ActivityLog ||
            !surrogate->ActivityLog->FindSurrogateActivityOnDate(engine->Calendar.CurrentDate, story.Id))
            continue;
        const double x = surrogate->SpinPower * 10 * factor;
        if (x > 0) {
            surrogates += x;
            total += x;
        }
    }
    if (surrogates > 0)
        appendTerm(QStringLiteral("Surrogates ") + RealToDisplayText(surrogates) + QStringLiteral("%"));

    if (total > 0 && story.Player != player && player->Spies) {
        const int spies = player->Spies->CountSpiesOn(story.Player, true);
        if (spies > 0) {
            const int value =
                SaturatedMultiply(spies, engine->SpyOps.IncreasesSpinningPercentage) / spyDivisor;
            if (value > 0) {
                appendTerm(QStringLiteral("Spies ") + QString::number(value) + QStringLiteral("%"));
                total += value;
            }
        }
    }
    if (!explanation.isEmpty())
        explanation += QStringLiteral(".");
    if (!breakdown)
        explanation.clear();
    return total;
}

void TGameEngine::TNews::ApplySpinToRelations(const TNewsStory& story, TPlayer* player) {
    if (!player || !story.Player || story.Player == player || !player->Spins)
        return;
    const int points = player->Spins->GetPoints(story);
    const int surrogates = Engine->Surrogates.CountSpinActivities(player, story);
    double amount = 20.0 * (points + surrogates) / 100.0;
    if (player->Spins->GetAction(story) != HelpAction)
        amount = -amount;
    Engine->ChangeMutualRelations(amount, story.Player, player);
}

int TGameEngine::TSurrogates::CountSpinActivities(const TPlayer* player, const TNewsStory& story) const {
    int count = 0;
    for (int i = 0; i < GetActiveSurrogateCount(player); ++i) {
        const TSurrogate* surrogate = GetActiveSurrogate(player, i);
        if (!surrogate || !surrogate->ActivityLog)
            continue;
        for (const auto& activity : surrogate->ActivityLog->List)
            if (activity->IsSpin() && activity->StoryHeadline == story.Id)
                ++count;
    }
    return count;
}

void TGameEngine::TNews::AttemptSpin(TNewsStory& story, TPlayer* player, TIntKeyList& successes,
                                     TIntKeyList& failures) {
    const int points = WholeSpinPoints(*this, player, story);
    if (points < 1)
        return;
    bool succeeded = false;
    int remaining = points;
    while (remaining > 0) {
        ApplySpinToRelations(story, player);
        if (Chance(remaining)) {
            successes.Add(remaining, player);
            succeeded = true;
        }
        remaining -= 100;
    }
    if (!succeeded)
        failures.Add(remaining, player);
}

void TGameEngine::TNews::ApplySpinOutcome(TNewsStory& story, const TIntKeyList& group) const {
    if (group.Count() == 0)
        return;
    QString text;
    int action = SpinAction;
    bool opposing = false;
    for (int j = 0; j < group.Count(); ++j) {
        auto* member = static_cast<TPlayer*>(group.DataAt(j));
        action = ActionOf(member, story);
        opposing = member != story.Player && action != HelpAction;
        if (j > 0)
            text += QStringLiteral(", ");
        text += QStringLiteral(" ") + SpinnerName(member) + QStringLiteral(" ") +
                QString::number(WholeSpinPoints(*this, member, story)) + QStringLiteral("%");
    }
    switch (action) {
    case NeutralizeAction:
        story.Slant = 0;
        story.Extent /= 2;
        story.Neutralized = true;
        text += QStringLiteral(" neutralized!");
        break;
    case FlipAction:
        story.Slant = -(story.Slant / 2);
        text += QStringLiteral(" flipped!");
        break;
    default:
        story.Slant += action == SpinAction && opposing ? -1 : 1;
        text += QStringLiteral(" -> ") + QString::number(story.Slant) + QStringLiteral(".");
        break;
    }
    story.SpinReport += text;
}

void TGameEngine::TNews::SpinStories() {
    TDailyNews* today = Current();
    if (!today)
        return;
    for (int s = 0; s < today->GetStoryCount(); ++s) {
        TNewsStory& story = *today->GetStory(s);
        if (!story.Player || !story.OpenToSpin)
            continue;
        story.SpinReport.clear();
        TIntKeyList successes;
        TIntKeyList failures;
        for (int p = 0; p < Engine->Players.GetActivePlayerCount(); ++p) {
            TPlayer* player = Engine->Players.GetActivePlayer(p);
            if (player != story.Player)
                AttemptSpin(story, player, successes, failures);
        }
        TIntKeyList groups[4];
        for (int i = 0; i < successes.Count(); ++i) {
            auto* player = static_cast<TPlayer*>(successes.DataAt(i));
            const int action = ActionOf(player, story);
            if (action >= SpinAction && action <= HelpAction)
                groups[action].Add(successes.KeyAt(i), player);
        }
        // Flip outweighs neutralize, which outweighs spin; help comes on top of whichever took effect.
        if (groups[FlipAction].Count() > 0)
            ApplySpinOutcome(story, groups[FlipAction]);
        else if (groups[NeutralizeAction].Count() > 0)
            ApplySpinOutcome(story, groups[NeutralizeAction]);
        else if (groups[SpinAction].Count() > 0)
            ApplySpinOutcome(story, groups[SpinAction]);
        if (groups[HelpAction].Count() > 0)
            ApplySpinOutcome(story, groups[HelpAction]);

        bool attempted = successes.Count() > 0 || failures.Count() > 0;
        successes.RemoveAll();
        AttemptSpin(story, story.Player, successes, failures);
        if (successes.Count() > 0)
            ApplySpinOutcome(story, successes);
        attempted = attempted || successes.Count() > 0 || failures.Count() > 0;
        if (!attempted)
            story.SpinReport += QStringLiteral(" No attempted spinning.");

        story.Slant = ClampInt(-3, 3, story.Slant);
        if (story.Neutralized)
            story.OpenToSpin = false;
        ExhaustStory(story);
    }
    ClearSpins();
    today->AgeStories();
}

void TGameEngine::TNews::ExhaustStory(TNewsStory& story) {
    TGameEngine* engine = Engine;
    if (story.Kind != TNewsStory::Lasting) {
        story.OpenToSpin = false;
        return;
    }
    if (!Chance(ChanceScandalExhaustsItselfPerDay))
        return;
    story.OpenToSpin = false;
    if (!story.Player)
        return;
    QString label;
    if (ProductInfo.IsPresidential) {
        if (story.Player->Leader)
            label = story.Player->Leader->Name.LastName;
    } else if ((ProductInfo.IsCongressional || ProductInfo.IsPrimeMinister) && engine->RootUnit) {
        label = engine->RootUnit->GetCandidateLabel(story.Player, false);
    }
    if (engine->Calendar.DaysPerTurn == 1)
        engine->Notes.AddNote(
            nullptr,
            QStringLiteral("The ") + label +
                QStringLiteral(" story has exhausted itself - no more spinning on this story."),
            false, TNotes::Spin);
}

void TGameEngine::TNews::ClearSpins() {
    TGameEngine* engine = Engine;
    TDailyNews* today = Current();
    if (!today)
        return;
    for (int s = 0; s < today->GetStoryCount(); ++s) {
        const TNewsStory* story = today->GetStory(s);
        for (int p = 0; p < engine->PlayerCount(); ++p) {
            TPlayer* player = engine->Players.GetPlayerAt(p);
            if (!player)
                continue;
            if (player->Spins)
                player->Spins->Entries.clear();
            for (int k = 0; k < engine->Surrogates.GetActiveSurrogateCount(player); ++k) {
                TSurrogate* surrogate = engine->Surrogates.GetActiveSurrogate(player, k);
                if (!surrogate || !surrogate->ActivityLog)
                    continue;
                TActivities& log = *surrogate->ActivityLog;
                log.RemoveActivity(log.FindSurrogateActivityOnDate(engine->Calendar.CurrentDate, story->Id));
            }
        }
    }
}
