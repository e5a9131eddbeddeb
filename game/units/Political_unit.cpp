#include "Political_unit.h"

#include "Save_steps.h"

TPU* TPU::FindByName(const QString& name) {
    if (Name == name)
        return this;
    for (const auto& child : children)
        if (child->Name == name)
            return child.get();
    for (const auto& child : children)
        if (TPU* found = child->FindByName(name))
            return found;
    return nullptr;
}

void WriteUnitReference(TSaveWriter& writer, const TPU* unit) {
    if (unit)
        WriteLine(writer, unit->Name);
    else
        WriteLine(writer, nullptr);
}

TPU* ReadUnitReference(TSaveReader& reader, TPU* root) {
    return ReadReference(reader, QStringLiteral("political unit"),
                         [root](const QString& name) { return root ? root->FindByName(name) : nullptr; });
}

TPU* ReadOptionalUnitReference(TSaveReader& reader, TPU* root) {
    if (reader.TakeNull())
        return nullptr;
    return ReadUnitReference(reader, root);
}
