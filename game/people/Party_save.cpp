// The party's record in the saved game and the collection's block around the records.
#include "Party.h"

#include "Game_engine.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

// A debate, a candidate and a running mate each take more lines than this.
constexpr int MinimumRecordLines = 3;

// The picture's height, width, then every pixel's ARGB word as a signed number, row by row from the top.
void WritePicture(TSaveWriter& writer, const QImage& picture) {
    const QImage argb = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    WriteLine(writer, argb.height());
    WriteLine(writer, argb.width());
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            WriteLine(writer, static_cast<int>(argb.pixel(x, y)));
}

QImage ReadPicture(TSaveReader& reader) {
    const int height = reader.ReadInt();
    const int width = reader.ReadInt();
    if (height <= 0 || width <= 0)
        return QImage();
    // Checked before the picture is made, so a damaged size never asks for a huge picture.
    if (static_cast<qint64>(height) * width > reader.LinesLeft())
        reader.Fail(
            QStringLiteral("a picture of %1 x %2 pixels is more than the file holds").arg(height).arg(width));
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, static_cast<quint32>(reader.ReadInt()));
    return picture;
}

} // namespace

void TParty::Save(TSaveWriter& writer) const {
    WriteLine(writer, unsigned{MediumColor});
    WriteLine(writer, unsigned{LightColor});
    WriteLine(writer, unsigned{DarkColor});
    WriteLine(writer, Delegates.NoPrimaries);
    WriteLine(writer, Delegates.ConventionAnnounced);
    convention->Save(writer);
    WriteCount(writer, static_cast<qsizetype>(debates.size()));
    for (const auto& debate : debates)
        debate->Save(writer);
    WriteLine(writer, InDebates);
    // A new game reads its picture from the campaign folder; the saved game carries it from then on.
    WritePicture(writer, LoadPicture());
    WriteCount(writer, static_cast<qsizetype>(RegionalUnits.Units.size()));
    for (const TPU* unit : RegionalUnits.Units)
        WriteLine(writer, unit->Name);
    WriteLine(writer, Id);
    WriteLine(writer, Name);
    WriteLine(writer, NounName);
    WriteLine(writer, Abbreviation);
    WriteLine(writer, Funds);
    WriteLine(writer, RegionalAllUnits);
    WriteLine(writer, SeatsDisplayPosition);
    WriteLine(writer, BlockGrant);
    WriteLine(writer, BlockGrantHighscoreBonus);
    WriteLine(writer, Incumbent);
    Platform.Save(writer);
    WriteCount(writer, static_cast<qsizetype>(candidates.size()));
    for (const auto& candidate : candidates)
        candidate->Save(writer);
    WriteCount(writer, static_cast<qsizetype>(viceLeaders.size()));
    for (const auto& viceLeader : viceLeaders)
        viceLeader->Save(writer);
    WriteTextList(writer, SavedTexts);
    WriteTextList(writer, Delegates.HeldPrimaries);
}

void TParty::Load(TSaveReader& reader) {
    MediumColor = ReadColourLine(reader);
    LightColor = ReadColourLine(reader);
    DarkColor = ReadColourLine(reader);
    Delegates.NoPrimaries = ReadFlagLine(reader);
    Delegates.ConventionAnnounced = ReadFlagLine(reader);
    auto record = std::make_unique<TConvention>(this);
    record->Load(reader);
    // The unit id is the convention's last line.
    conventionUnitLine = reader.LineNumber() - 1;
    SetConvention(std::move(record));
    const int debateCount = ReadCount(reader, MinimumRecordLines);
    for (int i = 0; i < debateCount; ++i)
        AddDebate(std::make_unique<TDebate>())->Load(reader);
    InDebates = ReadFlagLine(reader);
    Picture = ReadPicture(reader);
    const int regionalCount = ReadCount(reader);
    for (int i = 0; i < regionalCount; ++i) {
        regionalIdLines.push_back(reader.LineNumber());
        AddRegionalUnitId(reader.ReadText());
    }
    Id = reader.ReadText();
    Name = reader.ReadText();
    NounName = reader.ReadText();
    Abbreviation = reader.ReadText();
    Funds = ValueRanges::ReadReal(reader, ValueRanges::Funds);
    RegionalAllUnits = ReadFlagLine(reader);
    SeatsDisplayPosition = reader.ReadInt();
    BlockGrant = ValueRanges::ReadReal(reader, ValueRanges::Funds);
    // A whole number, accepted in the real form too.
    BlockGrantHighscoreBonus = static_cast<int>(ValueRanges::ReadReal(reader, ValueRanges::Rule));
    Incumbent = ReadFlagLine(reader);
    Platform.Load(reader, nullptr, this, *Engine);
    const int candidateCount = ReadCount(reader, MinimumRecordLines);
    for (int i = 0; i < candidateCount; ++i)
        AddCandidate(std::make_unique<TLeader>())->Load(reader, this, *Engine);
    const int viceLeaderCount = ReadCount(reader, MinimumRecordLines);
    for (int i = 0; i < viceLeaderCount; ++i) {
        auto viceLeader = std::make_unique<ViceLeader>();
        ViceLeader* loaded = viceLeader.get();
        // Listed before its block is read, whatever its id, as the saved list held it.
        viceLeaders.push_back(std::move(viceLeader));
        const QString id = reader.ReadText();
        loaded->Load(reader, id, this, nullptr);
    }
    ReadTextList(reader, SavedTexts);
    ReadTextList(reader, Delegates.HeldPrimaries);
}

void TParty::ResolveLoaded(TPU& root, TParties& parties, const QString& source) {
    Parties = &parties;
    PrimarySchedule.Rebuild(root);
    for (qsizetype i = 0; i < RegionalUnits.UnitIds.size(); ++i) {
        const QString& id = RegionalUnits.UnitIds[i];
        TPU* found = nullptr;
        for (int c = 0; c < root.GetChildCount() && !found; ++c)
            if (root.GetChild(c)->Name == id)
                found = root.GetChild(c);
        if (!found)
            throw EDamagedSave(
                source, i < static_cast<qsizetype>(regionalIdLines.size()) ? regionalIdLines[i] : 0,
                QStringLiteral("the party \"%1\" runs in the region \"%2\", which the game does not hold")
                    .arg(Id, id));
        RegionalUnits.Units.push_back(found);
    }
    // A party without a convention place names no unit.
    const QString& unitId = convention->PoliticalUnitId;
    convention->PoliticalUnit = unitId.isEmpty() ? nullptr : root.FindByName(unitId);
    if (!unitId.isEmpty() && !convention->PoliticalUnit)
        throw EDamagedSave(
            source, conventionUnitLine,
            QStringLiteral("the convention of the party \"%1\" is held in \"%2\", which the game "
                           "does not hold")
                .arg(Id, unitId));
}

void TParties::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(parties.size()));
    for (const auto& party : parties)
        party->Save(writer);
    for (const auto& party : parties) {
        party->Polls.Save(writer);
        for (int i = 0; i < party->GetCandidateCount(); ++i)
            party->GetCandidate(i)->IssueBonuses.Save(writer);
    }
}

void TParties::Load(TSaveReader& reader) {
    const int count = ReadCount(reader, MinimumRecordLines);
    for (int i = 0; i < count; ++i)
        Add(std::make_unique<TParty>(Engine))->Load(reader);
    for (const auto& party : parties) {
        party->Polls.Load(reader);
        for (int i = 0; i < party->GetCandidateCount(); ++i)
            party->GetCandidate(i)->IssueBonuses.Load(reader, *Engine);
    }
}

void TParties::ResolveLoaded(TPU& root, const QString& source) {
    for (const auto& party : parties)
        party->ResolveLoaded(root, *this, source);
}
