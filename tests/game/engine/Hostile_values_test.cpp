// Campaigns and saved games that hold an awkward figure where a number belongs (the largest and smallest
// 32-bit numbers, 1e308, NaN, an infinity) or that leave an element out: each either stops with a clear error
// naming where the figure sits, or gives a game that saves, reloads and plays a turn. Creation only ever
// reads the campaign.

#include "Creation_fixture.h"
#include "Folders.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Random_source.h"
#include "Relations.h"
#include "Saved_game.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tinyxml2.h>

using namespace CreationFixture;
using tinyxml2::XMLElement;

namespace {

constexpr const char* EditedName = "edited";

// The element at a path of names below the file's root (first of each name); "@name" at the end is an
// attribute. A null value removes what the path names; otherwise the value is set.
void EditDocument(TCampaignTx& store, TCampaignFile file, const char* path, const char* value) {
    XMLElement* element = store.Root(file);
    ASSERT_NE(element, nullptr);
    const QStringList names = QString::fromLatin1(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('@'))) {
            const QByteArray attribute = name.mid(1).toUtf8();
            if (value)
                element->SetAttribute(attribute.constData(), value);
            else
                element->DeleteAttribute(attribute.constData());
            return;
        }
        element = element->FirstChildElement(name.toUtf8().constData());
        ASSERT_NE(element, nullptr) << path;
    }
    if (value)
        element->SetText(value);
    else
        element->Parent()->DeleteChild(element);
}

// A copy of the test campaign with one edit, on disk under a folder of campaigns, so that a game saved from
// it finds it again.
class TEditedCampaign {
public:
    TEditedCampaign(TCampaignFile file, const char* path, const char* value) {
        TCampaignTx source;
        EXPECT_TRUE(source.LoadFolder(TestCampaign()));
        EditDocument(source, file, path, value);
        const QDir folder(Folder());
        EXPECT_TRUE(QDir(parent.path()).mkpath(EditedName));
        for (const TCampaignFile each : CampaignFiles) {
            tinyxml2::XMLDocument* document = source.Document(each);
            if (!document)
                continue;
            const QByteArray path = folder.filePath(CampaignFileName(each)).toUtf8();
            EXPECT_EQ(document->SaveFile(path.constData()), tinyxml2::XML_SUCCESS);
        }
    }
    QString Folder() const { return QDir(parent.path()).filePath(QString::fromLatin1(EditedName)); }
    TCampaignFolders Folders() const { return {GetScenariosFolder(), parent.path()}; }

private:
    QTemporaryDir parent;
};

std::string MessageOf(const std::optional<EDamagedSave>& error) {
    return error ? error->Message().toStdString() : std::string();
}

// The game saved, reloaded, played a turn, saved and reloaded again: every step must succeed.
void ExpectSavesReloadsAndPlays(const TGameEngine& engine, const TCampaignFolders& folders) {
    TLoadedGame loaded =
        TGameEngine::LoadGameBytes(engine.SaveGameBytes({}), QStringLiteral("game.sav"), folders);
    ASSERT_FALSE(loaded.Error) << MessageOf(loaded.Error);
    ASSERT_TRUE(loaded.Engine->ProcessTurns());
    TLoadedGame again =
        TGameEngine::LoadGameBytes(loaded.Engine->SaveGameBytes({}), QStringLiteral("game.sav"), folders);
    ASSERT_FALSE(again.Error) << MessageOf(again.Error);
}

// What creating a game from the edited campaign gave: the error, or a game that was saved, reloaded and
// played; the store is checked to be as it was read.
std::optional<ECreationError> CreateAndPlay(const TEditedCampaign& campaign, bool primaries) {
    auto store = LoadStore(campaign.Folder(), primaries);
    EXPECT_NE(store, nullptr);
    if (!store)
        return std::nullopt;
    const QByteArray before = DocumentsText(*store);
    SeedRandom(20261218);
    TGameCreation creation = TGameEngine::Create(store);
    EXPECT_EQ(DocumentsText(*store), before) << "creation only reads the campaign";
    if (creation.Error)
        return creation.Error;
    creation.Engine->Setup.StartPlay();
    ExpectSavesReloadsAndPlays(*creation.Engine, campaign.Folders());
    EXPECT_TRUE(creation.Engine->ProcessTurns());
    EXPECT_EQ(DocumentsText(*store), before) << "play only reads the campaign";
    return std::nullopt;
}

struct TCampaignCase {
    TCampaignFile file;
    const char* path;
    const char* value;
    // Null: a game is made; otherwise the error names this file and holds this text.
    const char* errorFile;
    const char* errorText;
};

void RunCampaignCases(const std::vector<TCampaignCase>& cases) {
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    TScriptedMessages messages;
    for (const TCampaignCase& c : cases) {
        for (const bool primaries : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << CampaignFileName(c.file).toStdString() << " " << c.path << " = "
                         << (c.value ? c.value : "(removed)") << (primaries ? ", with primaries" : ""));
            const TEditedCampaign campaign(c.file, c.path, c.value);
            const std::optional<ECreationError> error = CreateAndPlay(campaign, primaries);
            if (!c.errorFile) {
                EXPECT_FALSE(error) << error->Message().toStdString();
                continue;
            }
            ASSERT_TRUE(error) << "the campaign was taken";
            EXPECT_EQ(error->File(), QString::fromLatin1(c.errorFile)) << error->Message().toStdString();
            EXPECT_TRUE(error->Message().contains(QLatin1String(c.errorText)))
                << error->Message().toStdString();
        }
    }
}

} // namespace

TEST(HostileCampaign, AnAwkwardFigureStopsCreationNamingFileAndElementOrMakesAGameThatPlays) {
    constexpr auto Scenario = TCampaignFile::Scenario;
    constexpr auto Ads = TCampaignFile::Ads;
    constexpr auto Percentages = TCampaignFile::Percentages;
    RunCampaignCases({
        {Scenario, "spy/@cost_per_turn", "1e308", "scenario.xml", "cost_per_turn"},
        {Scenario, "spy/@cost_per_turn", "NaN", "scenario.xml", "cost_per_turn"},
        {Scenario, "spy/@cost_per_turn", "inf", "scenario.xml", "cost_per_turn"},
        {Scenario, "spy/@cost_per_turn", "-INF", "scenario.xml", "cost_per_turn"},
        {Scenario, "spy/@cost_per_turn", "12,5", nullptr, nullptr},
        {Scenario, "base_cp", "2147483647", "scenario.xml", "base_cp"},
        {Scenario, "economy/initial", "2147483647", "scenario.xml", "initial"},
        {Scenario, "economy/initial", "-2147483648", "scenario.xml", "initial"},
        {Scenario, "economy/initial", "99999999999", "scenario.xml", "initial"},
        {Scenario, "momentum/@required_for_big_mo", "2147483647", "scenario.xml", "required_for_big_mo"},
        // The money and fundraising coefficients may switch money off; below 0 they would pay for costs.
        {Scenario, "money_coefficient", "0", nullptr, nullptr},
        {Scenario, "fundraising_coefficient", "0", nullptr, nullptr},
        {Scenario, "money_coefficient", "-1", "scenario.xml", "money_coefficient"},
        {Scenario, "fundraising_coefficient", "-0.5", "scenario.xml", "fundraising_coefficient"},
        {Ads, "ad_type/broadcast_cost_default/@population", "0", nullptr, nullptr},
        {Ads, "ad_type/broadcast_cost_default/@population", "-1", "ads.xml", "population"},
        {Ads, "ad_type/broadcast_cost_default/@population", "NaN", "ads.xml", "population"},
        {Ads, "ad_type/base_power", "2147483647", "ads.xml", "base_power"},
        {Ads, "ad_type/ad_qualities/quality/budget", "1e308", "ads.xml", "budget"},
        {Percentages, "universal_alienated", "many", nullptr, nullptr},
        {Percentages, "universal_alienated", "NaN", nullptr, nullptr},
    });
}

// Elements the rules give a default for, or whose absence the game can play without.
TEST(HostileCampaign, AMissingOptionalElementTakesItsDefault) {
    RunCampaignCases({
        {TCampaignFile::Scenario, "tied_color", nullptr, nullptr, nullptr},
        {TCampaignFile::Scenario, "currency_symbol", nullptr, nullptr, nullptr},
        {TCampaignFile::Percentages, "universal_alienated", nullptr, nullptr, nullptr},
    });
}

// Elements the rules require, even where a missing attribute or text has a default.
TEST(HostileCampaign, AMissingRequiredElementStopsCreationNamingIt) {
    RunCampaignCases({
        {TCampaignFile::Scenario, "advertising/pac", nullptr, "scenario.xml", "pac: is missing"},
        {TCampaignFile::Scenario, "initial_headline", nullptr, "scenario.xml",
         "initial_headline: is missing"},
    });
}

// A convention placed in a unit the game cannot hold it in is held in the whole country, and the saved game
// names that place, so the game reloads.
TEST(HostileCampaign, AConventionPlacedOutsideTheRegionsIsHeldInTheCountryAndReloads) {
    RunCampaignCases({
        {TCampaignFile::Parties, "party/convention/political_unit/@id", "Nowhere", nullptr, nullptr},
        {TCampaignFile::Parties, "party/convention/political_unit/@id", "", nullptr, nullptr},
        {TCampaignFile::Parties, "party/convention", nullptr, nullptr, nullptr},
    });
}

// ---- saved games ----

namespace {

// A started game of the test campaign whose save holds one line set on purpose, so a test can find it.
class TMarkedSave {
public:
    explicit TMarkedSave(const std::function<void(TGameEngine&)>& mark)
        : roots(FixturePath(QStringLiteral("../..")), documents.path()) {
        SeedRandom(20261218);
        auto store = LoadStore(TestCampaign());
        engine = std::move(TGameEngine::Create(store).Engine);
        EXPECT_NE(engine, nullptr);
        if (!engine)
            return;
        engine->Setup.StartPlay();
        mark(*engine);
        lines = QString::fromUtf8(engine->SaveGameBytes({})).split(QLatin1Char('\n'));
    }

    // The save with the one line that reads `marked` replaced; -1 for the line's number when none or more
    // than one line reads so.
    QByteArray With(const QString& marked, const QString& value, int& lineNumber) const {
        lineNumber = -1;
        QStringList edited = lines;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i] != marked)
                continue;
            if (lineNumber != -1) {
                lineNumber = -1;
                return {};
            }
            lineNumber = static_cast<int>(i) + 1;
            edited[i] = value;
        }
        return edited.join(QLatin1Char('\n')).toUtf8();
    }

    static TCampaignFolders Folders() { return {GetScenariosFolder(), QFileInfo(TestCampaign()).path()}; }
    const QStringList& Lines() const { return lines; }

private:
    QTemporaryDir documents;
    TFolderRootsScope roots;
    TScriptedMessages messages;
    std::unique_ptr<TGameEngine> engine;
    QStringList lines;
};

struct TSaveCase {
    const char* name;
    std::function<void(TGameEngine&)> mark;
    const char* marked;
    const char* value;
    // A damaged save at the marked line, or a game that plays.
    bool damaged;
};

TPlayer* FirstPlayer(TGameEngine& engine) {
    return engine.Players.GetPlayerAt(0);
}

} // namespace

TEST(HostileSave, AnAwkwardFigureIsADamagedSaveAtItsLineOrAGameThatPlays) {
    const auto spyCost = [](TGameEngine& e) { e.SpyOps.CostPerTurn = 4321.125; };
    const auto moneyCoefficient = [](TGameEngine& e) { e.ScenarioFactors.MoneyCoefficient = 777.5; };
    const auto economyLevel = [](TGameEngine& e) { e.Economy.level = 424242; };
    const auto seatsGoal = [](TGameEngine& e) {
        FirstPlayer(e)->Goals.List = {{QStringLiteral("seats"), QStringLiteral("98765")}};
    };
    const auto shareGoal = [](TGameEngine& e) {
        FirstPlayer(e)->Goals.List = {{QStringLiteral("percentage"), QStringLiteral("9876543")}};
    };
    const auto relation = [](TGameEngine& e) {
        TPlayer* first = FirstPlayer(e);
        first->Leader->Relations->SetRelation(e.Players.GetPlayerAt(1), 43.21875);
    };
    const TSaveCase cases[] = {
        {"spy cost", spyCost, "4321.125", "1e308", true},
        {"spy cost", spyCost, "4321.125", "NaN", true},
        {"spy cost", spyCost, "4321.125", "inf", true},
        {"spy cost", spyCost, "4321.125", "-inf", true},
        {"spy cost", spyCost, "4321.125", "1e999", true},
        {"spy cost", spyCost, "4321.125", "4321,125", false},
        {"money coefficient", moneyCoefficient, "777.5", "-1", true},
        {"money coefficient", moneyCoefficient, "777.5", "0", false},
        {"economy level", economyLevel, "424242", "2147483647", true},
        {"economy level", economyLevel, "424242", "-2147483648", true},
        {"economy level", economyLevel, "424242", "3", false},
        {"seats goal", seatsGoal, "98765", "many", true},
        {"seats goal", seatsGoal, "98765", "12.5", true},
        {"seats goal", seatsGoal, "98765", "-2", true},
        {"seats goal", seatsGoal, "98765", "2147483647", true},
        {"seats goal", seatsGoal, "98765", "-1", false},
        {"seats goal", seatsGoal, "98765", "12", false},
        {"share goal", shareGoal, "9876543", "101", true},
        {"share goal", shareGoal, "9876543", "40", false},
        {"relation", relation, "43.21875", "NaN", true},
        {"relation", relation, "43.21875", "1e308", true},
        {"relation", relation, "43.21875", "43,21875", false},
    };
    for (const TSaveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
        const TMarkedSave save(c.mark);
        int line = -1;
        const QByteArray bytes = save.With(QString::fromLatin1(c.marked), QString::fromLatin1(c.value), line);
        ASSERT_GT(line, 0) << "the marked value is not on one line of its own";
        TLoadedGame loaded =
            TGameEngine::LoadGameBytes(bytes, QStringLiteral("marked.sav"), TMarkedSave::Folders());
        if (c.damaged) {
            ASSERT_TRUE(loaded.Error) << "the save was taken";
            EXPECT_EQ(loaded.Error->Line(), line) << loaded.Error->Message().toStdString();
            EXPECT_TRUE(loaded.Error->Message().contains(QLatin1String("marked.sav")));
            continue;
        }
        ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
        EXPECT_TRUE(loaded.Engine->ProcessTurns());
    }
}

// Every real of a save written with a decimal comma instead of a point loads to the very same game.
TEST(HostileSave, ASaveWhoseRealsUseACommaLoadsToTheSameGame) {
    const TMarkedSave save([](TGameEngine&) {});
    const QString pointed = save.Lines().join(QLatin1Char('\n'));
    static const QRegularExpression real(QStringLiteral("^(-?\\d+)\\.(\\d+(e-?\\d+)?)$"));
    QStringList lines = save.Lines();
    int changed = 0;
    // The version and the edition lead the save and are texts.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString& line = lines[i];
        const QRegularExpressionMatch match = real.match(line);
        if (!match.hasMatch())
            continue;
        line = match.captured(1) + QLatin1Char(',') + match.captured(2);
        ++changed;
    }
    ASSERT_GT(changed, 100);
    TLoadedGame loaded = TGameEngine::LoadGameBytes(lines.join(QLatin1Char('\n')).toUtf8(),
                                                    QStringLiteral("comma.sav"), TMarkedSave::Folders());
    ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
    EXPECT_EQ(QString::fromUtf8(loaded.Engine->SaveGameBytes({})), pointed);
}

// The game asks the campaign again in play (a nominee's general-election strengths, how a party picks its
// nominee); a campaign that leaves those out gives the defaults and stays as it was read.
TEST(HostileCampaign, PlayAsksTheCampaignWithoutCompletingIt) {
    TScriptedMessages messages;
    auto store = LoadStore(TestCampaign(), true);
    ASSERT_NE(store, nullptr);
    SeedRandom(20261218);
    const TGameCreation creation = TGameEngine::Create(store);
    ASSERT_NE(creation.Engine, nullptr);
    const QByteArray before = DocumentsText(*store);
    TParty* party = creation.Engine->Parties.GetParty(0);
    TLeader* nominee = party->GetCandidate(0);
    nominee->StrategicStrength = 1;
    party->UpgradeNominee(nominee);
    EXPECT_EQ(nominee->StrategicStrength, 5)
        << "a strength the campaign leaves out is the middle of the scale";
    EXPECT_EQ(party->GetNomineeSelection(), 2) << "primaries and convention";
    EXPECT_EQ(DocumentsText(*store), before);
}
