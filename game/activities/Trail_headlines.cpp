// The campaign-trail story a barnstorm or rally may make.
#include "Trail_headlines.h"

#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

void AddNeutralTrailHeadlines(QStringList& list, const QString& leaderName, const QString& placeName) {
    list << leaderName + QStringLiteral(" Campaigns In ") + placeName
         << leaderName + QStringLiteral(" Meets Voters In ") + placeName
         << leaderName + QStringLiteral("'s Campaign Swings Through ") + placeName
         << leaderName + QStringLiteral(" Rollin' On In ") + placeName
         << leaderName + QStringLiteral(" Mixes With Crowds In ") + placeName;
}

void AddAttackTrailHeadlines(QStringList& list, int kind, const QString& actorName, const QString& targetName,
                             const QString& placeName) {
    if (kind == 2 || kind == 1) {
        const QString verb =
            RandomBelow(2) == 1 ? QStringLiteral(" Campaigns Against ") : QStringLiteral(" Slams ");
        list << actorName + verb + targetName + QStringLiteral(" In ") + placeName;
        return;
    }
    list << actorName + QStringLiteral(" Blasts ") + targetName + QStringLiteral(" In ") + placeName
         << actorName + QStringLiteral(" Hits ") + targetName + QStringLiteral(" On Campaign Trail")
         << actorName + QStringLiteral(": ") + targetName + QStringLiteral(" An Extremist")
         << actorName + QStringLiteral("'s Message: ") + targetName + QStringLiteral(" Bad For Country")
         << actorName + QStringLiteral(" Mixes With Crowds In ") + placeName + QStringLiteral(", Slams ") +
                targetName;
}

QString TrailHeadlineName(const TPlayer* player, const TPU* place, const TProduct& product) {
    if (product.IsCongressional && place)
        return place->GetCandidateLabel(player, false, product);
    return player && player->Leader ? player->Leader->Name.LastName : QString();
}

void TGameEngine::TLeaderActivities::AddBarnstormHeadline(TPlayer* player, const TActivity& activity,
                                                          int kind, const TSurrogate* surrogate,
                                                          const TProduct& product) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return;
    const double spin = ScaleAttributeToFive(leader->SpinStrength);
    if (!Chance(surrogate ? spin : 5.0 * spin))
        return;
    const Theme& theme = player->PlayerTheme;
    TIssue* issue = theme.GetRandomSlotIssue();
    // A slot is empty only in a campaign of fewer than three issues; such a slot tells no story.
    if (!issue)
        return;
    TPlayer* target = theme.GetWhoForIssue(issue);
    const TPU* place = kind == 2
                           ? (surrogate ? surrogate->Location : nullptr)
                           : (Engine->RootUnit ? Engine->RootUnit->FindByName(activity.UnitName) : nullptr);
    if (!target || !target->Leader || !place || (kind == 1 && !player->RunningMate) ||
        (kind == 2 && !surrogate))
        return;
    const int power = spin >= 4.0 ? 2 : 1;
    const int direction = target == player ? 1 : -1;
    // Where a riding is its region on the map, the story names the region.
    const TPU* named =
        Engine->Elections.FundamentalUnitsIdenticalToSecondary && place->Kind.IsFundamental() && place->Parent
            ? place->Parent
            : place;
    const QString placeName = named->Description.Name;
    const QString leaderName = TrailHeadlineName(player, place, product);
    QString actorName = leaderName;
    if (kind == 1)
        actorName = player->RunningMate->Name.LastName;
    else if (kind == 2)
        actorName = surrogate->PersonName.FullName();

    QStringList candidates;
    if (direction < 0)
        AddAttackTrailHeadlines(candidates, kind, actorName, TrailHeadlineName(target, place, product),
                                placeName);
    else if (kind == 1 || kind == 2)
        candidates << actorName + QStringLiteral(" Campaigns For ") + leaderName + QStringLiteral(" In ") +
                          placeName;
    else
        AddNeutralTrailHeadlines(candidates, leaderName, placeName);
    const QString headline = candidates.at(RandomBelow(static_cast<int>(candidates.size())));
    Engine->News.AddStory(target, issue, power, direction, headline, 0);
}
