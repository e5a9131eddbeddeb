#pragma once
// A scheduled debate (of a party's primaries, or of the general election between leaders or between vice
// leaders) and, once held, the showing of every campaign that took part.

#include "Date_value.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TLeader;

// One campaign's showing in a held debate: the score and the terms it is made of, whom the campaign focused
// on, and what the other campaigns' focus did to it. Filled by the debate score; read by the results screen.
class TDebateParticipant {
public:
    QString LeaderId;
    double Score = 0;
    // Its own LeaderId for a boast, another campaign's leader for an attack.
    QString FocusLeaderId;
    // Carried through saved games only.
    QString ReservedText;
    double IssueFamiliarityTerm = 0;
    double IssueFamiliarityUpgradeTerm = 0;
    double DebatingTerm = 0;
    double DebatingUpgradeTerm = 0;
    double CharismaTerm = 0;
    double EnergyTerm = 0;
    double PartyTerm = 0;
    double RandomTerm = 0;
    // "<leader id>=<change of Score>", one per campaign that focused on this one, in debating order.
    QStringList FocusEffects;

    // 13 lines, then one per focus effect.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};

class TDebate {
public:
    TDateValue Date = 0;
    int PercentToQualify = 0;
    // Most candidates admitted by poll rank; -1 for no limit.
    int MaxCandidatesCount = -1;
    // Empty: open to every party.
    QStringList InvitedPartyIds;
    // 1 for a debate in French, else 0.
    int Language = 0;
    bool IsPrimaries = false;
    // The party whose primaries debate it is; empty for a general-election debate.
    QString PartyId;
    bool IsViceLeader = false;
    // Appended when the debate is held, in debating order.
    std::vector<std::unique_ptr<TDebateParticipant>> Participants;

    // Campaign words, matched whole in any case: "FRENCH" gives 1, anything else 0.
    static int IsFrenchLanguage(const QString& text);
    static bool IsViceLeaderType(const QString& text);

    // The first record of the leader (ids compared exactly), or null.
    TDebateParticipant* FindParticipant(const TLeader* leader) const;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};
