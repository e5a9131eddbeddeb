// The electorate's walks over the unit tree: campaign effects carried down to the voter groups, and the
// electorates' saved blocks.

#include "Game_engine.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <QIODevice>

void TPU::TPeopleP::ChangeFavorability(const TLeader* leader, double amount) {
    if (Owner->Kind.IsFundamental()) {
        Owner->People.ChangeFavorability(leader, amount);
        return;
    }
    for (int c = 0; c < Owner->GetChildCount(); ++c)
        Owner->GetChild(c)->PeopleP.ChangeFavorability(leader, amount);
}

void TPU::TPeopleP::AddVoterLeaderValue(const TLeader* leader, double amount, const TLeader* supported,
                                        bool doubled) {
    if (Owner->Kind.IsFundamental()) {
        Owner->People.AddVoterLeaderValue(leader, amount, supported, doubled);
        return;
    }
    for (int c = 0; c < Owner->GetChildCount(); ++c)
        Owner->GetChild(c)->PeopleP.AddVoterLeaderValue(leader, amount, supported, doubled);
}

void TPU::TPeopleP::ApplyMomentum(double factor) {
    if (Owner->Kind.IsAbstract()) {
        for (int c = 0; c < Owner->GetChildCount(); ++c)
            Owner->GetChild(c)->PeopleP.ApplyMomentum(factor);
        return;
    }
    if (!Owner->Engine)
        return;
    TDoubleKeyList positive;
    TDoubleKeyList negative;
    for (const auto& player : Owner->Engine->Players.List) {
        if (player->Eliminated || !player->Leader)
            continue;
        const double momentum = Owner->Issues.GetMomentum(player->Leader);
        if (momentum > 0)
            positive.Add(momentum * factor, player->Leader);
        else if (momentum < 0)
            negative.Add(momentum * factor, player->Leader);
    }
    if (Owner->Kind.IsFundamental()) {
        // ApplyMomentumList on both lists, in one visit of the unit's groups.
        const double coefficient = Owner->Engine->ScenarioFactors.IntraPartyCoefficient;
        std::vector<std::pair<const TLeader*, double>> changes;
        for (const TDoubleKeyList* list : {&negative, &positive})
            for (int i = 0; i < list->Count(); ++i) {
                const auto* leader = static_cast<const TLeader*>(list->DataAt(i));
                if (IsInRace(leader))
                    changes.emplace_back(leader, list->KeyAt(i) * coefficient);
            }
        const bool nudge = positive.Count() > 0 && positive.KeyAt(0) > 0;
        Owner->People.ApplyMomentum(changes, nudge ? &positive : nullptr);
        return;
    }
    if (negative.Count() > 0)
        ApplyMomentumList(negative);
    if (positive.Count() > 0)
        ApplyMomentumList(positive);
}

void TPU::TPeopleP::ApplyMomentumList(const TDoubleKeyList& list) {
    const double coefficient = Owner->Engine ? Owner->Engine->ScenarioFactors.IntraPartyCoefficient : 1.0;
    for (int i = 0; i < list.Count(); ++i) {
        const auto* leader = static_cast<const TLeader*>(list.DataAt(i));
        if (!IsInRace(leader))
            continue;
        ChangeFavorability(leader, list.KeyAt(i) * coefficient);
    }
    if (list.Count() > 0 && list.KeyAt(0) > 0)
        Owner->People.NudgeUndecided(list);
}

bool TPU::SaveElectorates(TSaveWriter& writer, QIODevice* file) const {
    bool written = true;
    for (const auto& child : children)
        written = child->SaveElectorates(writer, file) && written;
    People.Save(writer);
    if (file) {
        const QByteArray bytes = writer.TakeBytes();
        written = file->write(bytes) == bytes.size() && written;
    }
    return written;
}

void TPU::LoadElectorates(TSaveReader& reader) {
    for (const auto& child : children)
        child->LoadElectorates(reader);
    // The blocks name parties and candidates, which only a game can resolve.
    if (!Engine)
        reader.Fail(QStringLiteral("the unit \"%1\" belongs to no game").arg(Name));
    People.Load(reader, this, *Engine);
}
