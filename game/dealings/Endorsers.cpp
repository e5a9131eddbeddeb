#include "Endorsers.h"

#include "Game_engine.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Perc.h"
#include "Poll.h"
#include "Save_steps.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cmath>

namespace {

int ScoreOf(const TPlayer* player, const TEndorser* endorser) {
    if (!player->EndorserOffers)
        return -1;
    const TIntKeyList& scores = player->EndorserOffers->Scores;
    return scores.KeyAt(scores.IndexOfData(endorser));
}

// The active players' leaders by their score toward the endorser, highest first, in the exchange sort's
// order for equal scores.
TIntKeyList Standings(const TGameEngine& engine, const TEndorser* endorser) {
    TIntKeyList list;
    for (const auto& player : engine.Players.List)
        if (!player->Eliminated)
            list.Add(ScoreOf(player.get(), endorser), player->Leader);
    list.Sort(1);
    return list;
}

} // namespace

TEndorser* TEndorsers::GetEndorser(int index) const {
    if (index < 0 || index >= GetEndorserCount())
        return nullptr;
    return List[static_cast<std::size_t>(index)].get();
}

TEndorser* TEndorsers::FindById(const QString& id) const {
    for (const auto& endorser : List)
        if (endorser->Id == id)
            return endorser.get();
    return nullptr;
}

TEndorser* TEndorsers::Add(std::unique_ptr<TEndorser> endorser) {
    List.push_back(std::move(endorser));
    return List.back().get();
}

TLeader* TEndorsers::FindLeadingLeader(int place, const TEndorser* endorser, int& score) const {
    const TIntKeyList standings = Standings(*Engine, endorser);
    score = standings.KeyAt(place - 1);
    return static_cast<TLeader*>(standings.DataAt(place - 1));
}

int TEndorsers::GetLeaderRank(const TEndorser* endorser, const TLeader* leader) const {
    if (!leader)
        return 0;
    return Standings(*Engine, endorser).IndexOfData(leader) + 1;
}

void TEndorsers::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetEndorserCount());
    for (const auto& endorser : List)
        endorser->Save(writer);
    WriteLine(writer, NewEndorsersAvailable);
}

void TEndorsers::Load(TSaveReader& reader, const TParties& parties, TGameEngine& engine) {
    Engine = &engine;
    List.clear();
    // The shortest endorser block: 30 lines with every count 0.
    const int count = ReadCount(reader, 30);
    for (int i = 0; i < count; ++i) {
        auto endorser = std::make_unique<TEndorser>(&engine);
        endorser->Load(reader, parties, engine);
        List.push_back(std::move(endorser));
    }
    NewEndorsersAvailable = reader.ReadBool();
}

// ---- game creation and the day ----

int TEndorsers::GetDailyScoreGain(const TPlayer* player, const TEndorser* endorser) const {
    // Before the first national poll, or with one holding no national result, the poll term counts 0.
    const TPerc* national = TPoll::PercForUnit(Engine->PollStore.National.Latest(), Engine->RootUnit.get());
    const double share = national ? national->GetCandidatePercent(player->Leader, 4, -1) : 0.0;
    return GetDailyScoreGain(player, endorser, share);
}

int TEndorsers::GetDailyScoreGain(const TPlayer* player, const TEndorser* endorser, double nationalShare) {
    const TLeader* leader = player->Leader;
    const double command = ScaleAttributeToFive(leader->CommandStrength) / 2.0;
    const double base = std::min(4.0, RoundToDigits(command + nationalShare / 10.0, 0));
    double position = 0;
    if (endorser->Issue)
        position = leader->Platform.GetPosition(endorser->Issue);
    else if (endorser->Engine && endorser->Engine->RootUnit)
        position = endorser->Engine->RootUnit->Issues.GetAveragePosition(player, true, false);
    const double distance = std::abs(position - endorser->Position);
    return std::max(0, SaturatedInt(base - 3.0 * distance));
}

void TEndorsers::RecheckRequirements() {
    for (const auto& endorser : List)
        endorser->RecheckRequirement();
}

void TEndorsers::EndorseSurrogatesLeaders() {
    for (const auto& endorser : List) {
        if (!endorser->IsPotentialSurrogate)
            continue;
        const TSurrogate* surrogate = Engine->Surrogates.FindSurrogate(endorser->SurrogateId);
        if (!surrogate)
            continue;
        if (TPlayer* player = Engine->Players.FindPlayerByLeaderId(surrogate->WorksFor))
            endorser->SetStatus(TEndorser::Endorsed, player);
    }
}

void TEndorsers::EndorseOwnLeaders() {
    for (const auto& endorser : List)
        for (int i = 0; i < Engine->PlayerCount(); ++i) {
            TPlayer* player = Engine->Players.GetPlayerAt(i);
            if (player->Leader && player->Leader->Id == endorser->Id)
                endorser->SetStatus(TEndorser::Endorsed, player);
        }
}

void TEndorsers::EndorseOwnViceLeaders() {
    for (const auto& endorser : List)
        for (int i = 0; i < Engine->PlayerCount(); ++i) {
            TPlayer* player = Engine->Players.GetPlayerAt(i);
            if (player->RunningMate && player->RunningMate->Id == endorser->Id)
                endorser->SetStatus(TEndorser::Endorsed, player);
        }
}

void TEndorsers::DailyRefresh(const TProduct& product) {
    if (product.IsCongressional)
        return;
    AnnounceNewEndorsers();
    EndorseOwnViceLeaders();
}

void TEndorsers::AnnounceNewEndorsers() {
    NewEndorsersAvailable = false;
    std::vector<const TEndorser*> announced;
    QStringList unitNames;
    bool anyNational = false;
    for (const auto& endorser : List) {
        if (endorser->StartDate - 1 != Engine->Calendar.CurrentDate)
            continue;
        NewEndorsersAvailable = true;
        announced.push_back(endorser.get());
        if (endorser->National) {
            anyNational = true;
            continue;
        }
        for (const QString& name : endorser->UnitNames)
            if (!unitNames.contains(name, Qt::CaseInsensitive))
                unitNames.append(name);
    }
    if (!NewEndorsersAvailable)
        return;
    std::stable_sort(unitNames.begin(), unitNames.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });

    const auto namesWhere = [&](auto&& test) {
        QStringList names;
        for (const TEndorser* endorser : announced)
            if (test(*endorser))
                names.append(endorser->Name);
        return names.join(QStringLiteral(", "));
    };
    TPU* root = Engine->RootUnit.get();
    QString text = QStringLiteral("New endorser");
    if (announced.size() > 1)
        text += QLatin1Char('s');
    text += QStringLiteral(" available > ");
    if (anyNational) {
        text += (root ? root->Description.Name : QString()) + QStringLiteral(" > ") +
                namesWhere([](const TEndorser& e) { return e.National; });
    }
    QStringList unitParts;
    for (const QString& name : unitNames) {
        // A name no unit carries (a hand-edited save) is shown as it stands.
        const TPU* unit = root ? root->FindByName(name) : nullptr;
        const QString shown = unit ? unit->Description.Name : name;
        unitParts.append(shown + QStringLiteral(" > ") + namesWhere([&](const TEndorser& e) {
                             return e.UnitNames.contains(name, Qt::CaseInsensitive);
                         }));
    }
    if (!unitParts.isEmpty()) {
        if (anyNational)
            text += QStringLiteral(", ");
        text += unitParts.join(QStringLiteral(", "));
    }
    text += QLatin1Char('.');
    Engine->Notes.AddNote(nullptr, text, false, TNotes::Alerts);
}
