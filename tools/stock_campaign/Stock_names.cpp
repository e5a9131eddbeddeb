#include "Stock_names.h"

namespace {

const QStringList Onsets = {"Al",   "Bel", "Bran", "Cal",  "Cor",  "Dal", "Dor",  "El",  "Fen",  "Gal",
                            "Har",  "Isk", "Jor",  "Kel",  "Lor",  "Mar", "Nor",  "Ol",  "Pel",  "Quor",
                            "Ral",  "Sel", "Tor",  "Ul",   "Val",  "Wen", "Yor",  "Zan", "Ash",  "Bry",
                            "Cas",  "Dun", "Esk",  "Fal",  "Gry",  "Hol", "Kar",  "Lun", "Mor",  "Nev",
                            "Ost",  "Pry", "Rav",  "Sten", "Tal",  "Ver", "Wyl",  "Ard", "Brae", "Cul",
                            "Drey", "Ev",  "Fros", "Glen", "Hask", "Ith", "Kest", "Liv", "Mell", "Oss"};
// Every made-up place takes a linking syllable: bare compounds of a first part and an ending ("Ashbourne")
// too often turn out to be real places.
const QStringList Links = {"a", "e", "i", "o", "an", "en", "er", "or", "in", "el"};
const QStringList Endings = {"brae",   "crest", "dale",  "fell",  "gate",  "haven", "holm",   "hurst",
                             "mere",   "moor",  "mouth", "port",  "reach", "ridge", "shaw",   "stead",
                             "thorpe", "vale",  "wick",  "wood",  "bury",  "cliff", "bourne", "more",
                             "holt",   "spire", "combe", "water", "ness",  "garth", "loch",   "fold"};
const QStringList Quarters = {"Centre",    "North",     "South",     "East",      "West",
                              "Northeast", "Northwest", "Southeast", "Southwest", "Harbour",
                              "Heights",   "Park",      "Riverside", "Old Town",  "Hills",
                              "Lakeshore", "Gardens",   "Quays",     "Uplands",   "Mills"};
const QStringList SurnameStarts = {"Ost",  "Ren",    "Var",  "Carr",  "Voss",  "Elm",  "Tall",  "Dun",
                                   "Acht", "Bright", "Kess", "Quill", "Rouss", "Lev",  "Hal",   "Brand",
                                   "Corm", "Dell",   "Fair", "Gant",  "Hess",  "Ivel", "Jast",  "Kirr",
                                   "Lomb", "Marr",   "Nesb", "Orl",   "Penn",  "Rask", "Sand",  "Thorn",
                                   "Umb",  "Wald",   "Yarr", "Zell",  "Aber",  "Blak", "Crane", "Dray"};
const QStringList SurnameEnds = {"vall",  "wick",  "berg", "quist", "mere", "reth",  "feld", "water",
                                 "ick",   "on",    "ard",  "asque", "by",   "ley",   "ton",  "more",
                                 "sen",   "strom", "holt", "ford",  "well", "ridge", "man",  "gate",
                                 "stone", "ell",   "ett",  "ow",    "ine",  "ander"};
const QStringList MaleNames = {"Edmund", "Tobias",   "Conrad",  "Rafael",  "Soren",   "Dorian",  "Gaspard",
                               "Anton",  "Benedikt", "Cyril",   "Declan",  "Emil",    "Felix",   "Gideon",
                               "Hugo",   "Isak",     "Jasper",  "Kasimir", "Lucian",  "Mattias", "Nikolai",
                               "Oskar",  "Piers",    "Quentin", "Roland",  "Silas",   "Teodor",  "Ulric",
                               "Viktor", "Wendel",   "Yusuf",   "Arvid",   "Bastian", "Caspar",  "Dmitri",
                               "Elias",  "Florian",  "Henrik",  "Ivo",     "Jonas"};
const QStringList FemaleNames = {
    "Marguerite", "Harriet", "Ines",   "Linnea", "Beatrix",    "Amelie", "Delphine", "Agnes",
    "Brigitta",   "Clara",   "Dagny",  "Elin",   "Freya",      "Greta",  "Helena",   "Ingrid",
    "Johanna",    "Katrin",  "Liesel", "Maren",  "Nadia",      "Odile",  "Petra",    "Rosalind",
    "Sabine",     "Thea",    "Ursula", "Vera",   "Wilhelmina", "Yara",   "Zofia",    "Astrid",
    "Cosima",     "Edda",    "Fenna",  "Gisela", "Hedda",      "Ilse",   "Jorunn",   "Livia"};

QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString MakePlaceName(TStockRandom& random, QSet<QString>& used) {
    for (;;) {
        QString name = random.Pick(Onsets) + random.Pick(Links) + random.Pick(Endings);
        name = Capitalised(name.toLower());
        if (!used.contains(name)) {
            used.insert(name);
            return name;
        }
    }
}

QString MakeFamilyName(TStockRandom& random) {
    const QString start = random.Pick(SurnameStarts);
    QString end = random.Pick(SurnameEnds);
    // "Hess" and "sen" make "Hessen", not "Hesssen".
    if (start.endsWith(end.left(1), Qt::CaseInsensitive))
        end.remove(0, 1);
    return start + end;
}

QString MakeGivenName(TStockRandom& random, bool male) {
    return random.Pick(male ? MaleNames : FemaleNames);
}

TPersonName MakePerson(TStockRandom& random) {
    TPersonName person;
    person.male = random.Chance(50);
    person.first = MakeGivenName(random, person.male);
    person.last = MakeFamilyName(random);
    person.title = random.Chance(12) ? QStringLiteral("Dr.")
                                     : (person.male ? QStringLiteral("Mr.") : QStringLiteral("Ms."));
    return person;
}

QStringList MakeRidingNames(TStockRandom& random, const QStringList& cities, int count, int urbanCount,
                            QSet<QString>& used) {
    QStringList names;
    // City ridings go to the cities in turn, the first (largest) city taking the most.
    int quarter = 0;
    for (int i = 0; i < urbanCount && !cities.isEmpty(); ++i) {
        const QString& city = cities.at(i % 3 == 2 ? (i / 3) % cities.size() : 0);
        QString name;
        do {
            name = city + QLatin1Char(' ') + Quarters.at(quarter % Quarters.size());
            if (quarter >= Quarters.size())
                name = city + QLatin1Char(' ') + Quarters.at(quarter % Quarters.size()) + QLatin1Char('-') +
                       MakePlaceName(random, used);
            ++quarter;
        } while (used.contains(name));
        used.insert(name);
        names.append(name);
    }
    while (names.size() < count) {
        QString name = MakePlaceName(random, used);
        if (random.Chance(40)) {
            used.remove(name);
            name += QLatin1Char('-') + MakePlaceName(random, used);
            if (used.contains(name))
                continue;
            used.insert(name);
        }
        names.append(name);
    }
    return names;
}

QString MakeAbbreviation(const QString& name, QSet<QString>& used) {
    QString letters;
    for (const QChar c : name)
        if (c.isLetter())
            letters.append(c.toUpper());
    QString base = letters.left(3);
    QString abbreviation = base;
    for (int n = 2; used.contains(abbreviation); ++n)
        abbreviation = base + QString::number(n);
    used.insert(abbreviation);
    return abbreviation;
}
