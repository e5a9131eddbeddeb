#pragma once
// Element and typed-attribute helpers over TinyXML-2, through which campaign files and options are read and
// written. Names, values and texts are QString here and UTF-8 inside the documents.
//
// A null element or parent (as the root of a document that has no root element) reads as absent everywhere:
// getters give their default and write nothing, finders give null, setters and creators do nothing and give
// null. So a chain of look-ups into a file that failed to load never needs a test at each step.

#include <QString>
#include <tinyxml2.h>

// Elements are matched by whole name, case-sensitive; an empty name matches nothing. Only element children
// count: text and comments between them are passed over.
int CountChildElements(const tinyxml2::XMLElement* parent, const QString& name);
// The index-th child named so (from 0), or null.
tinyxml2::XMLElement* GetChildElementAt(tinyxml2::XMLElement* parent, const QString& name, int index);
// Always adds an element, first among all the parent's children or after the last one. TinyXML-2 links only
// nodes of the parent's own document, so the element is made there; the document argument is only the one
// the caller has at hand. Gives null for a null parent or an empty name.
tinyxml2::XMLElement* NewChildElement(tinyxml2::XMLDocument* document, const QString& name,
                                      tinyxml2::XMLElement* parent, bool atFront);
// The first child named so; when there is none and create is set, a new one after the parent's last child.
tinyxml2::XMLElement* ChildElement(tinyxml2::XMLElement* parent, const QString& name, bool create);

// The text of the element's first child when that child is text (CDATA included); empty otherwise.
QString GetElementText(const tinyxml2::XMLElement* element);
// Replaces the text that GetElementText reads. An element whose first child is not text (empty, or starting
// with a comment or an element) gets a new text node in front, so nothing it holds is overwritten.
void SetElementText(tinyxml2::XMLElement* element, const QString& text);

// The first child named childName whose attribute equals value exactly; a missing attribute equals "".
// On a miss with create set, appends a child carrying that one attribute.
tinyxml2::XMLElement* FindChildElementByAttribute(tinyxml2::XMLElement* parent, const QString& childName,
                                                  const QString& attributeName, const QString& value,
                                                  bool create);
// Unlinks the element from its parent (or its document) and frees it with everything under it.
void DeleteElement(tinyxml2::XMLElement* element);

// Typed attributes. A missing attribute, or one with empty text, is absent: the getter writes the default's
// text into the element and returns the conversion of that text. Campaign files rely on this write-back:
// after a read every attribute asked for is present, and the next save holds the defaults used.
// Text that is present is never replaced: text that does not convert gives false (bools) or 0 (ints), and
// GetAttributeDouble lets TextToDouble's EConvertError pass, for the file's reader to report.
QString GetAttributeString(tinyxml2::XMLElement* element, const QString& name, const QString& defaultValue);
void SetAttributeString(tinyxml2::XMLElement* element, const QString& name, const QString& value);
// True only for the exact text "true".
bool GetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool defaultValue);
void SetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool value);
// Read by ParseIntegerText; written in plain decimal ("-5", "0").
int GetAttributeInt(tinyxml2::XMLElement* element, const QString& name, int defaultValue);
void SetAttributeInt(tinyxml2::XMLElement* element, const QString& name, int value);
// Written with "." whatever the locale, read with "." or ",".
double GetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double defaultValue);
void SetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double value);

// The integer text form of the campaign files: leading blanks (spaces only), one optional sign, then decimal
// digits within the 32-bit range, or "$", "x", "X", "0x" or "0X" and at most eight significant hexadecimal
// digits, wrapping into the signed range ("$FFFFFFFF" is -1). Nothing may follow. False when broken.
bool ParseIntegerText(const QString& text, int& value);
