#pragma once
// The campaign's polls sorted out once for estimates over many units: each unit's polls of the general
// election and of each party's primaries, in the order the store's date sort gives them, and the units and
// leaders by id. The estimates it gives are the store's GetPollEstimate and GetPartyPollEstimate, figure for
// figure, without a walk of the documents per call. It reads the documents as they stood when it was made:
// make a new one after the polls, units or leaders change.

#include "Date_value.h"
#include "Key_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tinyxml2 {
class XMLElement;
}

class TCampaignTx;

class TPollIndex {
public:
    explicit TPollIndex(const TCampaignTx& store);

    double GetPollEstimate(const QString& leaderId, const QString& unitId, TDateValue date, bool general,
                           const QStringList& gameLeaderIds) const;
    double GetPartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                                const QString& leaderId) const;

private:
    friend class TIndexedPollLookups;

    const TCampaignTx& Store;
    bool HasPolls = false;
    // Every poll of the general election, and of each party's primaries by party id; then the same by unit
    // id.
    TIntKeyList GeneralPolls;
    QHash<QString, TIntKeyList> PrimaryPolls;
    QHash<QString, TIntKeyList> GeneralPollsByUnit;
    QHash<QString, QHash<QString, TIntKeyList>> PrimaryPollsByUnit;
    // The first unit of each id in the store's search order, and the secondary unit holding the first
    // fundamental unit of each id.
    QHash<QString, tinyxml2::XMLElement*> Units;
    QHash<QString, tinyxml2::XMLElement*> FundamentalHolders;
    // The first leader of each id in party order, and the party holding it.
    QHash<QString, tinyxml2::XMLElement*> Leaders;
    QHash<QString, tinyxml2::XMLElement*> LeaderParties;
};
