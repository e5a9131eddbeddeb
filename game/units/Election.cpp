#include "Election.h"

#include "Party.h"
#include "Political_unit.h"
#include "Save_steps.h"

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
    ProfileBonus = reader.ReadInt();
    OffYear = reader.ReadBool();
    Turnout = reader.ReadReal();
    DirectPopVote = reader.ReadBool();
    TwoRound = reader.ReadBool();
    RankedChoice = reader.ReadBool();
}
