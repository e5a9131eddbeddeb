#pragma once
// The units of a new game's tree by name, built once for readers that look up many names: each name gives the
// unit TPU::FindByName from the root would give, without walking the tree again.

#include "Political_unit.h"

#include <QHash>
#include <QString>

class TUnitNameIndex {
public:
    explicit TUnitNameIndex(TPU* root) {
        if (!root)
            return;
        Add(root);
        AddBelow(root);
    }
    // Null for a name no unit has.
    TPU* Find(const QString& name) const { return units.value(name, nullptr); }

private:
    // A unit's children before any of their subtrees, as the search from the root meets them.
    void AddBelow(const TPU* unit) {
        for (int i = 0; i < unit->GetChildCount(); ++i)
            Add(unit->GetChild(i));
        for (int i = 0; i < unit->GetChildCount(); ++i)
            AddBelow(unit->GetChild(i));
    }
    void Add(TPU* unit) {
        if (!units.contains(unit->Name))
            units.insert(unit->Name, unit);
    }
    QHash<QString, TPU*> units;
};
