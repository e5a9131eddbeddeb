#pragma once
// Word lists and the made-up names built from them: places, ridings and people of Rivira. Every name comes
// from invented syllables or plain given names, so no riding or person stands for a real one.

#include "Stock_random.h"

#include <QSet>
#include <QString>
#include <QStringList>

// A place name nobody has used yet (the used set is updated).
QString MakePlaceName(TStockRandom& random, QSet<QString>& used);
// A family name from invented syllables.
QString MakeFamilyName(TStockRandom& random);
QString MakeGivenName(TStockRandom& random, bool male);

struct TPersonName {
    QString title;
    QString first;
    QString last;
    bool male = false;
    QString Full() const { return first + QLatin1Char(' ') + last; }
};
// A whole name with a title that suits it ("Mr.", "Ms.", "Dr.").
TPersonName MakePerson(TStockRandom& random);

// The riding names of a province: some ridings take a city's name with a quarter ("Alderquay North"),
// the rest the names of one or two country places ("Ostmere-Kelholt"). Names are unique across the nation.
QStringList MakeRidingNames(TStockRandom& random, const QStringList& cities, int count, int urbanCount,
                            QSet<QString>& used);
// A short upper-case abbreviation of a name, unique within the used set.
QString MakeAbbreviation(const QString& name, QSet<QString>& used);
