#pragma once
// A small game for the endorser tests, named as the test campaign names things: the universal unit RIV with
// the regions NORD and SUD, each holding two units where votes are cast; the national issues TAX, FJORDS and
// "integrity" copied into every unit with a zero standing for every candidate; parties SOC (candidates SOC_A
// and SOC_B), CON (CON_A) and GRN (GRN_A), each candidate a nominee run by a player of its own, with a
// general-election ballot line for its party in every unit but SUD_LUND.

#include "Dealings_fixture.h"
#include "Election.h"
#include "Endorsers.h"
#include "Vice_leader.h"

#include <memory>
#include <QString>
#include <vector>

class TEndorserWorld : public TDealingsFixture {
public:
    TEndorserWorld(std::initializer_list<const char*> soc = {"SOC_A", "SOC_B"},
                   std::initializer_list<const char*> con = {"CON_A"},
                   std::initializer_list<const char*> grn = {"GRN_A"}) {
        AddParty("SOC", soc);
        AddParty("CON", con);
        AddParty("GRN", grn);
        MakePlayerRelations(engine);
        for (TLeader* leader : leaders) {
            leader->Nominee = true;
            leader->Name.Title = QStringLiteral("Dr.");
        }
        for (const char* id : {"TAX", "FJORDS", "integrity"}) {
            auto issue = std::make_unique<TIssue>();
            issue->Id = QString::fromLatin1(id);
            issue->Name = issue->Id + QStringLiteral(" issue");
            issue->Importance = 1;
            engine.Issues.AddIssue(std::move(issue));
        }
        engine.RootUnit = MakeUnit(nullptr, "RIV", 1);
        TPU* nord = engine.RootUnit->AddChild(MakeUnit(engine.RootUnit.get(), "NORD", 1));
        TPU* sud = engine.RootUnit->AddChild(MakeUnit(engine.RootUnit.get(), "SUD", 1));
        nord->AddChild(MakeUnit(nord, "NORD_HAVN", 0));
        nord->AddChild(MakeUnit(nord, "NORD_FJELL", 0));
        sud->AddChild(MakeUnit(sud, "SUD_ELV", 0));
        sud->AddChild(MakeUnit(sud, "SUD_LUND", 0));
        engine.ScenarioFactors.MoneyCoefficient = 100;
        engine.Surrogates.Name = QStringLiteral("Surrogate");
    }

    TPU* Unit(const char* name) const { return engine.RootUnit->FindByName(QString::fromLatin1(name)); }
    TIssue* UnitIssue(const char* unit, const char* issue) const {
        return Unit(unit)->Issues.FindIssue(QString::fromLatin1(issue));
    }
    TCampaignRegional* Line(const char* unit, int leader) const {
        return Unit(unit)->GetLeaderCampaign(leaders[static_cast<std::size_t>(leader)]);
    }

    // Every player's standing with the game's endorsers.
    void MakeStandings() {
        for (const auto& player : engine.Players.List)
            player->EndorserOffers = std::make_unique<TEndorserOffers>(engine.Endorsers.List);
    }
    int Score(int player, const TEndorser* endorser) const {
        const TIntKeyList& scores = Player(player)->EndorserOffers->Scores;
        return scores.KeyAt(scores.IndexOfData(endorser));
    }
    void SetScore(int player, const TEndorser* endorser, int score) const {
        TIntKeyList& scores = Player(player)->EndorserOffers->Scores;
        scores.SetKey(scores.IndexOfData(endorser), score);
    }

    // An endorser with no units, no issue and no deadline.
    TEndorser* AddEndorser(const char* id, const char* name = "Farmers Guild") {
        TIntKeyList none;
        auto endorser = std::make_unique<TEndorser>(
            QString::fromLatin1(id), nullptr, 4, 0, QString::fromLatin1(name), false, 0, 2,
            QStringLiteral("About."), false, nullptr, none, none, none, &engine);
        return engine.Endorsers.Add(std::move(endorser));
    }

    ViceLeader* GiveRunningMate(int player, const char* id) {
        auto mate = std::make_unique<ViceLeader>();
        mate->Id = QString::fromLatin1(id);
        mate->Player = Player(player);
        Player(player)->RunningMate = std::move(mate);
        return Player(player)->RunningMate.get();
    }

private:
    std::unique_ptr<TPU> MakeUnit(TPU* parent, const char* name, int kind) {
        auto unit = std::make_unique<TPU>(&engine, parent);
        unit->Name = QString::fromLatin1(name);
        unit->Description.Name = unit->Name + QStringLiteral(" shown");
        unit->Kind.Value = kind;
        for (int i = 0; i < engine.Issues.GetIssueCount(); ++i) {
            auto issue = std::make_unique<TIssue>();
            issue->Id = engine.Issues.GetIssue(i)->Id;
            issue->Name = engine.Issues.GetIssue(i)->Name;
            issue->Importance = 1;
            for (TLeader* leader : leaders) {
                issue->Momentum.Add(0.0, leader);
                issue->WeightedMomentum.Add(0.0, leader);
            }
            unit->Issues.AddIssue(std::move(issue));
        }
        for (TLeader* leader : leaders)
            unit->Issues.SetMomentum(0.0, leader);
        if (kind == 0 && unit->Name != QStringLiteral("SUD_LUND")) {
            auto election = std::make_unique<TElection>(unit.get(), ElectionType::General);
            for (int p = 0; p < engine.Parties.GetPartyCount(); ++p) {
                TParty* party = engine.Parties.GetParty(p);
                election->Campaigns.AddCampaign(party, party->Id, true, TBallotEntryTexts{});
            }
            unit->AddElection(std::move(election));
        }
        return unit;
    }
};
