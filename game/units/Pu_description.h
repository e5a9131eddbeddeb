#pragma once
// What a political unit is, beside its elections: its cities and seed points on the region map, names,
// population and voters, capital, motto, picture, nickname, text, year of entry and election-night timing.

#include "Product.h"
#include "Save_lines.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TPU;

struct TPUDescription {
    explicit TPUDescription(TPU* owner) : Owner(owner) {}

    QStringList Cities;
    // Seed points on the region map, x then y; a point whose x is -1 stays in the list.
    std::vector<std::pair<int, int>> FillPositions;
    // Every pixel of the unit on the region map, refilled when the map is loaded; never saved.
    std::vector<std::pair<int, int>> Pixels;
    TPU* const Owner;
    QString Layer;
    QString Name;
    // The unit's label on the region map.
    QString Abbreviation;
    // Whole numbers; an abstract unit's are the sums over the units below it.
    double Population = 0;
    double EligibleVoters = 0;
    QString Capital;
    QString Motto;
    QString Logo;
    // The party holding the majority of the unit's delegation: the tie-break of a tied electoral vote.
    QString MajorityPartyId;
    QString Nickname;
    QString Blurb;
    // Year of founding for the universal unit, of entry into the union for any other.
    int YearOfEntry = 0;
    // Clock times as hours x 100 + minutes.
    int PollCloseTime = 0;
    int TimeFinalResults = 2359;
    // Minutes between two updates of partial results on election night; 0 for none.
    int HowOftenResultsUpdated = 10;
    // -1 when not set; the final-results time decides then.
    int TimeFinalResultsFromPollClose = 0;
    int AbbreviationX = 0;
    int AbbreviationY = 0;

    // Each returns the new entry's index.
    int AddCity(const QString& city);
    int AddFillPosition(std::pair<int, int> point);
    // (0, 0) outside the fill positions.
    std::pair<int, int> GetPair(int index) const;
    int GetFillPositionCount() const { return static_cast<int>(FillPositions.size()); }

    // The cities, the fill positions, then one line per field; texts keep line breaks through the line
    // writer's escapes.
    void Save(TSaveWriter& writer) const;
    // Into a new description.
    void Load(TSaveReader& reader);
    // The one-line text shown over the unit's flag.
    QString Text(const TProduct& product = ProductInfo) const;
};
