#include "Ads.h"

#include "Ad_types.h"
#include "Game_engine.h"
#include "Save_steps.h"

#include <stdexcept>

TAd* TAds::CreateAd(TPlayer* player, TAdType* adType, int qualityLevel, const std::vector<TPU*>& units,
                    TPU* unit, bool targeted, TDateValue date) {
    if (!adType)
        return nullptr;
    list.push_back(std::make_unique<TAd>(player, Engine, qualityLevel, adType, units, unit, targeted, date));
    return list.back().get();
}

void TAds::ChangeAdType(TAd& ad, TAdType* adType, double chance) {
    ad.SetAdType(adType);
    ad.TakeQualityLevel();
    if (adType) {
        ad.UniversalDistribution = adType->UniversalDistribution;
        ad.BasePower = adType->BasePower;
        ad.MaxRunsPerUnit = adType->MaxTurnsCanRun;
        ad.AttackBackfireChance = adType->AttackBackfireChance;
        ad.AttackPowerBonus = adType->AttackPowerBonus;
    }
    ad.ChanceHighlySuccessful = chance;
}

void TAds::DeleteAdAt(int index) {
    if (index < 0 || index >= GetAdCount())
        throw std::out_of_range("ad index out of range");
    list.erase(list.begin() + index);
}

void TAds::DeleteAd(const TAd* ad) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == ad)
            return DeleteAdAt(static_cast<int>(i));
    DeleteAdAt(-1);
}

void TAds::AdvanceAll(QStringList& messages) {
    for (int i = 0; i < GetAdCount(); ++i)
        list[static_cast<std::size_t>(i)]->AdvanceProduction(messages);
}

TAd* TAds::GetAd(int index) const {
    if (index < 0 || index >= GetAdCount())
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

bool TAds::AnyInProduction() const {
    return GetFirstProductionCounter(nullptr) != nullptr;
}

bool TAds::InProductionFor(const TAd& ad, const TPU* unit) const {
    return ad.TurnsLeft > 0 && (!unit || ad.LocalizedTo == unit);
}

int TAds::CountInProduction(const TPU* unit) const {
    int count = 0;
    for (const auto& ad : list)
        if (InProductionFor(*ad, unit))
            ++count;
    return count;
}

TAd* TAds::GetFirstProductionCounter(const TPU* unit) const {
    for (const auto& ad : list)
        if (InProductionFor(*ad, unit))
            return ad.get();
    return nullptr;
}

double TAds::GetEffectInUnit(const TPlayer* player, const TPU* unit) const {
    const TPU* root = Engine ? Engine->RootUnit.get() : nullptr;
    double sum = 0.0;
    for (const auto& ad : list) {
        if (ad->Halted)
            continue;
        if (ad->IsRunningInUnit(unit))
            sum += ad->GetPower(player, unit);
        if (unit != root && ad->IsRunningInUnit(root))
            sum += ad->GetPower(player, unit);
    }
    return sum;
}

void TAds::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetAdCount());
    for (const auto& ad : list)
        ad->Save(writer);
}

void TAds::Load(TSaveReader& reader, TGameEngine* engine) {
    Engine = engine;
    const int count = ReadCount(reader, TAd::BlockFixedLines + TAdType::BlockFixedLines);
    list.clear();
    for (int i = 0; i < count; ++i) {
        auto ad = std::make_unique<TAd>(Engine);
        ad->Load(reader, engine);
        list.push_back(std::move(ad));
    }
}
