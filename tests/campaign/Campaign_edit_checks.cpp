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
