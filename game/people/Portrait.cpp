#include "Portrait.h"

#include "Game_engine.h"

namespace {

// A saved game may have been edited by hand; a name that could reach outside the picture folder is read as
// no picture, as the campaign store reads it.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':'));
}

} // namespace

QString TPortrait::PicturePath(const QString& campaignFolder, bool large) const {
    const QString folder =
        Kind == 0 || Kind == 1 ? QStringLiteral("candidates/") : QStringLiteral("surrogates/");
    return campaignFolder + QStringLiteral("/party_images/") + folder + (large ? ImageLarge : ImageSmall);
}

QImage TPortrait::LoadPicture(const QString& campaignFolder, bool large) const {
    if (!IsPlainFileName(large ? ImageLarge : ImageSmall))
        return QImage();
    return QImage(PicturePath(campaignFolder, large));
}

QImage TPortrait::LoadPicture(const TGameEngine& engine, bool large) const {
    return LoadPicture(engine.CampaignFolder, large);
}

void TPortrait::Save(TSaveWriter& writer) const {
    WriteLine(writer, Kind);
    WriteLine(writer, ImageLarge);
    WriteLine(writer, ImageSmall);
}

void TPortrait::Load(TSaveReader& reader) {
    Kind = reader.ReadInt();
    ImageLarge = reader.ReadText();
    ImageSmall = reader.ReadText();
}
