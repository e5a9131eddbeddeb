#include "Campaign_tx.h"

#include "Message_service.h"
#include "Safe_save.h"
#include "Text_decoding.h"

#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

int SlotOf(TCampaignFile file) {
    return static_cast<int>(file);
}

// Each file's root element is named after the file ("scenario.xml" holds "scenario"). ads.xml is read only
// through its first element, so campaigns may name its root as they like; it must still have one.
bool HasOwnRoot(const XMLDocument& document, TCampaignFile file) {
    const XMLElement* root = document.RootElement();
    if (!root)
        return false;
    return file == TCampaignFile::Ads || CampaignFileName(file).chopped(4).toUtf8() == root->Name();
}

// A character reference can name what UTF-8 cannot hold (a lone surrogate such as "&#xD800;"); the parser
// then stores bytes that are not UTF-8, which would make the saved file unreadable as UTF-8. Such values
// are mended here (U+FFFD for each unusable sequence). Only a file holding a reference can need it.
void MendValues(tinyxml2::XMLNode* node) {
    for (; node; node = node->NextSibling()) {
        if (tinyxml2::XMLText* text = node->ToText()) {
            if (!IsValidUtf8(QByteArray::fromRawData(text->Value(), qsizetype(std::strlen(text->Value())))))
                text->SetValue(MendedUtf8(text->Value()).constData());
            continue;
        }
        XMLElement* element = node->ToElement();
        if (!element)
            continue;
        for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            if (!IsValidUtf8(
                    QByteArray::fromRawData(attribute->Value(), qsizetype(std::strlen(attribute->Value())))))
                element->SetAttribute(attribute->Name(), MendedUtf8(attribute->Value()).constData());
        }
        MendValues(element->FirstChild());
    }
}

// Text outside the root element is no campaign value, but the printer puts a line break beside it, so a
// break kept inside it would grow by one at every save. It is kept without the blanks around it.
void TrimTextOutsideRoot(XMLDocument& document) {
    for (tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling())
        if (tinyxml2::XMLText* text = node->ToText())
            text->SetValue(QByteArray(text->Value()).trimmed().constData());
}

// A file of length zero counts as read, as an empty document. Any other file must parse whole and hold
// its own root element: the parser takes some damaged files (a stray end tag first, text
// alone) for empty or text-only documents, and saving those would replace the real file.
bool ReadDocument(const QString& path, XMLDocument& document, TCampaignFile kind) {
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
    const QByteArray text = Utf8OrWindows1252AsUtf8(bytes);
    if (document.Parse(text.constData(), static_cast<size_t>(text.size())) != tinyxml2::XML_SUCCESS)
        return false;
    if (!HasOwnRoot(document, kind))
        return false;
    if (std::string_view(text.constData(), static_cast<size_t>(text.size())).find("&#") !=
        std::string_view::npos)
        MendValues(document.FirstChild());
    TrimTextOutsideRoot(document);
    return true;
}

// The indented form, with every carriage return in a value written as a character reference: the parser
// turns a raw one into a line feed, so it would not survive the next load.
class TCampaignPrinter : public tinyxml2::XMLPrinter {
public:
    TCampaignPrinter() : XMLPrinter(nullptr, false) {}

protected:
    void Write(const char* data, size_t size) override {
        const char* start = data;
        const char* const end = data + size;
        for (const char* p = data; p != end; ++p) {
            if (*p != '\r')
                continue;
            XMLPrinter::Write(start, static_cast<size_t>(p - start));
            XMLPrinter::Write("&#13;", 5);
            start = p + 1;
        }
        XMLPrinter::Write(start, static_cast<size_t>(end - start));
    }
    void Putc(char ch) override {
        if (ch == '\r')
            XMLPrinter::Write("&#13;", 5);
        else
            XMLPrinter::Putc(ch);
    }
};

QByteArray PrintedDocument(const XMLDocument& document) {
    TCampaignPrinter printer;
    document.Print(&printer);
    return QByteArray(printer.CStr(), printer.CStrSize() - 1);
}

// Whether printed text would load again as the same file: valid UTF-8 and, unless empty, a whole document
// with the file's own root.
bool ReadsBack(const QByteArray& printed, TCampaignFile kind) {
    if (printed.isEmpty())
        return true;
    if (!IsValidUtf8(printed))
        return false;
    XMLDocument check;
    if (check.Parse(printed.constData(), static_cast<size_t>(printed.size())) != tinyxml2::XML_SUCCESS)
        return false;
    return HasOwnRoot(check, kind);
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
    // A save cut off by a crash is settled first, so the files read are all of one save.
    FinishInterruptedSave(folder);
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
        if (!ReadDocument(path, *Document(file), file)) {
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

    std::vector<TFileContent> files;
    for (const TCampaignFile file : CampaignFiles) {
        const XMLDocument* document = Document(file);
        if (!document)
            continue;
        QByteArray bytes = PrintedDocument(*document);
        if (!ReadsBack(bytes, file)) {
            ShowMessageBox(QStringLiteral("%1 would not read back as it stands. The campaign was not saved; "
                                          "its files are unchanged.")
                               .arg(CampaignFileName(file)));
            return false;
        }
        files.push_back({CampaignFileName(file), std::move(bytes)});
    }
    const TSaveOutcome outcome = SaveFilesTogether(Folder, files);
    switch (outcome.kind) {
    case TSaveOutcome::Saved:
        break;
    case TSaveOutcome::NotSaved:
        ShowMessageBox(
            QStringLiteral("Error writing %1. The campaign was not saved; its files are unchanged.")
                .arg(outcome.failedFile.isEmpty() ? QDir::toNativeSeparators(Folder) : outcome.failedFile));
        return false;
    case TSaveOutcome::Unfinished:
        ShowMessageBox(QStringLiteral("Error replacing %1. The save will be completed the next time the "
                                      "campaign is loaded.")
                           .arg(outcome.failedFile));
        return false;
    case TSaveOutcome::Stopped:
        return false;
    }
    ShowMessageBox(QStringLiteral("Saved."));
    return true;
}
