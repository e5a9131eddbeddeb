#include "Test_support.h"

#include <gtest/gtest.h>

QString FixturePath(const QString& relative) {
    return QStringLiteral(MERIDANE_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

int TScriptedRandom::Below(int n) {
    if (wholes.empty()) {
        ADD_FAILURE() << "unscripted random draw below " << n;
        return 0;
    }
    const int value = wholes.front();
    wholes.pop_front();
    EXPECT_TRUE(n <= 0 ? value == 0 : (value >= 0 && value < n)) << "scripted draw " << value << " below " << n;
    return value;
}

double TScriptedRandom::Unit() {
    if (units.empty()) {
        ADD_FAILURE() << "unscripted random real draw";
        return 0;
    }
    const double value = units.front();
    units.pop_front();
    return value;
}

namespace {
std::unique_ptr<TScriptedRandom> MakeScript(TScriptedRandom*& raw) {
    auto script = std::make_unique<TScriptedRandom>();
    raw = script.get();
    return script;
}
} // namespace

TScriptedRandomScope::TScriptedRandomScope() : script(nullptr), guard(MakeScript(script)) {}
