#pragma once
// What the starting-support readers of game creation look up, gathered once per creation: every unit's
// elements in percentages.xml and political_units.xml, the poll switches, the edition's rules, and the shifts
// of the set in force at the start date. Each reader then takes its figures from the elements in hand, so a
// campaign of thousands of units is read in one walk per document instead of one walk per figure.

#include "Date_value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace tinyxml2 {
class XMLElement;
}

class TPollIndex;
class TPU;

struct TSupportSetupIndex {
    // The first section of each unit id among percentages > political_units, and the first political_unit
    // element of each id on any level of political_units.xml.
    QHash<QString, const tinyxml2::XMLElement*> FigureSections;
    QHash<QString, const tinyxml2::XMLElement*> UnitElements;
    bool UsePollsGeneral = false;
    bool UsePollsPrimaries = false;
    // The campaign's polls sorted out by unit; made with the index whenever there is a campaign.
    std::shared_ptr<const TPollIndex> Polls;
    // The polls are weighed as of the game's first day, not the current one.
    TDateValue StartDate = 0;
    // The players' leaders, for the polls that name leaders outside the game.
    QStringList GameLeaderIds;
    // The edition's rules: off-year seats decide the general-election shares, and a party off the ballot
    // takes no percentage-point shift.
    bool Congressional = false;
    bool OffBallotIgnoresPointShift = false;
    // Whole-number shifts of the game's parties and candidates, from the set in force at the start date
    // (a candidate's from the undated set only); an id without an entry shifts by 0. None at all when the
    // campaign has no undated set.
    QHash<QString, int> PartyRelativeShifts;
    QHash<QString, int> PartyPointShifts;
    QHash<QString, int> LeaderRelativeShifts;
};

// One fundamental unit's elements, looked up once when its support is set up.
struct TSupportUnit {
    TPU* Unit = nullptr;
    // Its percentages section and that section's first "parties" (null when it has none).
    const tinyxml2::XMLElement* Figures = nullptr;
    const tinyxml2::XMLElement* Parties = nullptr;
    // The first "party" element of each id under Parties.
    QHash<QString, const tinyxml2::XMLElement*> PartyElements;
    // The general-election turnout in percent (65 when the unit gives none) and whether shifts pass it by.
    double Turnout = 65;
    bool ExemptFromShifts = false;
};
