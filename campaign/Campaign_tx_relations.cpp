// Starting relations between parties and between leaders (relations.xml), and the voter flows of
// ranked-choice counting (ranked_choice.xml).

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Number_text.h"
#include "Store_xml.h"

#include <array>
#include <cmath>
#include <QFileInfo>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

constexpr std::array<const char*, 6> LevelWords = {"Very Bad", "Bad", "Normal", "Good", "Very Good", "None"};
constexpr int NormalLevel = 2;
constexpr int NoOwnLevel = 5;

XMLElement* RelationGroup(const TCampaignTx& store, const char* groupName) {
    const XMLDocument* document = store.Document(TCampaignFile::Relations);
    const XMLElement* root = document ? document->FirstChildElement("relations") : nullptr;
    return root ? const_cast<XMLElement*>(root->FirstChildElement(groupName)) : nullptr;
}

// A relation holding either id at both ends belongs to the pair, in whichever order it was written.
XMLElement* FindLevelRelation(XMLElement* group, const QString& first, const QString& second) {
    if (!group)
        return nullptr;
    for (XMLElement* relation = group->FirstChildElement("relation"); relation;
         relation = relation->NextSiblingElement("relation")) {
        const QString from = AttributeText(relation, "from");
        const QString to = AttributeText(relation, "to");
        if ((from == first || from == second) && (to == first || to == second))
            return relation;
    }
    return nullptr;
}

int ReadLevel(const TCampaignTx& store, const char* groupName, const QString& first, const QString& second,
              int unstored) {
    if (first == second)
        return NormalLevel;
    const XMLElement* relation = FindLevelRelation(RelationGroup(store, groupName), first, second);
    return relation ? TCampaignTx::ParseRelationLevel(GetElementText(relation)) : unstored;
}

void WriteLevel(TCampaignTx& store, const char* groupName, const QString& first, const QString& second,
                int level) {
    if (first == second)
        return;
    XMLElement* group = RelationGroup(store, groupName);
    if (!group) {
        // A file without the group still takes the editor's choice rather than dropping it.
        XMLDocument* document = store.Document(TCampaignFile::Relations);
        XMLElement* root = document ? document->FirstChildElement("relations") : nullptr;
        group = ChildElement(root, QString::fromLatin1(groupName), true);
        if (!group)
            return;
    }
    const QString word = TCampaignTx::GetRelationLevelText(level);
    if (XMLElement* relation = FindLevelRelation(group, first, second)) {
        SetElementText(relation, word);
        return;
    }
    XMLElement* relation = NewChildElement(group->GetDocument(), QStringLiteral("relation"), group, false);
    SetAttributeString(relation, QStringLiteral("from"), first);
    SetAttributeString(relation, QStringLiteral("to"), second);
    SetElementText(relation, word);
}

XMLElement* CoalitionGroup(TCampaignTx& store) {
    XMLDocument* document = store.Document(TCampaignFile::Relations);
    XMLElement* root = document ? document->FirstChildElement("relations") : nullptr;
    return ChildElement(root, QStringLiteral("parties"), true);
}

// Only the pair in one order or the other: a relation of a party with itself is not a coalition of two.
XMLElement* FindCoalitionRelation(XMLElement* group, const QString& first, const QString& second) {
    const int count = CountChildElements(group, QStringLiteral("relation"));
    for (int i = 0; i < count; ++i) {
        XMLElement* relation = GetChildElementAt(group, QStringLiteral("relation"), i);
        const QString from = GetAttributeString(relation, QStringLiteral("from"), QString());
        const QString to = GetAttributeString(relation, QStringLiteral("to"), QString());
        if ((from == first && to == second) || (from == second && to == first))
            return relation;
    }
    return nullptr;
}

// Visits the targets of every source_party with the id, in file order, until visit returns true. Adds the
// containers a hand-edited file may lack, as the editor's later writes need them.
template <typename Visit> void WalkVoterFlows(XMLElement* top, const QString& sourcePartyId, Visit visit) {
    XMLElement* parties = ChildElement(top, QStringLiteral("parties"), true);
    const int sourceCount = CountChildElements(parties, QStringLiteral("source_party"));
    for (int i = 0; i < sourceCount; ++i) {
        XMLElement* source = GetChildElementAt(parties, QStringLiteral("source_party"), i);
        if (GetAttributeString(source, QStringLiteral("id"), QString()) != sourcePartyId)
            continue;
        XMLElement* flow = ChildElement(source, QStringLiteral("voter_flow"), true);
        const int targetCount = CountChildElements(flow, QStringLiteral("target_party"));
        for (int j = 0; j < targetCount; ++j) {
            XMLElement* target = GetChildElementAt(flow, QStringLiteral("target_party"), j);
            if (visit(target, GetAttributeString(target, QStringLiteral("id"), QString())))
                return;
        }
    }
}

void GiveEqualShares(TDoubleKeyList& flows) {
    const int count = flows.Count();
    for (int i = 0; i < count; ++i)
        flows.SetKey(i, 100.0 / count);
}

} // namespace

int TRelationsXml::ParseRelationLevel(const QString& word) {
    for (int level = 0; level < static_cast<int>(LevelWords.size()); ++level)
        if (word == QLatin1String(LevelWords[level]))
            return level;
    return NormalLevel;
}

QString TRelationsXml::GetRelationLevelText(int level) {
    if (level < 0 || level >= static_cast<int>(LevelWords.size()))
        return QString();
    return QString::fromLatin1(LevelWords[level]);
}

int TCampaignTx::GetPartyRelation(const QString& firstPartyId, const QString& secondPartyId) const {
    return ReadLevel(*this, "parties", firstPartyId, secondPartyId, NormalLevel);
}

void TCampaignTx::SetPartyRelation(const QString& firstPartyId, const QString& secondPartyId, int level) {
    WriteLevel(*this, "parties", firstPartyId, secondPartyId, level);
}

int TCampaignTx::GetLeaderRelation(const QString& firstLeaderId, const QString& secondLeaderId) const {
    return ReadLevel(*this, "leaders", firstLeaderId, secondLeaderId, NoOwnLevel);
}

void TCampaignTx::SetLeaderRelation(const QString& firstLeaderId, const QString& secondLeaderId, int level) {
    WriteLevel(*this, "leaders", firstLeaderId, secondLeaderId, level);
}

bool TCampaignTx::GetPartyRelationCoalition(const QString& firstPartyId, const QString& secondPartyId) {
    XMLElement* relation = FindCoalitionRelation(CoalitionGroup(*this), firstPartyId, secondPartyId);
    return relation && TCampaignTx::GetAttributeBool(relation, QStringLiteral("coalition"), false);
}

void TCampaignTx::SetPartyRelationCoalition(const QString& firstPartyId, const QString& secondPartyId,
                                            bool inCoalition) {
    XMLElement* group = CoalitionGroup(*this);
    if (!group)
        return;
    XMLElement* relation = FindCoalitionRelation(group, firstPartyId, secondPartyId);
    if (!relation) {
        relation = NewChildElement(group->GetDocument(), QStringLiteral("relation"), group, false);
        SetAttributeString(relation, QStringLiteral("from"), firstPartyId);
        SetAttributeString(relation, QStringLiteral("to"), secondPartyId);
        SetElementText(relation, GetRelationLevelText(NormalLevel));
    }
    TCampaignTx::SetAttributeBool(relation, QStringLiteral("coalition"), inCoalition);
}

bool TCampaignTx::CreateRankedChoiceFile() {
    if (FileFailedToLoad(TCampaignFile::RankedChoice))
        return false;
    if (Document(TCampaignFile::RankedChoice))
        return true;
    // A file that appeared after the campaign was loaded belongs to someone else: it is not ours to replace.
    if (QFileInfo(FilePath(TCampaignFile::RankedChoice)).isFile())
        return false;

    const int partyCount = GetPartyCount();
    QStringList partyIds;
    for (int i = 0; i < partyCount; ++i)
        partyIds << GetPartyIdByIndex(i);

    XMLDocument& document = NewDocument(TCampaignFile::RankedChoice);
    XMLElement* top = document.NewElement("ranked_choice");
    document.InsertFirstChild(top);
    XMLElement* parties = NewChildElement(&document, QStringLiteral("parties"), top, true);
    for (const QString& sourceId : partyIds) {
        XMLElement* source = NewChildElement(&document, QStringLiteral("source_party"), parties, false);
        SetAttributeString(source, QStringLiteral("id"), sourceId);
        XMLElement* flow = NewChildElement(&document, QStringLiteral("voter_flow"), source, false);

        // Parties sharing the source's id are the source itself, never its targets.
        const int targetCount = static_cast<int>(partyIds.size() - partyIds.count(sourceId));
        if (targetCount == 0)
            continue;
        // The first targets take one point more each, so that every source passes on exactly 100.
        const int share = 100 / targetCount;
        int pointsLeft = 100 % targetCount;
        for (const QString& targetId : partyIds) {
            if (targetId == sourceId)
                continue;
            XMLElement* target = NewChildElement(&document, QStringLiteral("target_party"), flow, false);
            SetAttributeString(target, QStringLiteral("id"), targetId);
            ::SetAttributeInt(target, QStringLiteral("percentage"), share + (pointsLeft > 0 ? 1 : 0));
            --pointsLeft;
        }
    }
    return true;
}

void TCampaignTx::GetVoterFlows(const QString& sourcePartyId, TDoubleKeyList& flows) {
    flows.Clear();
    WalkVoterFlows(
        Root(TCampaignFile::RankedChoice), sourcePartyId, [&](XMLElement* target, const QString& targetId) {
            XMLElement* party = FindParty(targetId);
            flows.Add(TCampaignTx::GetAttributeDouble(target, QStringLiteral("percentage"), 0), party);
            return false;
        });
}

void TCampaignTx::ApplyVoterFlows(const QString& sourcePartyId, TDoubleKeyList& flows) {
    if (!Root(TCampaignFile::RankedChoice)) {
        GiveEqualShares(flows);
        return;
    }
    // Read as it stands: a game counting its votes never completes the campaign it was made from.
    TDoubleKeyList stored;
    const XMLElement* parties = StoreXml::Child(Root(TCampaignFile::RankedChoice), "parties");
    for (const XMLElement* source = parties ? parties->FirstChildElement("source_party") : nullptr; source;
         source = source->NextSiblingElement("source_party")) {
        if (StoreXml::AttributeText(source, "id") != sourcePartyId)
            continue;
        const XMLElement* flow = source->FirstChildElement("voter_flow");
        for (const XMLElement* target = flow ? flow->FirstChildElement("target_party") : nullptr; target;
             target = target->NextSiblingElement("target_party")) {
            double percentage = 0;
            try {
                percentage = TextToDouble(StoreXml::AttributeText(target, "percentage"));
            } catch (const EConvertError&) {
            }
            stored.Add(percentage, FindParty(StoreXml::AttributeText(target, "id")));
        }
    }
    for (int i = 0; i < stored.Count(); ++i) {
        const int index = flows.IndexOfData(stored.DataAt(i));
        if (index >= 0)
            flows.SetKey(index, stored.KeyAt(i));
    }
    // Nothing to scale when no remaining party has a positive flow: the votes still have to go somewhere.
    const double sum = flows.Sum();
    if (!(sum > 0) || !std::isfinite(sum)) {
        GiveEqualShares(flows);
        return;
    }
    NormaliseKeyList(&flows, 100);
}

double TCampaignTx::GetVoterFlowShare(const QString& partyId, const TDoubleKeyList& flows) const {
    const int index = flows.IndexOfData(FindParty(partyId));
    return index < 0 ? -1 : flows.KeyAt(index);
}

double TCampaignTx::GetVoterFlowPercentage(const QString& sourcePartyId, const QString& targetPartyId) {
    double percentage = 0;
    WalkVoterFlows(Root(TCampaignFile::RankedChoice), sourcePartyId,
                   [&](XMLElement* target, const QString& targetId) {
                       if (targetId != targetPartyId)
                           return false;
                       percentage = TCampaignTx::GetAttributeDouble(target, QStringLiteral("percentage"), 0);
                       return true;
                   });
    return percentage;
}

void TCampaignTx::SetVoterFlowPercentage(const QString& sourcePartyId, const QString& targetPartyId,
                                         double percentage) {
    WalkVoterFlows(Root(TCampaignFile::RankedChoice), sourcePartyId,
                   [&](XMLElement* target, const QString& targetId) {
                       if (targetId != targetPartyId)
                           return false;
                       TCampaignTx::SetAttributeDouble(target, QStringLiteral("percentage"), percentage);
                       return true;
                   });
}
