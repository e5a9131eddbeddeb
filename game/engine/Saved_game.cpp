// A whole game saved and loaded: the version and edition lines, the caller's header, and the body in its one
// fixed order. Saving reads the engine only; loading fills a new engine and hands it over only when the body,
// the links after it and the campaign it names all came through, so the running game is never touched.

#include "Saved_game.h"

#include "Campaign_list.h"
#include "Campaign_tx.h"
#include "Creation_report.h"
#include "Endorser_offers.h"
#include "File_utilities.h"
#include "Folders.h"
#include "Message_service.h"
#include "Safe_save.h"
#include "Save_steps.h"
#include "Value_ranges.h"
#include "Setup_elections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

using ValueRanges::Money;
using ValueRanges::ReadReal;
using ValueRanges::ReadWhole;
using ValueRanges::Rule;

namespace {

const QString OfficialKind = QStringLiteral("official");
const QString UserKind = QStringLiteral("user");
const QString FocusMarker = QStringLiteral("NEXT_DEBATE_WHO_FOCUS");

// Unit names resolved through one hash per load, first found in the order TPU::FindByName searches: the
// unit itself, its children, then each child's subtree.
class TUnitIndex {
public:
    explicit TUnitIndex(TPU* root) {
        if (!root)
            return;
        byName.insert(root->Name, root);
        Fill(root);
    }
    TPU* Find(const QString& name) const { return byName.value(name, nullptr); }

private:
    void Fill(TPU* unit) {
        for (int i = 0; i < unit->GetChildCount(); ++i)
            if (!byName.contains(unit->GetChild(i)->Name))
                byName.insert(unit->GetChild(i)->Name, unit->GetChild(i));
        for (int i = 0; i < unit->GetChildCount(); ++i)
            Fill(unit->GetChild(i));
    }
    QHash<QString, TPU*> byName;
};

TPU* ReadUnit(TSaveReader& reader, const TUnitIndex& units) {
    return ReadReference(reader, QStringLiteral("political unit"),
                         [&](const QString& name) { return units.Find(name); });
}

TPU* ReadOptionalUnit(TSaveReader& reader, const TUnitIndex& units) {
    return reader.TakeNull() ? nullptr : ReadUnit(reader, units);
}

// A list of (number, unit) pairs; every unit must be one of the game's.
void SaveUnitPairs(TSaveWriter& writer, const TIntKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteUnitReference(writer, static_cast<const TPU*>(list.DataAt(i)));
    }
}

// Replaces the list; allowNone lets the absent-object line stand for an entry without a unit.
void LoadUnitPairs(TSaveReader& reader, TIntKeyList& list, const TUnitIndex& units, bool allowNone) {
    const int count = ReadCount(reader, 2);
    list.Clear();
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        list.Add(key, allowNone ? ReadOptionalUnit(reader, units) : ReadUnit(reader, units));
    }
}

// The debate focus: the id of the focus player's candidate, or the absent-object line for none.
void SaveFocus(TSaveWriter& writer, const TPlayer* focus) {
    if (focus && focus->Leader)
        WriteLine(writer, focus->Leader->Id);
    else
        WriteLine(writer, nullptr);
}

TPlayer* LoadFocus(TSaveReader& reader, const TGameEngine::TPlayers& players) {
    return ReadOptionalReference(reader, QStringLiteral("player's candidate"),
                                 [&](const QString& id) { return players.FindPlayerByLeaderId(id); });
}

// A count of the objects the earlier blocks already made, which the file must repeat exactly: the groups
// that follow are matched to them by place alone.
void ReadSameCount(TSaveReader& reader, int expected, const QString& what) {
    const int count = reader.ReadInt();
    if (count != expected)
        reader.Fail(QStringLiteral("%1 %2 where the game has %3").arg(count).arg(what).arg(expected));
}

QString VersionQuestion(const QString& saved) {
    return QStringLiteral("This game was saved by version %1 of the program; this is version %2. Load it "
                          "anyway?")
        .arg(saved, ProductInfo.Version);
}

// The campaign named by the two lines at the reader: its kind and its folder name, which must be one folder
// directly in the folder of that kind. The store is loaded here so that a campaign that is missing or does
// not read is reported at its own line.
void LoadCampaign(TGameEngine& engine, TSaveReader& reader, const TCampaignFolders& folders) {
    const QString kind = reader.ReadText();
    if (kind != OfficialKind && kind != UserKind)
        reader.Fail(QStringLiteral("\"%1\" is no kind of campaign").arg(kind));
    const QString name = reader.ReadText();
    if (!IsValidFolderName(name))
        reader.Fail(QStringLiteral("\"%1\" is not the folder name of a campaign").arg(name));
    const QString parent = kind == OfficialKind ? folders.Official : folders.User;
    const QString folder = QDir::cleanPath(parent + QLatin1Char('/') + name);
    if (parent.isEmpty() || !QFileInfo(folder + QStringLiteral("/scenario.xml")).isFile())
        reader.Fail(QStringLiteral("the %1 campaign \"%2\" is not installed").arg(kind, name));
    auto store = std::make_shared<TCampaignTx>();
    if (!store->LoadFolder(folder))
        reader.Fail(QStringLiteral("the %1 campaign \"%2\" could not be read").arg(kind, name));
    engine.CampaignStore = std::move(store);
    engine.CampaignFolder = folder;
}

// The election block has no line for the second round's date, which is the campaign's and the same for every
// general election that creation read from the campaign (those of the units where votes are cast): it is read
// again from the campaign the save names.
void RestoreTwoRoundDates(TGameEngine& engine, TSaveReader& reader) {
    TDateValue date = 0;
    try {
        date = TElectionSetupIndex::Build(engine.CampaignStore.get(), engine.Parties, engine.Calendar.EndDate,
                                          false, false)
                   .TwoRoundDate;
    } catch (const ECreationError&) {
        reader.Fail(QStringLiteral("the campaign's second-round date is not a date"));
    }
    const TPU* root = engine.RootUnit.get();
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        for (int e = 0; e < unit->GetElectionCount(); ++e)
            if (TElection* election = unit->GetElection(e); election->IsGeneral())
                election->TwoRoundDate = date;
    }
}

} // namespace

TCampaignFolders TCampaignFolders::Installed() {
    return {GetScenariosFolder(), GetUserScenariosFolder()};
}

// ---- The whole file ----

QByteArray TGameEngine::SaveGameBytes(const QStringList& header) const {
    if (Elections.Negotiating)
        throw ESaveRefused(QStringLiteral("The game cannot be saved while government talks are under way."));
    TSaveWriter writer;
    WriteLine(writer, ProductInfo.Version);
    WriteLine(writer, ProductInfo.EditionId);
    WriteTextList(writer, header);
    SaveGameState(writer);
    return writer.TakeBytes();
}

QString TGameEngine::SaveGame(const QString& path, const QStringList& header) const {
    QByteArray bytes;
    try {
        bytes = SaveGameBytes(header);
    } catch (const ESaveRefused& refused) {
        return refused.Message();
    }
    const QString failure = ReplaceFileContents(path, bytes);
    if (!failure.isEmpty())
        return QStringLiteral("Unable to write to specified save game file. (%1: %2)")
            .arg(QDir::toNativeSeparators(path), failure);
    return QString();
}

TLoadedGame TGameEngine::LoadGameBytes(const QByteArray& bytes, const QString& source,
                                       const TCampaignFolders& folders, TEngineHost* host) {
    TLoadedGame result;
    try {
        TSaveReader reader(bytes, source);
        const QString version = reader.ReadText();
        if (version != ProductInfo.Version && !AskYesNo(VersionQuestion(version)))
            reader.Fail(
                QStringLiteral("the game was saved by version %1, and loading it was declined").arg(version));
        const QString edition = reader.ReadText();
        if (edition != ProductInfo.EditionId)
            reader.Fail(QStringLiteral("the game was saved by the %1 edition, not by this %2 edition")
                            .arg(edition, ProductInfo.EditionId));
        QStringList header;
        ReadTextList(reader, header);

        auto engine = std::make_unique<TGameEngine>();
        engine->SetHost(host);
        engine->LoadGameState(reader, folders);
        if (!reader.AtEnd())
            throw EDamagedSave(source, reader.LineNumber(),
                               QStringLiteral("%1 lines follow the end of the game").arg(reader.LinesLeft()));

        result.Header = std::move(header);
        result.Engine = std::move(engine);
    } catch (const EDamagedSave& error) {
        result.Error = error;
    }
    return result;
}

TLoadedGame TGameEngine::LoadGame(const QString& path, const TCampaignFolders& folders, TEngineHost* host) {
    RemoveStaleTemporaries(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TLoadedGame result;
        result.Error.emplace(path, 1, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
        return result;
    }
    return LoadGameBytes(file.readAll(), path, folders, host);
}

// ---- The body ----

void TGameEngine::SaveGameState(TSaveWriter& writer) const {
    WriteLine(writer, ViceLeadersEnabled);
    Issues.Save(writer);
    Parties.Save(writer);
    RootUnit->Save(writer);
    Players.Save(writer);
    RootUnit->SaveElectorates(writer);
    Players.SavePlayerBlocks(writer);
    RunningMates.Save(writer);
    LeaderActivities.Save(writer);
    AdTypes.Save(writer);
    WriteLine(writer, CreationProgress.UpgradeCostPerTime);
    WriteLine(writer, CreationProgress.UpgradeCpsPerTime);
    WriteLine(writer, LeaderRoster.MaintainCost);
    WriteLine(writer, CampaignPoints.BaseCp);
    WriteLine(writer, CampaignPoints.CpPerCommandStrength);
    Surrogates.Save(writer);
    WriteLine(writer, CurrentPlayerIndex);
    Calendar.Save(writer);
    Debates.Save(writer);
    Economy.Save(writer);
    Endorsers.Save(writer);
    for (const auto& player : Players.List)
        player->EndorserOffers->Save(writer);
    Events.Save(writer);
    ScenarioFactors.Save(writer);
    if (ProductInfo.IsCongressional)
        WriteLine(writer, VicePresidentPartyId);
    GameSettings.Save(writer);
    WriteLine(writer, Elections.AllowMinorityWithoutWorkableMajority);
    WriteLine(writer, Elections.FundamentalUnitsIdenticalToSecondary);
    WriteLine(writer, Elections.GeneralElectionStarted);
    Interviews.Save(writer);
    WriteLine(writer, UnitStandings.ChanceDecayPerDay);
    WriteLine(writer, UnitStandings.RequiredForBigMo);
    WriteLine(writer, UnitStandings.RequiredForMedMo);
    News.Save(writer);
    RegionalOps.Save(writer);
    WriteLine(writer, Setup.UniversalAlienated);
    ScenarioTexts.Save(writer);
    PollStore.Save(writer);
    Scandals.Save(writer);
    // The campaign by its kind and folder name: a path would tie the save to one machine and let a file
    // send the load to any folder.
    WriteLine(writer, IsOfficialCampaignFolder(CampaignFolder) ? OfficialKind : UserKind);
    WriteLine(writer, QFileInfo(QDir::cleanPath(CampaignFolder)).fileName());
    SpyOps.Save(writer);
}

void TGameEngine::LoadGameState(TSaveReader& reader, const TCampaignFolders& folders) {
    ViceLeadersEnabled = reader.ReadBool();
    Issues.Load(reader, nullptr);
    Parties.Load(reader);
    RootUnit = std::make_unique<TPU>(this, nullptr);
    RootUnit->Load(reader, Parties);
    RootUnit->SeatsP.Init();
    Players.Load(reader, this);
    IssuesG.RegisterLoadedPlatforms();
    RootUnit->LoadElectorates(reader);
    Players.LoadPlayerBlocks(reader);
    RunningMates.Load(reader);
    LeaderActivities.Load(reader);
    AdTypes.Load(reader);
    CreationProgress.UpgradeCostPerTime = ReadReal(reader, Money);
    CreationProgress.UpgradeCpsPerTime = ReadWhole(reader, Rule);
    LeaderRoster.MaintainCost = ReadReal(reader, Money);
    CampaignPoints.BaseCp = ReadReal(reader, Rule);
    CampaignPoints.CpPerCommandStrength = ReadWhole(reader, Rule);
    Surrogates.Load(reader);
    // -1 between turns; any other place must be a player's.
    CurrentPlayerIndex = ReadIntInRange(reader, -1, PlayerCount() - 1);
    Calendar.Load(reader);
    Debates.Load(reader);
    Economy.Load(reader);
    Endorsers.Load(reader, Parties, *this);
    for (const auto& player : Players.List) {
        player->EndorserOffers = std::make_unique<TEndorserOffers>();
        player->EndorserOffers->Load(reader, *this);
    }
    Events.Load(reader, RootUnit->Issues);
    ScenarioFactors.Load(reader);
    if (ProductInfo.IsCongressional)
        VicePresidentPartyId = reader.ReadText();
    GameSettings.Load(reader);
    Elections.AllowMinorityWithoutWorkableMajority = reader.ReadBool();
    Elections.FundamentalUnitsIdenticalToSecondary = reader.ReadBool();
    Elections.GeneralElectionStarted = reader.ReadBool();
    Interviews.Load(reader);
    UnitStandings.ChanceDecayPerDay = ReadWhole(reader, Rule);
    UnitStandings.RequiredForBigMo = ReadWhole(reader, Rule);
    UnitStandings.RequiredForMedMo = ReadWhole(reader, Rule);
    News.Load(reader);
    RegionalOps.Load(reader);
    Setup.UniversalAlienated = reader.ReadReal();
    ScenarioTexts.Load(reader);
    PollStore.Load(reader);
    Scandals.Load(reader);
    LoadCampaign(*this, reader, folders);
    RestoreTwoRoundDates(*this, reader);
    SpyOps.Load(reader);

    // What the body names by id or name and what it does not hold at all.
    Players.Current = Players.GetPlayerAt(CurrentPlayerIndex);
    Parties.ResolveLoaded(*RootUnit, reader.Source());
    Players.LinkLoaded(*this, reader.Source());
    PollStore.ResolveLoaded();
    // The body holds no leader's issue differences; the vote count and the seat totals are not taken again
    // here, as that would move the saved shares (see game/README.md).
    IssuesG.RefreshLeaderDistances();
    // The daily phases index a unit's issues by their national position.
    if (!IssuesG.UnitsHoldNationalIssueOrder())
        reader.Fail(QStringLiteral("a political unit does not hold the game's issues in their order"));
    Setup.Created = true;
}

// ---- The per-player blocks ----

void TGameEngine::TPlayers::SavePlayerBlocks(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(List.size()));
    for (const auto& player : List) {
        player->Ads.Save(writer);
        player->PlayerTheme.Save(writer);
        player->PolicySpeeches.Save(writer);
    }
    WriteCount(writer, static_cast<qsizetype>(List.size()));
    for (const auto& player : List) {
        const TLeader& leader = *player->Leader;
        leader.Activities->Save(writer);
        leader.Relations->Save(writer);
        SaveUnitPairs(writer, leader.BarnstormCounts.Counts);
        WriteCount(writer, leader.GetPercentageBonusCount());
        for (const TLeader::TPercentageBonus& bonus : leader.PercentageBonuses) {
            WriteLine(writer, bonus.Bonus);
            WriteUnitReference(writer, bonus.Unit);
        }
        SaveFocus(writer, leader.DebateFocus);
    }
}

void TGameEngine::TPlayers::LoadPlayerBlocks(TSaveReader& reader) {
    const int count = static_cast<int>(List.size());
    ReadSameCount(reader, count, QStringLiteral("players"));
    for (const auto& player : List) {
        player->Ads.SetEngine(Engine);
        player->Ads.Load(reader, Engine);
        player->PlayerTheme.Load(reader, *Engine);
        player->PolicySpeeches.Load(reader, *Engine);
    }
    ReadSameCount(reader, count, QStringLiteral("players"));
    const TUnitIndex units(Engine->RootUnit.get());
    for (const auto& player : List) {
        TLeader* leader = player->Leader;
        if (!leader)
            reader.Fail(QStringLiteral("a player without a candidate"));
        leader->Activities = std::make_unique<TActivities>(Engine, leader->Id);
        leader->Activities->Load(reader);
        leader->Relations = std::make_unique<TRelations>(leader);
        leader->Relations->Load(reader, Engine->Parties, leader);
        LoadUnitPairs(reader, leader->BarnstormCounts.Counts, units, false);
        const int bonuses = ReadCount(reader, 2);
        leader->PercentageBonuses.clear();
        for (int i = 0; i < bonuses; ++i) {
            const int bonus = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
            leader->AddPercentageBonus(bonus, ReadUnit(reader, units));
        }
        leader->DebateFocus = LoadFocus(reader, *this);
    }
}

// ---- The running mates ----

void TGameEngine::TRunningMates::Save(TSaveWriter& writer) const {
    std::vector<ViceLeader*> mates;
    ListAllViceLeaders(mates);
    WriteCount(writer, static_cast<qsizetype>(mates.size()));
    for (const ViceLeader* mate : mates) {
        SaveRunningMateActivities(writer, mate->Activities.get());
        SaveUnitPairs(writer, mate->BarnstormCounts);
        SaveUnitPairs(writer, mate->RegionalBonuses);
        if (mate->RunningMateOf && mate->RunningMateOf->Leader) {
            WriteLine(writer, FocusMarker);
            WriteLine(writer, mate->RunningMateOf->Leader->Id);
        } else {
            WriteLine(writer, nullptr);
        }
        WriteUnitReference(writer, mate->HomeUnit);
    }
}

void TGameEngine::TRunningMates::Load(TSaveReader& reader) {
    std::vector<ViceLeader*> mates;
    ListAllViceLeaders(mates);
    ReadSameCount(reader, static_cast<int>(mates.size()), QStringLiteral("running mates"));
    const TUnitIndex units(Engine->RootUnit.get());
    for (ViceLeader* mate : mates) {
        mate->Activities = LoadRunningMateActivities(reader, Engine, mate->Id);
        LoadUnitPairs(reader, mate->BarnstormCounts, units, false);
        LoadUnitPairs(reader, mate->RegionalBonuses, units, true);
        mate->RunningMateOf = nullptr;
        if (!reader.TakeNull()) {
            if (reader.ReadText() != FocusMarker)
                reader.Fail(QStringLiteral("the debate focus is not marked \"%1\"").arg(FocusMarker));
            mate->RunningMateOf = LoadFocus(reader, Engine->Players);
        }
        mate->HomeUnit = ReadOptionalUnit(reader, units);
    }
}
