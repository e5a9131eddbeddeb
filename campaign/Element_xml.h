#pragma once
// Steps over any element of any campaign document (the high-score file uses them too), shared by the
// accessors of every file. The accessors of each file (Scenario_xml.h, Parties_xml.h, ...) and through them
// the store (Campaign_tx.h) derive from TElementXml, so every step is also reached as, for example,
// TCampaignTx::GetAttributeString. None of them touches the store.

#include "Date_value.h"
#include "Element_items.h"
#include "Key_list.h"
#include "Tx_functions.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TElementXml {
    // The same steps as the free helpers of Tx_functions.h, offered on the store for its accessors' callers.

    static tinyxml2::XMLElement* NewChildElement(tinyxml2::XMLDocument* document, const QString& name,
                                                 tinyxml2::XMLElement* parent, bool atFront);
    static tinyxml2::XMLElement* ChildElement(tinyxml2::XMLElement* parent, const QString& name, bool create);
    static QString GetAttributeString(tinyxml2::XMLElement* element, const QString& name,
                                      const QString& defaultValue);
    static void SetAttributeString(tinyxml2::XMLElement* element, const QString& name, const QString& value);
    // Puts deep copies of the source's children, in their order, in front of the destination's children. The
    // source's own name and attributes are not copied. The copies are made by the destination's document
    // (the target document named by the caller must be that one); works across documents.
    static void CopyChildNodes(tinyxml2::XMLNode* destination, const tinyxml2::XMLNode* source,
                               tinyxml2::XMLDocument* targetDocument);

    // Typed attributes of any element of any document (the high-score file uses them too). Written as
    // "true"/"false", decimal whole numbers and reals with "." whatever the locale. A missing attribute, or
    // one with empty text, takes the default's text, which stays in the element for the next save. Text that
    // is present is never replaced, and none of these throws: a bool that is not exactly "true" reads false,
    // an int that is no whole number reads 0, and a 64-bit integer or a real that is no number gives the
    // default.
    static bool GetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool defaultValue);
    static void SetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool value);
    static int GetAttributeInt(tinyxml2::XMLElement* element, const QString& name, int defaultValue);
    static double GetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double defaultValue);
    static void SetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double value);
    static qint64 GetAttributeInt64(tinyxml2::XMLElement* element, const QString& name, qint64 defaultValue);
    static void SetAttributeInt64(tinyxml2::XMLElement* element, const QString& name, qint64 value);

    // The text of an element, as the free helpers of Tx_functions.h read and write it.
    static QString GetElementText(const tinyxml2::XMLElement* element);
    static void SetElementText(tinyxml2::XMLElement* element, const QString& text);

    // ---- Dates --------------------------------------------------------------------------------------------

    // The date of an element's mm/dd/yyyy text; none when the text names no calendar date of years 1 to 9999.
    static std::optional<TDateValue> GetElementDate(const tinyxml2::XMLElement* element);
    // "Jan. 5th, 2021"; empty when the text is no date.
    static QString GetElementDateText(const tinyxml2::XMLElement* element);
    // A date kept in "year", "month" and "day" attributes. Reading first writes "1900", "1" and "1" into a
    // missing or empty part; parts that name no calendar day throw EConvertError. Writing drops the time.
    static TDateValue GetElementYearMonthDay(tinyxml2::XMLElement* element);
    static void SetElementYearMonthDay(tinyxml2::XMLElement* element, TDateValue date);
    // GetElementYearMonthDay for readers that go on past a bad date: none, described in the problems list,
    // when the parts name no calendar day (the defaults written stay), and none for a null element.
    static std::optional<TDateValue> ReadElementYearMonthDay(tinyxml2::XMLElement* element,
                                                             QStringList* problems = nullptr);

    // ---- Children: counting, finding, listing, copying, moving and removing -------------------------------

    // The children named so of any element of any document, as CountChildElements and GetChildElementAt of
    // Tx_functions.h count and pick them.
    static int CountChildElements(const tinyxml2::XMLElement* element, const QString& name);
    static tinyxml2::XMLElement* GetChildElementAt(tinyxml2::XMLElement* element, const QString& name,
                                                   int index);
    // Appends every child named so, in document order, with key 0; keeps what the list held.
    static void CollectChildElements(tinyxml2::XMLElement* parent, const QString& name, TIntKeyList& list);
    // Appends each child named so with its attribute's text (empty when missing), in document order.
    static void ListChildElementsByAttribute(tinyxml2::XMLElement* parent, const QString& childName,
                                             const QString& attributeName, TElementItems& list);
    static tinyxml2::XMLElement* FindChildElementByAttribute(tinyxml2::XMLElement* parent,
                                                             const QString& childName,
                                                             const QString& attributeName,
                                                             const QString& value, bool create);
    // The parent's parent: for a unit, the unit enclosing it; null for the universal unit.
    static tinyxml2::XMLElement* GetGrandparentElement(const tinyxml2::XMLElement* element);
    // Appends a deep copy of the source (name, attributes, everything under it) to the new parent, made by
    // the parent's document.
    static tinyxml2::XMLElement* CopyElement(const tinyxml2::XMLElement* source,
                                             tinyxml2::XMLElement* newParent);
    // Moves an element one place down (or up) among the parent's children of the same name. The element
    // itself moves, with every attribute and everything under it; the result is that same element. Past the
    // last (first) of its name it goes to the parent's very end (start). An element that is not a child of
    // the parent stays where it is. The document argument is the one holding them, kept for the callers.
    static tinyxml2::XMLElement* ShiftElementDown(tinyxml2::XMLElement* element,
                                                  tinyxml2::XMLDocument* document,
                                                  tinyxml2::XMLElement* parent);
    static tinyxml2::XMLElement* ShiftElementUp(tinyxml2::XMLElement* element,
                                                tinyxml2::XMLDocument* document,
                                                tinyxml2::XMLElement* parent);
    // Removes the element from its parent and frees it with everything under it; every pointer into it goes
    // stale.
    static void DeleteElement(tinyxml2::XMLElement* element);
    // Keeps the parent's first child of that name and removes the later ones; other children stay.
    static void KeepFirstChildElement(tinyxml2::XMLElement* parent, const QString& name);

    // ---- Picture names ------------------------------------------------------------------------------------

    // Whether a picture name stays inside the folder it is looked up in; the empty text (no picture) does.
    static bool IsSafePictureName(const QString& fileName);
};
