// Copying, renaming and deleting a political unit. A unit is named by id in several files; renames and
// deletions walk the places Id_references.h lists for units, so that what the integrity check reads is what
// these edits keep in step, and each runs as one edit of the store: refused or failed, it changes nothing.

#include "Campaign_tx.h"
#include "Id_references.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include <cstring>
#include <QHash>
#include <vector>

using tinyxml2::XMLElement;
using namespace StoreXml;
using IdReferences::TReference;
using IdReferences::TTarget;
using UnitTree::TLevel;

namespace {

// Every file, so that a place added to the reference table in any file is put back on a failure too.
const std::initializer_list<TCampaignFile> AllFiles = {
    TCampaignFile::Scenario,       TCampaignFile::Parties,     TCampaignFile::Issues,
    TCampaignFile::PoliticalUnits, TCampaignFile::Percentages, TCampaignFile::Relations,
    TCampaignFile::Events,         TCampaignFile::Endorsers,   TCampaignFile::Ads,
    TCampaignFile::RankedChoice,
};

bool EndsWith(const std::string& path, const char* tail) {
    const std::string end(tail);
    return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// A home unit or a convention's unit names one unit where one is needed: it is pointed elsewhere, never
// removed. Every other place is an entry of a list that only describes the unit.
bool IsSingleValued(const TReference& reference) {
    return EndsWith(reference.path, "home_political_unit") ||
           EndsWith(reference.path, "convention>political_unit");
}

// Calls visit(reference, element) for each element at a place that names a unit, row by row. A row's
// elements are gathered before the first visit, so a visit may remove the element it is given.
template <typename F> void ForEachUnitReference(const TCampaignTx& store, F&& visit) {
    for (const TReference& reference : IdReferences::All()) {
        if (reference.target != TTarget::Unit)
            continue;
        for (XMLElement* element : IdReferences::ElementsAt(store.Root(reference.file), reference.path))
            visit(reference, element);
    }
}

// The level at which the element stands in the store's unit tree; false for an element that is no unit of
// it.
bool LevelInTree(const TCampaignTx& store, const XMLElement* unit, TLevel& level) {
    return unit && UnitTree::Find(store.GetUniversalPoliticalUnit(),
                                  [&](const XMLElement* candidate, const XMLElement*, TLevel at) {
                                      level = at;
                                      return candidate == unit;
                                  });
}

QStringList AllUnitIds(const TCampaignTx& store) {
    QStringList ids;
    UnitTree::Find(store.GetUniversalPoliticalUnit(),
                   [&ids](const XMLElement* unit, const XMLElement*, TLevel) {
                       ids.append(TCampaignTx::GetPoliticalUnitId(unit));
                       return false;
                   });
    return ids;
}

void CheckNewUnitId(const TCampaignTx& store, const XMLElement* unit, const QString& newId) {
    if (!TCampaignTx::IsUsableId(newId))
        throw EEditRefused(
            QStringLiteral("\"%1\" cannot be an id: an id must not be empty, nor hold line breaks, "
                           "tabs or other control characters.")
                .arg(newId));
    const XMLElement* holder = UnitTree::Find(
        store.GetUniversalPoliticalUnit(), [&](const XMLElement* other, const XMLElement*, TLevel) {
            return other != unit &&
                   TCampaignTx::GetPoliticalUnitId(other).compare(newId, Qt::CaseInsensitive) == 0;
        });
    if (holder)
        throw EEditRefused(
            QStringLiteral("The id \"%1\" is taken by another region (letter case is ignored).").arg(newId));
}

TLevel CheckedLevel(const TCampaignTx& store, const XMLElement* unit) {
    TLevel level = TLevel::Universal;
    if (!LevelInTree(store, unit, level))
        throw EEditRefused(QStringLiteral("The region is not one of the campaign's."));
    return level;
}

// The first unit of the first secondary unit, else the first of the second; null when neither holds one.
XMLElement* SubstituteUnit(const TCampaignTx& store) {
    XMLElement* universal = store.GetUniversalPoliticalUnit();
    for (int index : {0, 1})
        if (XMLElement* unit = TCampaignTx::GetChildPoliticalUnitByIndex(
                TCampaignTx::GetChildPoliticalUnitByIndex(universal, index), 0))
            return unit;
    return nullptr;
}

// One unit's removal, for each unit a deletion takes. The references re-pointed so far are kept with the
// id each named first, so that a reference moved on again by a later step is reported once.
class TUnitRemoval {
public:
    // The deleted unit is the one the author chose, whichever of the units under it needs the substitute.
    TUnitRemoval(TCampaignTx& store, const QString& deleted) : store(store), deleted(deleted) {}

    void RemoveOne(XMLElement* unit) {
        const QString id = TCampaignTx::GetPoliticalUnitId(unit);
        TCampaignTx::DeleteElement(unit);
        // A reference without id names no unit, so a unit without one takes none with it; while another unit
        // keeps the id, the references may be that unit's.
        if (id.isEmpty() || store.FindPoliticalUnit(id))
            return;
        // Found after the unit left the tree, so it is never the unit itself.
        QString substitute;
        ForEachUnitReference(store, [&](const TReference& reference, XMLElement* element) {
            if (AttributeText(element, reference.attribute) != id)
                return;
            if (!IsSingleValued(reference)) {
                TCampaignTx::DeleteElement(element);
                return;
            }
            if (substitute.isEmpty())
                substitute = SubstituteId();
            if (!moved.contains(element)) {
                order.push_back({reference.file, element});
                moved.insert(element, id);
            }
            element->SetAttribute(reference.attribute, substitute.toUtf8().constData());
        });
    }

    QStringList Notes() const {
        QStringList notes;
        for (const auto& [file, element] : order)
            notes.append(QStringLiteral("%1: %2 is now \"%3\", in place of the deleted \"%4\".")
                             .arg(CampaignFileName(file), Holder(element), AttributeText(element, "id"),
                                  moved.value(element)));
        return notes;
    }

private:
    QString SubstituteId() const {
        const QString id = TCampaignTx::GetPoliticalUnitId(SubstituteUnit(store));
        if (id.isEmpty())
            throw EEditRefused(
                QStringLiteral("The region \"%1\" cannot be deleted: no region is left to take its "
                               "place as a home region or a convention's region.")
                    .arg(deleted));
        return id;
    }

    // "the home region of leader "SOC_HALVORSEN"", "the convention region of party "SOC"": the reference
    // and the nearest enclosing element that has an id.
    static QString Holder(const XMLElement* element) {
        const QString what =
            std::strcmp(element->Name(), "home_political_unit") == 0
                ? QStringLiteral("home region")
                : QString::fromUtf8(ParentElement(element)->Name()) + QStringLiteral(" region");
        for (const XMLElement* at = ParentElement(element); at; at = ParentElement(at))
            if (at->Attribute("id"))
                return QStringLiteral("the %1 of %2 \"%3\"")
                    .arg(what, QString::fromUtf8(at->Name()), AttributeText(at, "id"));
        return QStringLiteral("the ") + what;
    }

    TCampaignTx& store;
    const QString deleted;
    QHash<const XMLElement*, QString> moved;
    std::vector<std::pair<TCampaignFile, const XMLElement*>> order;
};

} // namespace

// ---- Support figures

XMLElement* TCampaignTx::FindPercentagesPoliticalUnit(const QString& unitId) const {
    XMLElement* root = Root(TCampaignFile::Percentages);
    if (!root || std::strcmp(root->Name(), "percentages") != 0)
        return nullptr;
    for (XMLElement* entry = Child(Child(root, "political_units"), "political_unit"); entry;
         entry = entry->NextSiblingElement())
        if (HasId(entry, unitId))
            return entry;
    return nullptr;
}

XMLElement* TCampaignTx::CopyPercentagesPoliticalUnit(const XMLElement* sourceUnit, const QString& newId,
                                                      const QString& anchorId) {
    const XMLElement* figures = FindPercentagesPoliticalUnit(GetPoliticalUnitId(sourceUnit));
    if (!figures)
        return nullptr;
    XMLElement* list = const_cast<XMLElement*>(ParentElement(figures));
    XMLElement* entry = list->GetDocument()->NewElement("political_unit");
    XMLElement* anchor = FindPercentagesPoliticalUnit(anchorId);
    if (anchor && ParentElement(anchor) == list)
        list->InsertAfterChild(anchor, entry);
    else
        list->InsertEndChild(entry);
    CopyChildNodes(entry, figures, list->GetDocument());
    entry->SetAttribute("id", newId.toUtf8().constData());
    return entry;
}

// ---- Copies

void TUnitsXml::CollectChildPoliticalUnits(XMLElement* unit, TIntKeyList& list) {
    CollectChildElements(Child(unit, "political_units"), QStringLiteral("political_unit"), list);
}

TEditResult TCampaignTx::CopyPoliticalUnit(XMLElement* sourceUnit, const QString& newId) {
    return RunEdit({TCampaignFile::PoliticalUnits, TCampaignFile::Percentages}, [&](TEditResult& result) {
        if (CheckedLevel(*this, sourceUnit) == TLevel::Universal)
            throw EEditRefused(
                QStringLiteral("Can't create another universal region! Select a different region "
                               "to create a new region from."));
        CheckNewUnitId(*this, nullptr, newId);

        XMLElement* copy = sourceUnit->GetDocument()->NewElement("political_unit");
        sourceUnit->Parent()->InsertAfterChild(sourceUnit, copy);
        CopyChildNodes(copy, sourceUnit, copy->GetDocument());
        copy->SetAttribute("id", newId.toUtf8().constData());
        result.made = copy;
        if (!IsPoliticalUnitAbstract(copy)) {
            CopyPercentagesPoliticalUnit(sourceUnit, newId, GetPoliticalUnitId(sourceUnit));
            return;
        }

        // The copy's units are paired with the source's by place, which holds even where ids repeat.
        XMLElement* sourceList = Child(sourceUnit, "political_units");
        XMLElement* copyList = Child(copy, "political_units");
        const int count = CountChildElements(copyList, QStringLiteral("political_unit"));
        if (count == 0)
            return;
        QStringList taken = AllUnitIds(*this);
        QString anchorId =
            GetPoliticalUnitId(GetChildElementAt(sourceList, QStringLiteral("political_unit"), count - 1));
        for (int index = 0; index < count; ++index) {
            XMLElement* unit = GetChildElementAt(copyList, QStringLiteral("political_unit"), index);
            const XMLElement* source = GetChildElementAt(sourceList, QStringLiteral("political_unit"), index);
            const QString unitId = UniqueId(GetPoliticalUnitId(unit), taken);
            taken.append(unitId);
            unit->SetAttribute("id", unitId.toUtf8().constData());
            if (CopyPercentagesPoliticalUnit(source, unitId, anchorId))
                anchorId = unitId;
        }
    });
}

// ---- Renames

TEditResult TCampaignTx::ChangePoliticalUnitId(XMLElement* unit, const QString& newId) {
    return RunEdit(AllFiles, [&](TEditResult&) {
        CheckedLevel(*this, unit);
        const QString oldId = GetPoliticalUnitId(unit);
        if (oldId.isEmpty())
            throw EEditRefused(
                QStringLiteral("The region has no id, so no reference can be told to be its."));
        CheckNewUnitId(*this, unit, newId);
        const QByteArray utf8 = newId.toUtf8();
        ForEachUnitReference(*this, [&](const TReference& reference, XMLElement* element) {
            if (AttributeText(element, reference.attribute) == oldId)
                element->SetAttribute(reference.attribute, utf8.constData());
        });
        unit->SetAttribute("id", utf8.constData());
    });
}

// ---- Deletions

TEditResult TCampaignTx::DeletePoliticalUnit(XMLElement* unit) {
    return RunEdit(AllFiles, [&](TEditResult& result) {
        TLevel level = CheckedLevel(*this, unit);
        if (level == TLevel::Universal)
            throw EEditRefused(QStringLiteral("The universal region cannot be deleted."));
        XMLElement* region = const_cast<XMLElement*>(UnitTree::EnclosingUnit(unit));
        // A fundamental unit is its secondary unit's share of the map in the presidential edition: the two go
        // together.
        if (level == TLevel::Fundamental && Edition->IsPresidential) {
            unit = region;
            level = TLevel::Secondary;
        }
        if (level == TLevel::Fundamental && GetChildPoliticalUnitCount(region) == 1)
            throw EEditRefused(
                QStringLiteral("The region \"%1\" is the only one of \"%2\" and cannot be deleted.")
                    .arg(GetPoliticalUnitId(unit), GetPoliticalUnitId(region)));
        if (level == TLevel::Secondary && GetChildPoliticalUnitCount(GetUniversalPoliticalUnit()) == 1)
            throw EEditRefused(
                QStringLiteral("The region \"%1\" is the last of its level and cannot be deleted.")
                    .arg(GetPoliticalUnitId(unit)));

        TUnitRemoval removal(*this, GetPoliticalUnitId(unit));
        // The list is complete before the first unit goes, so the removals do not disturb the walk.
        TIntKeyList units;
        if (level == TLevel::Secondary)
            CollectChildPoliticalUnits(unit, units);
        for (int index = 0; index < units.Count(); ++index)
            removal.RemoveOne(static_cast<XMLElement*>(units.DataAt(index)));
        removal.RemoveOne(unit);
        result.notes = removal.Notes();
    });
}
