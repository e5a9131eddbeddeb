// The day's scandals: local scandals running in their units, leaked research breaking as national or local
// scandals, and what follows when a scandal reaches the national news.

#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Political_unit.h"
#include "Random_helpers.h"

namespace {

// A scandal's damage level as the research drew it; a level above High counts as Medium.
struct TSeverity {
    int Magnitude;
    double StickChance;
};

TSeverity SeverityOf(int damage) {
    switch (damage > 2 ? 1 : damage) {
    case 2:
        return {9, 80};
    case 1:
        return {6, 40};
    default:
        return {3, 0};
    }
}

QString LastNameOf(const TPlayer* player) {
    return player && player->Leader ? player->Leader->Name.LastName : QString();
}

// How a scandal's notes and headline name the player it hurts, in the unit where it broke.
QString SubjectName(const TPU* unit, const TPlayer* target, const TProduct& product) {
    return unit ? unit->GetCandidateLabel(target, false, product) : LastNameOf(target);
}

QString UnitName(const TPU* unit) {
    return unit ? unit->Description.Name : QString();
}

} // namespace

void TGameEngine::TScandals::RunDailyScandals(const TProduct& product) {
    UpdateLocalScandals(product);
    ExposeScandals(product);
}

// ---- Local scandals ----

namespace {

// The campaign that draws highest in the unit wins the day; the target takes every tie. A player whose
// candidate has no ballot line in the unit takes no part. A spin order on a line is used up here.
const TPlayer* LocalScandalContest(const TGameEngine& engine, const TBreakthroughEffect& scandal) {
    double best = -1.0;
    const TPlayer* winner = nullptr;
    for (const auto& player : engine.Players.List) {
        TCampaignRegional* line =
            player->Leader && scandal.unit ? scandal.unit->GetLeaderCampaign(player->Leader) : nullptr;
        if (!line)
            continue;
        double strength = line->GetOrgStrength();
        if (line->SpinScandal) {
            strength += ScaleAttributeToFive(player->Leader->SpinStrength);
            line->SpinScandal = false;
        }
        const double draw = RandomDouble(0, strength);
        if (draw > best || (draw == best && player.get() == scandal.target)) {
            best = draw;
            winner = player.get();
        }
    }
    // With nobody organising in the unit, the target has out-organised everyone.
    return winner ? winner : scandal.target;
}

} // namespace

void TGameEngine::TScandals::UpdateLocalScandals(const TProduct& product) {
    const TNotes& notes = Engine->Notes;
    for (std::size_t i = 0; i < Effects.size(); ++i) {
        TBreakthroughEffect& scandal = *Effects[i];
        TPlayer* target = scandal.target;
        if (!target || target->Eliminated) {
            Effects.erase(Effects.begin() + static_cast<std::ptrdiff_t>(i--));
            continue;
        }
        Engine->LeaderActivities.ShiftUnitIssueStanding(scandal.unit, -scandal.power, scandal.issue, nullptr,
                                                        target, 0);
        const QString where =
            QStringLiteral("Local scandal in ") + UnitName(scandal.unit) + QStringLiteral(" on ");
        if (scandal.power >= 9 && !scandal.nationalStory) {
            scandal.nationalStory = true;
            const QString name = SubjectName(scandal.unit, target, product);
            Engine->News.AddStory(target, scandal.issue, 3, -1, name + QStringLiteral(" Scandal!!!"), 2);
            Engine->ComputerPlayers.ReactToScandalIssue(scandal.issue);
            Engine->LeaderActivities.MakePolicySpeechAvailableToAll(scandal.issue);
            notes.AddNote(nullptr, where + name + QStringLiteral(" causes national news story!"), false,
                          TNotes::Alerts);
        }
        const QString lastName = LastNameOf(target);
        if (LocalScandalContest(*Engine, scandal) == target) {
            --scandal.power;
            ++scandal.targetWins;
            notes.AddNote(nullptr,
                          where + lastName + QStringLiteral(" decreased to Power %1.").arg(scandal.power),
                          false, TNotes::More);
        } else {
            ++scandal.power;
            scandal.targetWins = 0;
            notes.AddNote(nullptr,
                          where + lastName + QStringLiteral(" increased to Power %1.").arg(scandal.power),
                          false, TNotes::More);
        }
        if (scandal.targetWins == 3)
            scandal.power = 0;
        if (scandal.power <= 0) {
            notes.AddNote(nullptr, where + lastName + QStringLiteral(" exhausted itself."), false,
                          TNotes::More);
            Effects.erase(Effects.begin() + static_cast<std::ptrdiff_t>(i--));
        }
    }
}

// ---- Leaked research ----

namespace {

void ExposeNationally(TGameEngine& engine, TPlayer* owner, TPlayer* target, TIssue* issue, int damage,
                      const QString& name) {
    const TSeverity severity = SeverityOf(damage);
    engine.ChangeMutualRelations(-severity.Magnitude, owner, target);
    engine.Notes.AddNote(nullptr, QStringLiteral("Scandal on ") + name + QStringLiteral("!"), false,
                         TNotes::Scandals);
    const bool sticks = Chance(severity.StickChance);
    TLeader* leader = target->Leader;
    if (sticks && issue && leader && leader->IssueBonuses.GetBonus(issue->Id) > 1) {
        leader->IssueBonuses.AddBonus(issue->Id, -1);
        engine.Notes.AddNote(nullptr,
                             QStringLiteral("Scandal on ") + name + QStringLiteral(" sticks! (-1 to ") +
                                 issue->Name + QStringLiteral(".)"),
                             false, TNotes::Scandals);
    }
    engine.Notes.AddNote(nullptr, QString(), false, TNotes::More);
    engine.News.AddStory(target, issue, severity.Magnitude, -1, name + QStringLiteral(" Scandal!!!"), 2);
    engine.ComputerPlayers.ReactToScandalIssue(issue);
}

} // namespace

void TGameEngine::TScandals::ExposeScandals(const TProduct& product) {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* owner = Engine->Players.GetPlayerAt(i);
        TResearch* research = owner->Research.get();
        if (!research)
            continue;
        for (int j = 0; j < research->GetBreakthroughCount();) {
            const TBreakthrough& item = research->GetBreakthrough(j);
            if (item.kind != TBreakthrough::Scandal || item.usesLeft != 0) {
                ++j;
                continue;
            }
            TPlayer* target = item.target;
            // A scandal with nobody left to hurt goes unseen.
            if (!target || target->Eliminated) {
                research->DeleteBreakthrough(j);
                continue;
            }
            TIssue* issue = item.issue;
            TPU* unit = item.unit;
            const int damage = item.damage;
            const QString name = SubjectName(unit, target, product);
            if (!unit || unit == Engine->RootUnit.get()) {
                ExposeNationally(*Engine, owner, target, issue, damage, name);
                research->DeleteBreakthrough(j);
                Engine->LeaderActivities.MakePolicySpeechAvailableToAll(issue);
                continue;
            }
            Effects.push_back(
                std::make_unique<TBreakthroughEffect>(issue, target, unit, SeverityOf(damage).Magnitude));
            Engine->Notes.AddNote(nullptr,
                                  QStringLiteral("Local scandal on ") + name + QStringLiteral(" in ") +
                                      UnitName(unit) + QStringLiteral("!") +
                                      QStringLiteral(" Can help spin scandal by viewing that district."),
                                  false, TNotes::Scandals);
            research->DeleteBreakthrough(j);
        }
    }
}

// ---- What follows a scandal in the national news ----

void TGameEngine::TComputerPlayers::ReactToScandalIssue(TIssue* issue) {
    const TPU* root = Engine->RootUnit.get();
    if (!issue)
        return;
    for (const auto& player : Engine->Players.List) {
        if (!player->PlayerType.IsComputer())
            continue;
        Theme& theme = player->PlayerTheme;
        if (theme.IsIssueInTheme(issue->Id) || !Chance(60))
            continue;
        // A comparison that lacks one of its two issues in the universal unit is passed over.
        const TIssue* scandalThere = root ? root->Issues.FindIssue(issue->Id) : nullptr;
        if (!scandalThere)
            continue;
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            const TIssue* held = theme.GetSlotIssue(slot);
            const TIssue* heldThere = held ? root->Issues.FindIssue(held->Id) : nullptr;
            if (heldThere && scandalThere->Importance > heldThere->Importance) {
                theme.SetSlotIssue(issue, slot);
                break;
            }
        }
    }
}

void TGameEngine::TLeaderActivities::MakePolicySpeechAvailableToAll(const TIssue* issue) {
    if (!issue)
        return;
    for (const auto& player : Engine->Players.List)
        player->PolicySpeeches.SetAvailable(issue->Id, true);
}
