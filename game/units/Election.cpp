#include "Election.h"

#include "Game_engine.h"
#include "Party.h"
#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cmath>

int TElection::ParseType(const QString& word) {
    const QString upper = word.toUpper();
    if (upper == QLatin1String("GENERAL"))
        return ElectionType::General;
    if (upper == QLatin1String("PRIMARY"))
        return ElectionType::Primary;
    if (upper == QLatin1String("CAUCUS"))
        return ElectionType::Caucus;
    return -1;
}

QString TElection::TypeText(int type) {
    switch (type) {
    case ElectionType::General:
        return QStringLiteral("General");
    case ElectionType::Primary:
        return QStringLiteral("Primary");
    case ElectionType::Caucus:
        return QStringLiteral("Caucus");
    default:
        return QString();
    }
}

void TElection::Finish() {
    if (!Unit)
        return;
    if (Unit->Kind.IsFundamental()) {
        if (Decided)
            return;
        Unit->PeopleP.ApplyMomentum(1.0);
        Unit->PeopleP.ApplyMomentum(1.0);
        GetOutTheVote();
        TBallot ballot;
        CollectBallotCandidates(ballot);
        Unit->People.UpdateFundamental(&ballot, Party);
    } else {
        // The whole subtree is decided before anything is summed. A child holding no election for the party
        // has nothing to decide.
        for (int c = 0; c < Unit->GetChildCount(); ++c)
            if (TElection* same = Unit->GetChild(c)->FindElection(Party))
                same->Finish();
        Unit->People.UpdateSummaries();
    }
    Unit->TallyVotes(true);
    Seats.Allocate(true, -1);
    Decided = true;
}

double TElection::GroundPushMultiplier(double weight) {
    // Kept as a real: a weight past the integer range must not wrap into a negative multiplier.
    const double whole = std::trunc(weight);
    return whole >= 1 ? whole + 1 : 1.0;
}

void TElection::GetOutTheVote() {
    if (!Unit)
        return;
    const auto multiplier = [&](const TLeader* candidate) {
        return GroundPushMultiplier(Unit->Issues.GetMomentum(candidate));
    };
    if (IsGeneral()) {
        const double perPoint = Unit->Engine ? Unit->Engine->RegionalOps.GotvPercentagePerPoint : 0.0;
        for (int i = 0; i < Campaigns.GetCampaignCount(); ++i) {
            const TCampaignRegional* line = Campaigns.GetCampaign(i);
            if (!line->OnBallot || !line->Party)
                continue;
            const double groundOps = line->GetGroundOps();
            for (int c = 0; c < line->Party->GetCandidateCount(); ++c) {
                const TLeader* candidate = line->Party->GetCandidate(c);
                if (IsInRace(candidate))
                    Unit->PeopleP.ChangeFavorability(candidate,
                                                     multiplier(candidate) * groundOps * perPoint * 10.0);
            }
        }
        return;
    }
    if (!Party)
        return;
    // A caucus brings its voters out three times over.
    const int pushes = Type == ElectionType::Caucus ? 3 : 1;
    for (int c = 0; c < Party->GetCandidateCount(); ++c) {
        const TLeader* candidate = Party->GetCandidate(c);
        if (!IsInRace(candidate) || !Campaigns.IsLeaderOnBallot(candidate))
            continue;
        const TCampaignRegional* line = Campaigns.FindById(candidate->Id);
        const double amount = multiplier(candidate) * (line ? line->GetGroundOps() : 0.0) / 10.0;
        for (int n = 0; n < pushes; ++n)
            Unit->PeopleP.ChangeFavorability(candidate, amount);
    }
}

void TElection::CollectBallotCandidates(std::vector<TLeader*>& list) const {
    const auto addInRace = [&](const TParty* party, bool onBallotOnly) {
        if (!party)
            return;
        for (int i = 0; i < party->GetCandidateCount(); ++i) {
            TLeader* candidate = party->GetCandidate(i);
            if (IsInRace(candidate) && (!onBallotOnly || Campaigns.IsLeaderOnBallot(candidate)))
                list.push_back(candidate);
        }
    };
    if (!IsGeneral()) {
        addInRace(Party, true);
        return;
    }
    for (int i = 0; i < Campaigns.GetCampaignCount(); ++i) {
        const TCampaignRegional* line = Campaigns.GetCampaign(i);
        if (line->OnBallot)
            addInRace(line->Party, false);
    }
}

void TElection::Save(TSaveWriter& writer) const {
    WriteLine(writer, Type);
    Seats.Save(writer);
    Campaigns.Save(writer);
    WriteDayLine(writer, Date);
    WriteLine(writer, Party ? Party->Id : QStringLiteral("-1"));
    WriteLine(writer, Decided);
    WriteLine(writer, IncumbentPartyId);
    WriteLine(writer, Closed);
    WriteLine(writer, ProfileBonus);
    WriteLine(writer, OffYear);
    WriteLine(writer, Turnout);
    WriteLine(writer, DirectPopVote);
    WriteLine(writer, TwoRound);
    WriteLine(writer, RankedChoice);
}

void TElection::Load(TSaveReader& reader, const TParties& parties) {
    Type = ReadIntInRange(reader, ElectionType::General, ElectionType::Caucus);
    Seats.Load(reader, Unit, parties, this);
    Campaigns.Load(reader, parties, this);
    Date = ReadDayLine(reader);
    const QString partyId = reader.ReadText();
    Party = nullptr;
    if (partyId != QLatin1String("-1")) {
        Party = parties.FindPartyById(partyId);
        if (!Party)
            FailUnknownId(reader, QStringLiteral("party"), partyId);
    }
    if ((Party == nullptr) != IsGeneral())
        reader.Fail(Party ? QStringLiteral("a general election with a party")
                          : QStringLiteral("a primary or caucus without a party"));
    Decided = reader.ReadBool();
    IncumbentPartyId = reader.ReadText();
    Closed = reader.ReadInt();
    ProfileBonus = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    OffYear = reader.ReadBool();
    Turnout = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    DirectPopVote = reader.ReadBool();
    TwoRound = reader.ReadBool();
    RankedChoice = reader.ReadBool();
}
