// The interviews of the day: the accepted offers are held and become news, then the day's new offers are
// made. An offer does not record for whom it was made, so the running mate's offers are held as the
// candidate's own interviews.

#include "Daily_news.h"
#include "Game_engine.h"
#include "Interviewer.h"
#include "Issues.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Player.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <cmath>

void TGameEngine::TInterviews::RunInterviewDay(const TProduct& product) {
    if (product.IsCongressional)
        return;
    TGameEngine* engine = Engine;
    for (int i = 0; i < engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = engine->Players.GetActivePlayer(i);
        if (!player->InterviewOffers)
            continue;
        // Resolving only adds stories and notes, so the list stays as it is while it is walked.
        for (const TPlayer::TInterviewOffer& offer : player->InterviewOffers->List) {
            if (!offer.Accepted)
                continue;
            if (player->Leader)
                player->Leader->Energy -= 5.0;
            ResolveInterview(player, offer, false);
        }
        player->InterviewOffers->Clear();
        MakeOffers(player, false);
        if (product.IsPresidential)
            MakeOffers(player, true);
    }
}

void TGameEngine::TInterviews::ResolveInterview(TPlayer* player, const TPlayer::TInterviewOffer& offer,
                                                bool forViceLeader) {
    TGameEngine* engine = Engine;
    if (!player || !offer.Interviewer)
        return;
    const double strength = GetIntervieweeStrength(player, forViceLeader);
    const double challenge = GetInterviewerChallenge(player, offer);
    const int a = RandomBelow(SaturatedInt(strength));
    const int b = RandomBelow(SaturatedInt(challenge));
    const int outcome = SaturatedInt((a - b) / 35.0);
    if (outcome == 0)
        return;

    TIssue* issue = nullptr;
    if (engine->RootUnit) {
        const int days = engine->News.GetDayCount();
        issue =
            engine->RootUnit->Issues.GetRandomWeighted(days > 0 ? engine->News.GetDay(days - 1) : nullptr);
    }
    QString subject;
    if (forViceLeader && player->RunningMate)
        subject = player->RunningMate->Name.LastName;
    else if (player->Leader)
        subject = player->Leader->Name.LastName;
    const QString& who = offer.Interviewer->Name;
    QStringList headlines;
    if (outcome > 0)
        headlines = {subject + QStringLiteral(" Makes Good Impression On ") + who,
                     subject + QStringLiteral(" Shines In ") + who + QStringLiteral(" Appearance"),
                     subject + QStringLiteral(" Tackles Questions On ") + who};
    else
        headlines = {subject + QStringLiteral(" Looks Uncomfortable On ") + who,
                     subject + QStringLiteral(" Unable To Answer Question On ") + who,
                     subject + QStringLiteral(" Stumbles On ") + who,
                     subject + QStringLiteral(" Lackluster On ") + who,
                     subject + QStringLiteral(" Makes Mistake On ") + who};
    const QString headline = headlines.at(RandomBelow(static_cast<int>(headlines.size())));
    engine->News.AddStory(player, issue, offer.Interviewer->Visibility + 1, outcome, headline,
                          TNewsStory::Ordinary);

    const QString owner = forViceLeader ? subject + QStringLiteral("'s ") : QStringLiteral("Your ");
    const QString word = outcome > 0 ? QStringLiteral("positive") : QStringLiteral("negative");
    engine->Notes.AddNote(player,
                          owner + word + QStringLiteral(" interview with ") + who +
                              QStringLiteral(" has generated a news story."),
                          true, TNotes::Alerts);
}
