#pragma once
// What the creation readers share: where an element sits in its file, and the strict readings of required
// elements and attributes, each failing with the file and the element named.

#include "Creation_report.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class TPU;
struct TRatingSource;

namespace tinyxml2 {
class XMLElement;
}

namespace SetupRead {

// An attribute's text; a missing element or attribute reads as the empty text.
QString AttributeOf(const tinyxml2::XMLElement* element, const char* name);
// A child's text; a missing child reads as the empty text.
QString ChildTextOf(const tinyxml2::XMLElement* parent, const char* name);

// The element's path from the file's root, with its line: "parties > party[id=SOC] > funds (line 12)".
QString Where(const tinyxml2::XMLElement* element);
// The first child of that name; a missing one stops creation.
const tinyxml2::XMLElement* Required(const QString& file, const tinyxml2::XMLElement* parent,
                                     const char* name);
// The text of a required child; an empty text is a text.
QString RequiredText(const QString& file, const tinyxml2::XMLElement* parent, const char* name);
// A required attribute's text; an empty text is a text.
QString RequiredAttribute(const QString& file, const tinyxml2::XMLElement* element, const char* name);
int Whole(const QString& file, const tinyxml2::XMLElement* parent, const char* name);
double Real(const QString& file, const tinyxml2::XMLElement* parent, const char* name);
int WholeAttribute(const QString& file, const tinyxml2::XMLElement* element, const char* name);
// The same for values the game can only use within lo..hi.
int WholeIn(const QString& file, const tinyxml2::XMLElement* parent, const char* name, int lo, int hi);
double RealIn(const QString& file, const tinyxml2::XMLElement* parent, const char* name, double lo,
              double hi);
int WholeAttributeIn(const QString& file, const tinyxml2::XMLElement* element, const char* name, int lo,
                     int hi);
// Where an attribute sits: the element's place, then " @name".
QString AttributeWhere(const tinyxml2::XMLElement* element, const char* name);
// A real that must be a finite number ("." or "," as the separator); anything else stops creation.
double FiniteReal(const QString& file, const QString& element, const QString& text);
// The same for an attribute's text (none reads as empty); where it sits is worked out only for a fault, so
// readers of thousands of figures pay nothing for it.
double FiniteRealAttribute(const QString& file, const tinyxml2::XMLElement* element, const char* name);

// An opaque colour from a required child with "red", "green" and "blue"; only each channel's low eight bits
// count, so 256 reads 0 and -1 reads 255.
quint32 Colour(const QString& file, const tinyxml2::XMLElement* parent, const char* name);
// A rating on the ten-point scale, unclamped: 5 when it is not there or empty, a five-point level through the
// store's one conversion; a level that is no finite number stops creation.
double Rating(const QString& file, const TRatingSource& source);

// The "percentage_bonuses" entries of a leader's or vice leader's element: add(bonus, unit) for each entry
// whose "id" names a unit under the root; an entry naming none is reported and left out.
void ReadPercentageBonuses(TCreationReport& report, const QString& file, const tinyxml2::XMLElement* element,
                           TPU* root, const QString& owner, const std::function<void(int, TPU*)>& add);

} // namespace SetupRead
