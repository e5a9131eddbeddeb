#pragma once
// A node of the political-unit tree: the universal unit (the nation) at the root, units where votes are cast
// at the leaves, abstract units in between summing their children. Holds what the rules built so far need;
// the node grows with the rules that need more of it.

#include "Issues.h"
#include "Save_lines.h"

#include <memory>
#include <vector>

class TGameEngine;

// What a unit's figures say about it.
struct TPUDescription {
    QString DisplayAbbreviation;
    double Population = 0;
};

class TPU {
public:
    TPU(TGameEngine* engine, TPU* parent) : Engine(engine), Parent(parent) {}
    TPU(const TPU&) = delete;
    TPU& operator=(const TPU&) = delete;

    // What kind of unit this is, set right after the unit is made (from the campaign, or as saved).
    struct TKind {
        // 0: votes are cast here; 1: results are summed from the children. A saved game may hold others.
        int Value = 0;
        TPU* const Owner;

        bool IsFundamental() const { return Value == 0; }
        // The root of the tree, whatever its value.
        bool IsUniversal() const { return Owner->Parent == nullptr; }
        bool IsAbstract() const { return Value == 1; }
        bool IsIntermediate() const { return IsAbstract() && !IsUniversal(); }
    };

    TGameEngine* const Engine;
    TPU* const Parent;
    TKind Kind{0, this};
    // Saved games name a unit by it.
    QString Name;
    TPUDescription Description;
    // The unit's own copies of the game's issues, in campaign order.
    TIssues Issues{this};

    // Direct children in campaign order; the unit owns them.
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // Null outside 0..GetChildCount()-1.
    TPU* GetChild(int index) const {
        if (index < 0 || index >= GetChildCount())
            return nullptr;
        return children[static_cast<std::size_t>(index)].get();
    }
    TPU* AddChild(std::unique_ptr<TPU> child) {
        children.push_back(std::move(child));
        return children.back().get();
    }
    // The first unit of this unit's tree with exactly that name: this unit, then its children, then each
    // child's tree in child order; null when none has it.
    TPU* FindByName(const QString& name);

private:
    std::vector<std::unique_ptr<TPU>> children;
};

// A reference to a unit in a saved block: its name, or the absent-object line for none.
void WriteUnitReference(TSaveWriter& writer, const TPU* unit);
// A name no unit under root has is a damaged save.
TPU* ReadUnitReference(TSaveReader& reader, TPU* root);
// As ReadUnitReference, where the absent-object line stands for no unit.
TPU* ReadOptionalUnitReference(TSaveReader& reader, TPU* root);
