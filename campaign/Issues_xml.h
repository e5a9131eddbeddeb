#pragma once
// The accessors of issues.xml that work on an element handed in (an issue) and never touch the store.
// TCampaignTx derives from TIssuesXml, so every one of them is also reached through the store, as
// TCampaignTx::...; the look-ups that walk the document from its root stay with the store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TIssuesXml : TElementXml {
    // A missing field reads as "".
    static QString GetIssueId(const tinyxml2::XMLElement* issue);
    static QString GetIssueName(const tinyxml2::XMLElement* issue);
    // An empty name is stored as "_". A missing "name" is created.
    static void SetIssueName(tinyxml2::XMLElement* issue, const QString& name);
    // True only for the texts "1" and "yes" exactly.
    static bool GetIssueScandalsApply(const tinyxml2::XMLElement* issue);
    // Writes "1" or "0", creating "scandals_apply" as the issue's last child when it is missing.
    static void SetIssueScandalsApply(tinyxml2::XMLElement* issue, bool apply);

    // The issue's picture file name, relative to the campaign's issue_images folder; empty when none.
    static QString GetIssuePicture(const tinyxml2::XMLElement* issue);

    // The file name of the issue's picture in the campaign's issue_images folder, making "picture" when it
    // is missing; the empty text clears it. A name that could lead out of the folder is refused (false,
    // nothing written), as for the other pictures.
    static bool SetIssuePicture(tinyxml2::XMLElement* issue, const QString& fileName);
};
