// The computer players' day: each computer player still seeking office runs its fixed steps, then the
// eleven kinds of campaign activity in an order drawn afresh for it. Every step spends from the same
// command points, so the drawn order decides what the later kinds can still afford. A failure in a step
// leaves this phase at once, for the turn to stop: no later player decides on a half-decided day.

#include "Game_engine.h"
#include "Leader.h"
#include "Player.h"
#include "Random_helpers.h"

namespace {

constexpr int ActivityKinds = 11;

// The names the step observer is told, by activity kind.
constexpr const char* KindNames[ActivityKinds] = {
    "ChooseFocusUnits", "DoLeaderActivities",      "DoViceLeaderActivities",
    "SendSurrogates",   "CreateSurrogate",         "DecideNewAd",
    "TargetUnits",      "BuildGroundOrganisation", "StartScandalResearch",
    "CourtEndorsers",   "StartBallotDrive"};

// The first index from start on whose key equals the key, or -1.
int IndexOfKey(const TIntKeyList& list, int key, int start) {
    for (int i = start < 0 ? 0 : start; i < list.Count(); ++i)
        if (list.KeyAt(i) == key)
            return i;
    return -1;
}

bool IsOfficial(const TPlayer* player) {
    return player->Leader && player->Leader->Status.IsOfficial();
}

} // namespace

void TGameEngine::TComputerPlayers::ComputerPlayersDecide() {
    const TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        if (!player || player->PlayerType.IsHuman() || !player->Leader ||
            player->Leader->Status.IsNotSeeking())
            continue;
        DecideForPlayer(player);
    }
}

void TGameEngine::TComputerPlayers::DecideForPlayer(TPlayer* player) {
    const auto step = [this, player](const char* name) {
        if (StepObserver)
            StepObserver->StepStarting(player, name);
    };
    TLeader* leader = player->Leader;
    step("ChooseTheme");
    ChooseTheme(player);
    step("ReleaseScandals");
    ReleaseScandals(player);
    if (IsOfficial(player)) {
        step("PlaceAds");
        PlaceAds(player);
        step("DeleteIdleAds");
        DeleteIdleAds(player);
    }
    step("LeaderIssueKnowledge");
    LeaderIssueKnowledge(leader);
    step("LeaderDebatePrep");
    LeaderDebatePrep(leader);
    if (Engine->ViceLeadersEnabled && player->RunningMate) {
        step("ViceLeaderIssueKnowledge");
        ViceLeaderIssueKnowledge(player->RunningMate.get());
        step("ViceLeaderDebatePrep");
        ViceLeaderDebatePrep(player->RunningMate.get());
    }
    if (IsOfficial(player)) {
        step("DecideNewAd");
        DecideNewAd(player);
    }
    step("DrawActivityOrder");
    TIntKeyList order;
    DrawActivityOrder(order);
    for (int i = 0; i < order.Count(); ++i)
        RunActivityKind(player, order.KeyAt(i));
}

void TGameEngine::TComputerPlayers::DrawActivityOrder(TIntKeyList& order) const {
    for (int i = 0; i < ActivityKinds; ++i) {
        int kind = RandomBelow(ActivityKinds);
        while (IndexOfKey(order, kind, 0) >= 0)
            kind = kind == ActivityKinds - 1 ? 0 : kind + 1;
        order.AddKey(kind);
    }
}

void TGameEngine::TComputerPlayers::RunActivityKind(TPlayer* player, int kind) {
    if (kind < 0 || kind >= ActivityKinds || (kind >= 4 && kind <= 7 && !IsOfficial(player)))
        return;
    if (StepObserver)
        StepObserver->StepStarting(player, KindNames[kind]);
    switch (kind) {
    case 0:
        ChooseFocusUnits(player);
        break;
    case 1:
        DoLeaderActivities(player);
        break;
    case 2:
        DoViceLeaderActivities(player);
        break;
    case 3:
        SendSurrogates(player);
        break;
    case 4:
        CreateSurrogate(player);
        break;
    case 5:
        DecideNewAd(player);
        break;
    case 6:
        TargetUnits(player);
        break;
    case 7:
        BuildGroundOrganisation(player);
        break;
    case 8:
        StartScandalResearch(player);
        break;
    case 9:
        CourtEndorsers(player);
        break;
    case 10:
        StartBallotDrive(player);
        break;
    default:
        break;
    }
}
