#include "Vice_leader.h"

#include "Political_unit.h"
#include "Save_steps.h"

ViceLeader::ViceLeader(const std::vector<TPU*>& units) : ViceLeader() {
    for (TPU* unit : units)
        if (unit && unit->Kind.IsFundamental())
            BarnstormCounts.Add(0, unit);
    IssueFamiliarityCounter = 10;
    DebatingCounter = 10;
    EnergyPoints = 100.0;
}

void ViceLeader::Save(TSaveWriter& writer) const {
    WriteLine(writer, Id);
    WriteLine(writer, PoliticalPointsCost);
    WriteLine(writer, ReservedNumber);
    Name.Save(writer);
    Portrait.Save(writer);
    WriteLine(writer, ReservedCode);
    WriteLine(writer, Location);
    WriteLine(writer, BaseLocation);
    for (bool flag : {ReservedFlag1, ReservedFlag2, ReservedFlag3})
        WriteLine(writer, flag);
    for (double level : {Leadership, Integrity, Experience, IssueFamiliarity})
        WriteLine(writer, level);
    WriteLine(writer, IssueFamiliarityCounter);
    for (double level : {Charisma, Stamina, Debating})
        WriteLine(writer, level);
    WriteLine(writer, DebatingCounter);
    WriteLine(writer, EnergyPoints);
    WriteLine(writer, StaminaLevel);
    WriteLine(writer, Sex.Value);
}

void ViceLeader::Load(TSaveReader& reader, const QString& id, TParty* party, TPlayer* player) {
    Id = id;
    Party = party;
    Player = player;
    PoliticalPointsCost = reader.ReadInt();
    ReservedNumber = reader.ReadInt();
    Name.Load(reader);
    Portrait.Load(reader);
    ReservedCode = reader.ReadInt();
    Location = reader.ReadText();
    BaseLocation = reader.ReadText();
    for (bool* flag : {&ReservedFlag1, &ReservedFlag2, &ReservedFlag3})
        *flag = ReadFlagLine(reader);
    for (double* level : {&Leadership, &Integrity, &Experience, &IssueFamiliarity})
        *level = reader.ReadReal();
    IssueFamiliarityCounter = reader.ReadInt();
    for (double* level : {&Charisma, &Stamina, &Debating})
        *level = reader.ReadReal();
    DebatingCounter = reader.ReadInt();
    EnergyPoints = reader.ReadReal();
    StaminaLevel = reader.ReadReal();
    Sex.Value = reader.ReadInt();
}
