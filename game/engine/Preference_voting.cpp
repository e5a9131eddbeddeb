#include "Game_engine.h"

#include <QFile>

bool TGameEngine::TPreferenceVoting::Read() {
    if (!SwitchOn)
        return true;
    Document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    // The name is fixed, so the file read is always the one in the campaign's own folder.
    QFile file(Engine->CampaignFolder + QStringLiteral("/preference_voting.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return Document->Parse(bytes.constData(), static_cast<size_t>(bytes.size())) == tinyxml2::XML_SUCCESS;
}

bool TGameEngine::TPreferenceVoting::SwitchOn = false;
