#include "Campaign_tx.h"

#include "Message_service.h"
#include "Text_decoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

int SlotOf(TCampaignFile file) {
    return static_cast<int>(file);
}

// Campaign files written by older editions hold their text in the Windows code page; ours are UTF-8.
QByteArray AsUtf8(const QByteArray& bytes) {
    if (IsValidUtf8(bytes))
        return bytes;
    return DecodeWindows1252(bytes).toUtf8();
}

// A file of length zero counts as read, as an empty document; a file of blanks alone does not.
bool ReadDocument(const QString& path, XMLDocument& document) {
    if (QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (bytes.isEmpty())
        return true;
    const QByteArray text = AsUtf8(bytes);
    return document.Parse(text.constData(), static_cast<size_t>(text.size())) == tinyxml2::XML_SUCCESS;
}

QByteArray PrintedDocument(const XMLDocument& document) {
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    return QByteArray(printer.CStr(), printer.CStrSize() - 1);
}

} // namespace

QString CampaignFileName(TCampaignFile file) {
    switch (file) {
    case TCampaignFile::Scenario:
        return QStringLiteral("scenario.xml");
    case TCampaignFile::Parties:
        return QStringLiteral("parties.xml");
    case TCampaignFile::Issues:
        return QStringLiteral("issues.xml");
    case TCampaignFile::PoliticalUnits:
        return QStringLiteral("political_units.xml");
    case TCampaignFile::Percentages:
        return QStringLiteral("percentages.xml");
    case TCampaignFile::Relations:
        return QStringLiteral("relations.xml");
    case TCampaignFile::Events:
        return QStringLiteral("events.xml");
    case TCampaignFile::Endorsers:
        return QStringLiteral("endorsers.xml");
    case TCampaignFile::Ads:
        return QStringLiteral("ads.xml");
    case TCampaignFile::RankedChoice:
        return QStringLiteral("ranked_choice.xml");
    }
    return QString();
}

TCampaignTx::TCampaignTx() = default;

TCampaignTx::~TCampaignTx() {
    for (auto& document : documents)
        document.reset();
}

XMLDocument* TCampaignTx::Document(TCampaignFile file) const {
    return documents[SlotOf(file)].get();
}

XMLElement* TCampaignTx::Root(TCampaignFile file) const {
    XMLDocument* document = Document(file);
    return document ? document->RootElement() : nullptr;
}

XMLDocument& TCampaignTx::NewDocument(TCampaignFile file) {
    auto& slot = documents[SlotOf(file)];
    // The old document goes first, so the slot never points at a destroyed one, even if making the new one
    // fails.
    slot.reset();
    slot = std::make_unique<XMLDocument>();
    failedToLoad[SlotOf(file)] = false;
    return *slot;
}

QString TCampaignTx::FilePath(TCampaignFile file) const {
    return Folder + QLatin1Char('/') + CampaignFileName(file);
}

bool TCampaignTx::FileFailedToLoad(TCampaignFile file) const {
    return failedToLoad[SlotOf(file)];
}

QStringList TCampaignTx::FailedFiles() const {
    QStringList names;
    for (const TCampaignFile file : CampaignFiles)
        if (FileFailedToLoad(file))
            names << CampaignFileName(file);
    return names;
}

bool TCampaignTx::LoadFolder(const QString& folder) {
    Folder = folder;
    for (const TCampaignFile file : CampaignFiles)
        if (file != TCampaignFile::RankedChoice)
            NewDocument(file);
    documents[SlotOf(TCampaignFile::RankedChoice)].reset();
    failedToLoad[SlotOf(TCampaignFile::RankedChoice)] = false;

    for (const TCampaignFile file : CampaignFiles) {
        const QString path = FilePath(file);
        if (file == TCampaignFile::RankedChoice) {
            if (!QFileInfo(path).isFile())
                continue;
            NewDocument(file);
        }
        if (!ReadDocument(path, *Document(file))) {
            failedToLoad[SlotOf(file)] = true;
            ShowMessageBox(QStringLiteral("Error reading ") + CampaignFileName(file));
        }
    }
    UpgradePoliticalUnits();
    return FailedFiles().isEmpty();
}

bool TCampaignTx::SaveFolder() {
    QStringList unreadable;
    for (const TCampaignFile file : CampaignFiles) {
        const bool required = file != TCampaignFile::RankedChoice;
        if (FileFailedToLoad(file) || (required && !Document(file)))
            unreadable << CampaignFileName(file);
    }
    if (!unreadable.isEmpty()) {
        ShowMessageBox(
            QStringLiteral("The campaign was not saved: %1 could not be read when the campaign was "
                           "loaded, and saving would overwrite the file on disk.")
                .arg(unreadable.join(QStringLiteral(", "))));
        return false;
    }
    if (!ValidateDates()) {
        ShowMessageBox(QStringLiteral("Please correct the data and try to save again."));
        return false;
    }

    // Every file is written beside its target before any target is replaced, so a failed write leaves the
    // whole folder as it was.
    std::vector<std::pair<TCampaignFile, std::unique_ptr<QSaveFile>>> written;
    for (const TCampaignFile file : CampaignFiles) {
        const XMLDocument* document = Document(file);
        if (!document)
            continue;
        auto target = std::make_unique<QSaveFile>(FilePath(file));
        const QByteArray bytes = PrintedDocument(*document);
        if (!target->open(QIODevice::WriteOnly) || target->write(bytes) != bytes.size()) {
            ShowMessageBox(
                QStringLiteral("Error writing %1. The campaign was not saved; its files are unchanged.")
                    .arg(CampaignFileName(file)));
            return false;
        }
        written.emplace_back(file, std::move(target));
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i].second->commit()) {
            ShowMessageBox(
                QStringLiteral("Error writing %1. The files before it were saved; %1 and the files "
                               "after it keep their old content.")
                    .arg(CampaignFileName(written[i].first)));
            return false;
        }
    }
    ShowMessageBox(QStringLiteral("Saved."));
    return true;
}
