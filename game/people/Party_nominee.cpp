#include "Party.h"

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Endorser.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Perc.h"
#include "Player.h"
#include "Rating_scales.h"
#include "Value_ranges.h"

#include <array>
#include <cmath>

namespace {

constexpr int PrimariesAndConvention = 2;

struct TStrengthRow {
    const char* word;
    // The general-election rating, its ten-point element and its older name.
    const char* tenPoint;
    const char* legacy;
    double TLeader::*strength;
};

// The order in which the campaign's values are read and the changes listed: Strategic comes first although
// the record keeps Command first.
const std::array<TStrengthRow, 8> StrengthRows{{
    {"Strategic ", "strategic_general_10", "strategic_strength_general", &TLeader::StrategicStrength},
    {"Command ", "command_general_10", "command_strength_general", &TLeader::CommandStrength},
    {"Ads ", "ads_general_10", "ads_strength_general", &TLeader::AdsStrength},
    {"Spin ", "spin_general_10", "spin_strength_general", &TLeader::SpinStrength},
    {"Fundraising ", "fundraising_general_10", "fundraising_strength_general", &TLeader::FundraisingStrength},
    {"Research ", "research_general_10", "research_strength_general", &TLeader::ResearchStrength},
    {"Polling ", "polling_general_10", "polling_strength_general", &TLeader::PollingStrength},
    {"Ground ", "ground_general_10", "ground_strength_general", &TLeader::GroundStrength},
}};

// A general-election rating as the store's getters read it, found without writing into the campaign (its
// getters add the elements they miss): 5 when it is not there or is no rating the game can use.
double GeneralRating(const tinyxml2::XMLElement* attributes, const TStrengthRow& row) {
    constexpr double Middle = 5;
    const TRatingSource source = FindLeaderRating(attributes, row.tenPoint, row.legacy);
    if (!source.Element)
        return Middle;
    const char* text =
        source.Attribute ? source.Element->Attribute(source.Attribute) : source.Element->GetText();
    double level = 0;
    try {
        level = TextToDouble(QString::fromUtf8(text ? text : ""));
    } catch (const EConvertError&) {
        return Middle;
    }
    const double tenPoint = source.FivePoint ? FivePointToTenPoint(level) : level;
    return std::isfinite(tenPoint) && ValueRanges::Rating.Holds(tenPoint) ? tenPoint : Middle;
}

} // namespace

QString TParty::RaiseToGeneralStrengths(
    TLeader& leader,
    const std::function<std::optional<double>(double current, double general)>& raise) const {
    const TCampaignTx* campaign = Engine ? Engine->CampaignStore.get() : nullptr;
    if (!campaign)
        return {};
    const tinyxml2::XMLElement* element = campaign->FindLeaderInAnyParty(leader.Id);
    const tinyxml2::XMLElement* attributes = element ? element->FirstChildElement("attributes") : nullptr;
    // The game's candidates are made from this same campaign; one it no longer knows keeps his strengths.
    if (!attributes)
        return {};
    std::array<double, StrengthRows.size()> general{};
    for (std::size_t i = 0; i < StrengthRows.size(); ++i)
        general[i] = GeneralRating(attributes, StrengthRows[i]);

    QString changes;
    for (std::size_t i = 0; i < StrengthRows.size(); ++i) {
        double& strength = leader.*StrengthRows[i].strength;
        const std::optional<double> raised = raise(strength, general[i]);
        if (!raised)
            continue;
        if (!changes.isEmpty())
            changes += QStringLiteral(", ");
        changes += QLatin1String(StrengthRows[i].word) + RealToDisplayText(strength);
        strength = *raised;
        changes += QStringLiteral(" -> ") + RealToDisplayText(strength);
    }
    return changes;
}

void TParty::UpgradeNominee(TLeader* nominee) const {
    if (!nominee)
        return;
    const QString changes =
        RaiseToGeneralStrengths(*nominee, [](double current, double general) -> std::optional<double> {
            if (general > current)
                return general;
            return std::nullopt;
        });
    if (changes.isEmpty() || !Engine)
        return;
    Engine->Notes.AddNote(nominee->Player,
                          QStringLiteral("Because you have officially been nominated by your party, ") +
                              QStringLiteral("your campaign attributes have been upgraded. ") + changes +
                              QLatin1Char('.'),
                          true, TNotes::Breakthroughs);
}

void TParty::MakeNominee(TLeader* nominee, bool withoutConvention) {
    if (!nominee)
        return;
    TPlayer* player = nominee->Player;
    nominee->Nominee = true;
    if (player)
        player->Eliminated = false;
    // The endorser record that bears the nominee's own id backs his campaign.
    if (Engine && player)
        if (TEndorser* own = Engine->Endorsers.FindById(nominee->Id))
            own->SetStatus(TEndorser::Endorsed, player);
    nominee->NominationSecured = true;

    // The rivals leave the race under the computer; their own records are left as they were.
    TPlayer* lastHumanRival = nullptr;
    for (int i = 0; i < GetCandidateCount(); ++i) {
        const TLeader* rival = GetCandidate(i);
        if (rival == nominee || !rival->Player)
            continue;
        TPlayer* rivalPlayer = rival->Player;
        if (Engine)
            Engine->Offers.WithdrawFromRace(rivalPlayer);
        else
            rivalPlayer->Eliminated = true;
        if (rivalPlayer->PlayerType.IsHuman())
            lastHumanRival = rivalPlayer;
        rivalPlayer->PlayerType.Value = 1;
    }
    if (!player || !Engine)
        return;

    // A human whose candidate left may go on with the nominee; the switch waits for the turn's hand-over, so
    // the rest of this nomination treats the nominee's player as the computer's.
    if (player->PlayerType.IsComputer() && lastHumanRival) {
        const QString question = QStringLiteral("Your candidate has been removed from the game.") +
                                 QStringLiteral(" Would you like to continue playing as ") +
                                 nominee->Name.FullName() + QLatin1Char('?') +
                                 QStringLiteral(" (If you win, there is a highscore penalty of 25.)");
        if (AskYesNo(question, nullptr, QStringLiteral("Message"))) {
            player->SwitchToHuman = true;
            player->LeaderSwitches = lastHumanRival->LeaderSwitches + 1;
        } else {
            ShowMessageBox(QStringLiteral("Thanks for playing!"), nullptr, QStringLiteral("Message"));
        }
    }

    TGameEngine::TNomination& nomination = Engine->Nomination;
    if (player->PlayerType.IsHuman()) {
        nomination.OfferBlockGrant(player);
        // Read before the lift below may raise it.
        nomination.AwardNominationPips(nominee);
        player->PolicySpeeches.SetAllAvailable();
        nomination.ApplyLeaderPercentageBonuses(player);
        if (Engine->ViceLeadersEnabled && !player->RunningMate &&
            (!withoutConvention || nominee->Status.IsOfficial()))
            player->CanPickRunningMate = true;
    }
    if (!withoutConvention) {
        nomination.AddRivalsAsViceLeaders(nominee, this);
        nomination.WithdrawRivals(nominee, this);
        nomination.AnnounceConventionWinner(nominee);
    }
    if (nominee->PlayerType == 1) {
        nomination.ApplyComputerNomineeChoices(nominee, this);
        nomination.ApplyLeaderPercentageBonuses(player);
    }
    nomination.CarryBallotLinesToGeneral(nominee);
    (nominee->Party ? nominee->Party : this)->UpgradeNominee(nominee);
}

void TParty::BeginCampaignMerge(TLeader* candidate) const {
    if (!candidate)
        return;
    const QString changes =
        RaiseToGeneralStrengths(*candidate, [](double current, double general) -> std::optional<double> {
            if (general > current + 1)
                return std::trunc((general + current) / 2);
            return std::nullopt;
        });
    if (changes.isEmpty() || !Engine)
        return;
    Engine->Notes.AddNote(
        candidate->Player,
        QStringLiteral("Because you have secured your party's nomination, ") +
            QStringLiteral("your campaign has begun to be officially supported by the party, ") +
            QStringLiteral("and your campaign attributes have been upgraded. ") + changes + QLatin1Char('.') +
            QStringLiteral(" The merge will be completed once the convention is finished."),
        true, TNotes::Alerts);
}

TLeader* TParty::GetNominee() const {
    for (const auto& candidate : candidates)
        if (candidate->Nominee)
            return candidate.get();
    return nullptr;
}

int TParty::GetNomineeSelection() const {
    const TCampaignTx* campaign = Engine ? Engine->CampaignStore.get() : nullptr;
    return campaign ? campaign->GetPartyNomineeSelectionById(Id) : PrimariesAndConvention;
}

int TParty::PollRatingFromShare(double percent) {
    return SaturatedInt(RoundToDigits(percent / 10, 0));
}

int TParty::GetPollRating(const TPerc* nationalResult) const {
    if (!nationalResult)
        return 0;
    return PollRatingFromShare(nationalResult->GetPartyPercent(this, VoteCategory::TotalWithUndecided, -1));
}
