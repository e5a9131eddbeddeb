#include "Campaign_edit_checks.h"

#include "Campaign_fixture.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

XMLElement* AppendXml(XMLElement* parent, const char* xml) {
    tinyxml2::XMLDocument fragment;
    EXPECT_EQ(fragment.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    return parent->InsertEndChild(fragment.RootElement()->DeepClone(parent->GetDocument()))->ToElement();
}

XMLElement* ChildPath(XMLElement* element, std::initializer_list<const char*> names) {
    for (const char* name : names)
        element = element ? element->FirstChildElement(name) : nullptr;
    return element;
}

QStringList PrintedDocuments(const TCampaignTx& store) {
    QStringList printed;
    for (const TCampaignFile file : CampaignFiles)
        printed.append(store.Document(file) ? PrintedXml(store.Document(file)) : QString());
    return printed;
}

int IdMentions(const TCampaignTx& store, const QString& id) {
    return PrintedDocuments(store).join(QString()).count(QLatin1Char('"') + id + QLatin1Char('"'));
}

QSet<QString> ProblemTexts(const TCampaignTx& store) {
    QSet<QString> texts;
    for (TIntegrityProblem problem : store.CheckCampaignIntegrity()) {
        problem.line = 0;
        texts.insert(problem.Text());
    }
    return texts;
}

void ExpectChangedFiles(const QStringList& before, const QStringList& after,
                        const QList<TCampaignFile>& changed) {
    for (const TCampaignFile file : CampaignFiles) {
        SCOPED_TRACE(CampaignFileName(file).toStdString());
        EXPECT_EQ(after[static_cast<int>(file)] != before[static_cast<int>(file)], changed.contains(file));
    }
}

void ExpectOnlyConditionsLeft(const TCampaignTx& store, const TEditResult& result, int conditions) {
    EXPECT_EQ(result.notes.size(), conditions) << result.notes.join("\n").toStdString();
    const QSet<QString> problems = ProblemTexts(store);
    EXPECT_EQ(problems.size(), conditions) << QStringList(problems.values()).join("\n").toStdString();
    for (const QString& problem : problems)
        EXPECT_TRUE(problem.contains("> condition")) << problem.toStdString();
}
