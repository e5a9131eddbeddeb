#pragma once
// What game creation's election readers look up for every election event, gathered once per game: the
// game's parties by id, each party's leaders with the status the new-game set-up gave them, the nation-wide
// options of the general election and the few scenario values the readers need. Built from the store
// without writing to it, so one loaded campaign can create any number of identical games.

#include "Date_value.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}
class TCampaignTx;
class TParties;
class TParty;

struct TElectionSetupIndex {
    // One leader of a party in parties.xml, with the set-up's choices: "none" when the leader has no
    // "status", the empty text for a status without the attribute.
    struct TLeaderEntry {
        QString Id;
        QString StatusOn;
        QString CampaignType;
    };
    // A party's element in parties.xml, reduced to what the primaries read.
    struct TPartyLeaders {
        // The "leader" children of the party's first "leaders", in document order; empty without "leaders".
        // Leaders sharing an id all carry the status of the first of them, as parties.xml is looked up by id.
        std::vector<TLeaderEntry> Leaders;
    };

    // The game's parties in party order (the order of a general election's ballot lines).
    std::vector<TParty*> Parties;
    // The first party of each id, compared exactly.
    QHash<QString, TParty*> PartyById;
    // By party id, the first party element of that id; a party id parties.xml lacks has no entry.
    QHash<QString, TPartyLeaders> LeadersByPartyId;

    // The universal unit's general-election options, the same for every unit's general election.
    bool DirectPopVote = false;
    bool TwoRound = false;
    TDateValue TwoRoundDate = 0;
    bool RankedChoice = false;

    // Every general election is held on the game's last day.
    TDateValue EndDate = 0;
    // A game without primaries skips every primary and caucus event.
    bool PrimariesOff = false;
    // In the congressional edition an off-year seat is contested by its incumbent party alone.
    bool Congressional = false;

    // Reads parties.xml and the universal unit of political_units.xml; without a store, as from empty files.
    // A two-round date that does not convert ends creation (ECreationError).
    static TElectionSetupIndex Build(const TCampaignTx* store, const TParties& parties, TDateValue endDate,
                                     bool primariesOff, bool congressional);
};
