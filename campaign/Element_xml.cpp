// Steps over any element of any document, offered as static members for the accessors and their callers.

#include "Element_xml.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

XMLElement* TElementXml::NewChildElement(XMLDocument* document, const QString& name, XMLElement* parent,
                                         bool atFront) {
    return ::NewChildElement(document, name, parent, atFront);
}

XMLElement* TElementXml::ChildElement(XMLElement* parent, const QString& name, bool create) {
    return ::ChildElement(parent, name, create);
}

QString TElementXml::GetAttributeString(XMLElement* element, const QString& name,
                                        const QString& defaultValue) {
    return ::GetAttributeString(element, name, defaultValue);
}

void TElementXml::SetAttributeString(XMLElement* element, const QString& name, const QString& value) {
    ::SetAttributeString(element, name, value);
}

void TElementXml::CopyChildNodes(XMLNode* destination, const XMLNode* source,
                                 XMLDocument* /*targetDocument*/) {
    if (!destination || !source)
        return;
    // Nodes can only be linked under a node of their own document, so the copies are made there.
    XMLDocument* target = destination->GetDocument();
    XMLNode* previous = nullptr;
    for (const XMLNode* child = source->FirstChild(); child; child = child->NextSibling()) {
        XMLNode* copy = child->DeepClone(target);
        if (previous)
            destination->InsertAfterChild(previous, copy);
        else
            destination->InsertFirstChild(copy);
        previous = copy;
    }
}
