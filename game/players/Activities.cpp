#include "Activities.h"

#include "Game_engine.h"
#include "Political_unit.h"
#include "Save_steps.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int LinesPerActivity = 6;

bool IsOn(const TActivity& activity, TDateValue date) {
    return activity.Date == date;
}

} // namespace

TActivity* TActivities::AddActivity(TDateValue date) {
    List.push_back(std::make_unique<TActivity>(date));
    return List.back().get();
}

void TActivities::RemoveActivity(const TActivity* activity) {
    for (auto it = List.begin(); it != List.end(); ++it)
        if (it->get() == activity) {
            List.erase(it);
            return;
        }
}

void TActivities::RemoveLastOnDate(int kind, TDateValue date) {
    for (auto it = List.rbegin(); it != List.rend(); ++it)
        if ((*it)->Kind == kind && IsOn(**it, date)) {
            List.erase(std::next(it).base());
            return;
        }
}

void TActivities::Clear() {
    List.clear();
}

TActivity* TActivities::GetActivity(int index) const {
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("activity index out of range");
    return List[static_cast<std::size_t>(index)].get();
}

void TActivities::CollectOnDate(std::vector<TActivity*>& target, int kind, TDateValue date) const {
    for (const auto& activity : List)
        if (activity->Kind == kind && IsOn(*activity, date))
            target.push_back(activity.get());
}

TActivity* TActivities::FindSurrogateActivityOnDate(TDateValue date, const QString& headline) const {
    for (const auto& activity : List)
        if (activity->Kind == 7 && IsOn(*activity, date) && activity->StoryHeadline == headline)
            return activity.get();
    return nullptr;
}

int TActivities::CountForOnDate(int kind, TDateValue date) const {
    int count = 0;
    for (const auto& activity : List)
        if (activity->Kind == kind && IsOn(*activity, date))
            ++count;
    return count;
}

int TActivities::CountOnDate(TDateValue date) const {
    int count = 0;
    for (const auto& activity : List)
        if (IsOn(*activity, date))
            ++count;
    return count;
}

QString TActivities::SummaryText(int kind, TDateValue date) const {
    TPU* root = Engine ? Engine->RootUnit.get() : nullptr;
    if (!root)
        return QString();
    std::vector<std::pair<const TPU*, int>> tally;
    for (const auto& activity : List) {
        if (activity->Kind != kind || !IsOn(*activity, date))
            continue;
        const TPU* unit = root->FindByName(activity->UnitName);
        if (!unit)
            continue;
        auto entry =
            std::find_if(tally.begin(), tally.end(), [unit](const auto& e) { return e.first == unit; });
        if (entry == tally.end())
            tally.emplace_back(unit, 1);
        else
            ++entry->second;
    }
    QString text;
    for (const auto& [unit, count] : tally) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += unit->Description.Abbreviation;
        if (count > 1)
            text += QStringLiteral("x") + QString::number(count);
    }
    return text;
}

int TActivities::GetCommandPointCost(int kind) {
    return kind == 3 || kind == 6 ? 2 : 1;
}

int TActivities::GetCommandPointsOnDate(TDateValue date) const {
    int points = 0;
    for (int kind = 1; kind <= 6; ++kind)
        points += CountForOnDate(kind, date) * GetCommandPointCost(kind);
    return points;
}

void TActivities::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetCount());
    for (const auto& activity : List) {
        WriteDayLine(writer, activity->Date);
        WriteLine(writer, activity->Kind);
        WriteLine(writer, activity->IssueName);
        WriteLine(writer, activity->LeaderName);
        WriteLine(writer, activity->UnitName);
        WriteLine(writer, activity->StoryHeadline);
    }
}

void TActivities::Load(TSaveReader& reader) {
    const int count = ReadCount(reader, LinesPerActivity);
    List.clear();
    for (int i = 0; i < count; ++i) {
        auto activity = std::make_unique<TActivity>(ReadDayLine(reader));
        activity->Kind = reader.ReadInt();
        activity->IssueName = reader.ReadText();
        activity->LeaderName = reader.ReadText();
        activity->UnitName = reader.ReadText();
        activity->StoryHeadline = reader.ReadText();
        List.push_back(std::move(activity));
    }
}

namespace {

const QString RunningMateMarker = QStringLiteral("ACTIVITIES");

} // namespace

void SaveRunningMateActivities(TSaveWriter& writer, const TActivities* activities) {
    if (!activities) {
        WriteLine(writer, nullptr);
        return;
    }
    WriteLine(writer, RunningMateMarker);
    activities->Save(writer);
}

std::unique_ptr<TActivities> LoadRunningMateActivities(TSaveReader& reader, TGameEngine* engine,
                                                       const QString& ownerName) {
    if (reader.TakeNull())
        return nullptr;
    const QString marker = reader.ReadText();
    if (marker != RunningMateMarker)
        reader.Fail(
            QStringLiteral("\"%1\" stands where a running mate's activities or NULL belong").arg(marker));
    auto activities = std::make_unique<TActivities>(engine, ownerName);
    activities->Load(reader);
    return activities;
}
