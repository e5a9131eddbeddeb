// The first load of a campaign folder against a plain TinyXML-2 parse of the same files: what the store adds
// on top of parsing (reading the files, the UTF-8 check, the up-conversion) should stay small.
//
// The test campaign is small, so the benchmark builds a larger one from it: every file's top-level elements
// are repeated until the folder holds a few megabytes, as a real campaign does.

#include "Campaign_tx.h"
#include "Message_service.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <tinyxml2.h>
#include <vector>

namespace {

constexpr int Repeats = 60;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The fixture file with each child of its root element repeated; a few accented letters are added so that
// the UTF-8 check meets text beyond ASCII, as in a real campaign.
QByteArray Enlarged(const QByteArray& original) {
    tinyxml2::XMLDocument document;
    if (document.Parse(original.constData(), static_cast<size_t>(original.size())) != tinyxml2::XML_SUCCESS)
        return original;
    tinyxml2::XMLElement* root = document.RootElement();
    if (!root)
        return original;
    std::vector<const tinyxml2::XMLNode*> children;
    for (const tinyxml2::XMLNode* child = root->FirstChild(); child; child = child->NextSibling())
        children.push_back(child);
    for (int i = 1; i < Repeats; ++i) {
        for (const tinyxml2::XMLNode* child : children) {
            tinyxml2::XMLNode* copy = child->DeepClone(&document);
            if (tinyxml2::XMLElement* element = copy->ToElement())
                element->SetAttribute("note", "Québec – Montréal, Trois-Rivières");
            root->InsertEndChild(copy);
        }
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return QByteArray(printer.CStr(), printer.CStrSize() - 1);
}

// The enlarged campaign, made once for the whole run.
class TLargeCampaign {
public:
    TLargeCampaign() {
        const QDir fixture(QStringLiteral(MERIDANE_FIXTURES_DIR "/campaigns/rivira-mini"));
        for (const TCampaignFile file : CampaignFiles) {
            const QString name = CampaignFileName(file);
            QFile out(folder.filePath(name));
            if (!out.open(QIODevice::WriteOnly) || out.write(Enlarged(ReadAll(fixture.filePath(name)))) < 0) {
                std::abort();
            }
            paths << folder.filePath(name);
        }
    }
    QString Folder() const { return folder.path(); }
    const QStringList& Paths() const { return paths; }
    qint64 Bytes() const {
        qint64 total = 0;
        for (const QString& path : paths)
            total += QFileInfo(path).size();
        return total;
    }

private:
    QTemporaryDir folder;
    QStringList paths;
};

const TLargeCampaign& LargeCampaign() {
    static const TLargeCampaign campaign;
    return campaign;
}

void PlainParse(benchmark::State& state) {
    const TLargeCampaign& campaign = LargeCampaign();
    for (auto _ : state) {
        for (const QString& path : campaign.Paths()) {
            const QByteArray bytes = ReadAll(path);
            tinyxml2::XMLDocument document;
            benchmark::DoNotOptimize(document.Parse(bytes.constData(), static_cast<size_t>(bytes.size())));
        }
    }
    state.SetBytesProcessed(state.iterations() * campaign.Bytes());
}
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);

void FirstLoad(benchmark::State& state) {
    const TLargeCampaign& campaign = LargeCampaign();
    THeadlessMessageService messages;
    TMessageServiceScope scope(messages);
    for (auto _ : state) {
        TCampaignTx store;
        if (!store.LoadFolder(campaign.Folder()))
            state.SkipWithError("the enlarged campaign did not load");
        benchmark::DoNotOptimize(store.Root(TCampaignFile::Scenario));
    }
    state.SetBytesProcessed(state.iterations() * campaign.Bytes());
}
BENCHMARK(FirstLoad)->Unit(benchmark::kMillisecond);

} // namespace
