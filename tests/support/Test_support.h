#pragma once
// Shared test helpers: scripted random draws and the path of the test fixtures.

#include "Random_source.h"

#include <QString>
#include <deque>
#include <memory>

QString FixturePath(const QString& relative);

// Hands out queued draws in order; a draw with nothing queued fails the running test and gives 0.
class TScriptedRandom : public TRandomSource {
public:
    std::deque<int> wholes;
    std::deque<double> units;
    int Below(int n) override;
    double Unit() override;
};

// Installs a scripted source for the life of the object.
class TScriptedRandomScope {
public:
    TScriptedRandomScope();
    TScriptedRandom& Script() { return *script; }

private:
    TScriptedRandom* script;
    TRandomSourceOverride guard;
};
