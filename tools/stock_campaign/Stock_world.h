#pragma once
// The made-up country of Rivira as plain data: its provinces and territories, ridings, parties, people,
// issues and support figures. The documents and pictures are written from this one description.

#include "Stock_names.h"
#include "Stock_random.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr int IssueCount = 17;
inline constexpr int PartyCount = 6;
// Support figures of a riding add up to this; the rest of the electorate stays home (universal_alienated).
inline constexpr int SupportTotal = 90;

struct TIssueDef {
    const char* id;
    const char* name;
    const char* letters; // on the issue's picture
    const char* positions[7];
    int fundraising[7];
    bool scandals;
};
extern const TIssueDef Issues[IssueCount];
// The attribute issues: a candidate's standing on each is one of the four qualities the game rates, and an
// attribute issue of any other id would have no quality to stand for.
struct TAttributeIssueDef {
    const char* id;
    const char* name;
    const char* letters;
};
extern const TAttributeIssueDef AttributeIssues[4];
extern const char* const PositionNames[7];

struct TParty {
    // The game puts " party" after the name ("the Heritage party"); the noun names the members, plural
    // ("the Heritagers support ...").
    QString id, name, noun, abbreviation;
    QColor light, medium, dark;
    int symbol = 0;
    int region = -1; // province index of a regional party, -1 for a national party
    int platform[IssueCount] = {};
    long long funds = 0;
    int seatsPosition = 0;
    bool incumbent = false;
    int seatGoal = -1; // the seats its leading candidate aims for
};

struct TPerson {
    TPersonName name;
    QString id;
    QString picture; // file name stem: "<stem>_large.png", "<stem>_small.png"
    QString home;    // riding id
};

struct TSurrogate {
    TPerson person;
    int barnstorming = 1, spin = 1, fundraising = 1, cost = 1, days = -1;
};

struct TLeader {
    TPerson person;
    int party = 0;
    bool defaultOn = false;
    QString description;
    int ratings[9] = {};   // leadership, integrity, experience, familiarity, charisma, stamina, debating,
                           // corruption, ideologue
    int strengths[8] = {}; // strategic, command, ads, spin, fundraising, research, polling, ground
    int platform[IssueCount] = {};
    QStringList viceLeaders;
    std::vector<TSurrogate> surrogates;
};

struct TViceLeader {
    TPerson person;
    int party = 0;
    int ratings[7] = {}; // leadership, integrity, experience, familiarity, charisma, stamina, debating
};

struct TRiding {
    QString id, name, abbreviation;
    int province = 0;
    long long population = 0, voters = 0;
    bool urban = false;
    int support[PartyCount] = {}; // 0 where the party stands no candidate
    bool onBallot[PartyCount] = {};
    QString candidates[PartyCount];
    int incumbent = 0;      // party index
    QList<int> issueShifts; // issue indexes whose centre differs from the province's
};

struct TProvince {
    QString id, name, abbreviation, capital, nickname, motto, blurb;
    int yearOfEntry = 0;
    bool territory = false;
    QPointF seed;
    QStringList cities;
    int closeTime = 2100;
    int turnout = 66;
    int centres[IssueCount] = {}; // 0: as the nation
    QString profileHigh;          // an issue that matters most here
    int firstRiding = 0, ridingCount = 0;
};

struct TWorld {
    std::vector<TProvince> provinces;
    std::vector<TRiding> ridings;
    std::vector<TParty> parties;
    std::vector<TLeader> leaders;
    std::vector<TViceLeader> viceLeaders;
    int nationalCentres[IssueCount] = {};
    long long Population() const;
    long long Voters() const;
    // The party's share of the nation's support, by eligible voters, rounded to whole points.
    int NationalShare(int party) const;
    int ProvinceShare(int province, int party) const;
    int RidingIndex(const QString& id) const;
};

TWorld MakeWorld(TStockRandom& random);
