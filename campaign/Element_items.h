#pragma once
// A list of texts each carrying the element it was read from, as the campaign editor's pickers and the
// campaign chooser hold them: the text is shown, the element is what a choice then reads or changes.

#include <QList>
#include <QString>
#include <tinyxml2.h>

struct TElementItem {
    QString text;
    // Not owned: an element of a document that the campaign store keeps.
    tinyxml2::XMLElement* element = nullptr;
};
using TElementItems = QList<TElementItem>;
