// Edits across files run whole or not at all: the documents an edit may change are copied before its first
// step and put back when any step fails.

#include "Campaign_tx.h"

#include "Convert_error.h"

#include <algorithm>
#include <vector>

using tinyxml2::XMLDocument;

namespace {

QByteArray Printed(const XMLDocument& document) {
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    return QByteArray(printer.CStr(), printer.CStrSize() - 1);
}

// DeepCopy leaves the byte-order mark behind; the save writes one back only when the file had it.
void CopyDocument(const XMLDocument& source, XMLDocument& target) {
    source.DeepCopy(&target);
    target.SetBOM(source.HasBOM());
}

} // namespace

struct TCampaignTx::TEditBackups {
    struct TSaved {
        TCampaignFile file;
        // Null when the slot was empty: the edit may make the document (a ranked-choice file), and a failure
        // takes it away again.
        std::unique_ptr<XMLDocument> copy;
        bool failed = false;
    };
    std::vector<TSaved> saved;

    bool Holds(TCampaignFile file) const {
        return std::any_of(saved.begin(), saved.end(), [file](const TSaved& s) { return s.file == file; });
    }
};

void TCampaignTx::KeepForEdit(TEditBackups& backups, std::initializer_list<TCampaignFile> files) const {
    for (const TCampaignFile file : files) {
        if (backups.Holds(file))
            continue;
        TEditBackups::TSaved saved{file, nullptr, FileFailedToLoad(file)};
        if (const XMLDocument* document = Document(file)) {
            saved.copy = std::make_unique<XMLDocument>();
            CopyDocument(*document, *saved.copy);
        }
        backups.saved.push_back(std::move(saved));
    }
}

void TCampaignTx::PutBack(TEditBackups& backups) {
    for (TEditBackups::TSaved& saved : backups.saved) {
        auto& slot = documents[static_cast<int>(saved.file)];
        failedToLoad[static_cast<int>(saved.file)] = saved.failed;
        if (!saved.copy) {
            slot.reset();
            continue;
        }
        // A document the edit left as it was is not rebuilt, so the caller's elements in it stay valid.
        if (slot && Printed(*slot) == Printed(*saved.copy))
            continue;
        if (!slot)
            slot = std::make_unique<XMLDocument>();
        CopyDocument(*saved.copy, *slot);
    }
}

TEditResult TCampaignTx::RunEdit(std::initializer_list<TCampaignFile> files,
                                 const std::function<void(TEditResult&)>& edit) {
    TEditResult result;
    if (openEdit) {
        // Part of an edit already running: the outer edit keeps the copies and decides.
        KeepForEdit(*openEdit, files);
        edit(result);
        if (!result.ok)
            throw EEditRefused(result.reason);
        return result;
    }

    TEditBackups backups;
    KeepForEdit(backups, files);
    openEdit = &backups;
    try {
        edit(result);
    } catch (const EEditRefused& refusal) {
        result.ok = false;
        result.reason = refusal.Reason();
    } catch (const EConvertError& error) {
        result.ok = false;
        result.reason = error.Message();
    } catch (const std::exception& error) {
        result.ok = false;
        result.reason = QString::fromUtf8(error.what());
    } catch (...) {
        result.ok = false;
        result.reason = QStringLiteral("An unexpected error stopped the edit.");
    }
    openEdit = nullptr;
    if (!result.ok) {
        PutBack(backups);
        result.notes.clear();
        result.made = nullptr;
        if (result.reason.isEmpty())
            result.reason = QStringLiteral("The edit failed.");
    }
    return result;
}
