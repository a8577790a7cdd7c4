/*
 * Wraps a TinyXML document so that callers move through it with CTiXmlNode objects instead of raw
 * elements. An element's user data points to its wrapper: bind creates the wrappers for a whole
 * subtree, and navigation looks them up there. Loading and parsing drop the old wrappers, change
 * the document and bind the new root, in that order, because a wrapper's destructor still walks
 * its element. TinyXML copies user data along with elements, so copied subtrees are cleared before
 * being bound. Callers do not own the nodes that navigation returns, and these become invalid when
 * the table is reloaded or destroyed.
 */
#include "TiXml/TiXmlTable.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <new>
#include <ostream>
#include <strings.h>
#include "CheckedText.h"

namespace Velkor {
namespace TiXml {

// Keeps the document together with the root whose wrappers are live. root is null while nothing is
// bound, which makes dropWrappers harmless to repeat.
class CTiXmlTableImplement {
public:
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    mutable std::string lastText;

    void bindRoot() {
        root = document.FirstChildElement();
        if (root != nullptr)
            CTiXmlNode::bind(root);
    }
    // Deleting the root's wrapper removes those below it through the CTiXmlNode destructor. The
    // elements stay in the document and must still exist at this point, so call this before
    // clearing or reloading it.
    void dropWrappers() {
        if (root == nullptr)
            return;
        delete static_cast<CTiXmlNode*>(root->GetUserData());
        root = nullptr;
    }
};

namespace {

CTiXmlNode* wrapperOf(const TiXmlElement* element) {
    return element == nullptr ? nullptr : static_cast<CTiXmlNode*>(const_cast<TiXmlElement*>(element)->GetUserData());
}

// An element without children gets a text child; a text first child is
// replaced; any other first child stays as it is.
void SetNodeText(TiXmlElement* element, const char* text, bool cdata) {
    // Null text leaves the content as it is, which lets setData change a name alone.
    if (element == nullptr || text == nullptr)
        return;
    TiXmlNode* first = element->FirstChild();
    if (first == nullptr) {
        TiXmlText child(text);
        child.SetCDATA(cdata);
        // InsertEndChild stores a clone, so the local text node may go out of scope.
        element->InsertEndChild(child);
    } else if (TiXmlText* textNode = first->ToText()) {
        textNode->SetValue(text);
        textNode->SetCDATA(cdata);
    }
}

// Stops at the first character that is not a digit and skips neither sign nor space: "42px" gives
// 42, while "-5", " 7" and null give 0. Values beyond the unsigned range wrap around.
unsigned leadingDigits(const char* text) {
    unsigned value = 0;
    for (const char* p = text; p != nullptr && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<unsigned>(*p - '0');
    return value;
}

// TinyXML copies carry the source's user data: clear it on a whole copied
// subtree before it gets wrappers of its own.
void clearUserData(TiXmlElement* element) {
    // Meant for fresh copies only. On a bound tree this would cut the link through which the
    // wrappers are found and deleted.
    element->SetUserData(nullptr);
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        clearUserData(child);
}

// Only the word true counts, in any letter case; "1" and "yes" are false.
bool isTrue(const char* text) { return text != nullptr && strcasecmp(text, "true") == 0; }

template <class T>
std::string format(const char* pattern, T value) {
    // pattern must match T. The longest %f result, for the most negative double, is a sign, 309
    // digits, a point and 6 decimals, 317 characters in all, so it fits.
    char text[512];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

unsigned atou_ex(const char* text) { return leadingDigits(text); }

// ---- CTiXmlNode ----

CTiXmlNode::CTiXmlNode(const char* name, const char* text, bool cdata)
    : m_owned(new (std::nothrow) TiXmlElement(name != nullptr ? name : "")), m_element(m_owned) {
    // This form owns its element through m_owned and deletes it with the wrapper. Wrappers made by
    // bind refer to elements that belong to the surrounding tree.
    if (m_element != nullptr) {
        m_element->SetUserData(this);
        SetNodeText(m_element, text, cdata);
    }
}

CTiXmlNode::CTiXmlNode(TiXmlElement* element) : m_element(element) {}

CTiXmlNode::~CTiXmlNode() {
    if (m_element != nullptr) {
        // TinyXML does not delete what user data points to, so child wrappers have to go while the
        // elements still lead to them, before m_owned is deleted.
        unbindChildren(m_element);
        if (m_element->GetUserData() == this)
            m_element->SetUserData(nullptr);
    }
    delete m_owned;
}

CTiXmlNode* CTiXmlNode::bind(TiXmlElement* element) {
    if (element == nullptr)
        return nullptr;
    // An existing wrapper is reused, so binding a tree again keeps pointers that callers hold
    // valid and only adds the missing ones.
    CTiXmlNode* node = wrapperOf(element);
    if (node == nullptr) {
        node = new CTiXmlNode(element);
        element->SetUserData(node);
    }
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        bind(child);
    return node;
}

void CTiXmlNode::unbindChildren(TiXmlElement* element) {
    // Only wrappers are deleted, not elements, so stepping on to the next sibling afterwards is
    // valid.
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        CTiXmlNode* node = wrapperOf(child);
        if (node != nullptr)
            delete node;  // unbinds its own descendants and clears the pointer
        else
            unbindChildren(child);
    }
}

CTiXmlNode& CTiXmlNode::operator=(const CTiXmlNode& other) {
    if (this == &other || m_element == nullptr || other.m_element == nullptr)
        return *this;
    // The copy replaces the children, so their wrappers are removed first; node pointers obtained
    // from them end here.
    unbindChildren(m_element);
    // The element's own wrapper must survive the copy, which would otherwise leave it pointing at
    // the source's wrapper.
    void* self = m_element->GetUserData();
    *m_element = *other.m_element;  // TinyXML's element copy, user data included
    m_element->SetUserData(self);
    for (TiXmlElement* child = m_element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        // bind keeps any pointer it finds, so without clearing, a copied child would share the
        // wrapper of the source's child.
        clearUserData(child);
        bind(child);
    }
    return *this;
}

CTiXmlNode* CTiXmlNode::parent() const {
    if (m_element == nullptr || m_element->Parent() == nullptr)
        return nullptr;
    // The root's parent is the document, for which ToElement() is null, so the root reports no
    // parent.
    return wrapperOf(m_element->Parent()->ToElement());
}

// index starts at 0 and counts only matching elements: child("item", 2) is the third item,
// whatever stands between them. A null name matches any element, and running past the end gives
// null.
CTiXmlNode* CTiXmlNode::child(const char* name, unsigned index) const {
    if (m_element == nullptr)
        return nullptr;
    TiXmlElement* found = name != nullptr ? m_element->FirstChildElement(name) : m_element->FirstChildElement();
    for (unsigned i = 0; found != nullptr && i < index; ++i)
        found = name != nullptr ? found->NextSiblingElement(name) : found->NextSiblingElement();
    return wrapperOf(found);
}

CTiXmlNode* CTiXmlNode::next(const char* name) const {
    if (m_element == nullptr)
        return nullptr;
    return wrapperOf(name != nullptr ? m_element->NextSiblingElement(name) : m_element->NextSiblingElement());
}

const char* CTiXmlNode::tag() const { return m_element != nullptr ? m_element->Value() : nullptr; }
// GetText looks only at the first child, so an element that is empty or starts with something
// other than text gives null. The typed getters then return "", 0, 0.0 or false.
const char* CTiXmlNode::text() const { return m_element != nullptr ? m_element->GetText() : nullptr; }
std::string CTiXmlNode::textAsString() const { return text() != nullptr ? text() : ""; }
int CTiXmlNode::textAsInt() const { return text() != nullptr ? CheckedText::IntOf(text()) : 0; }
unsigned CTiXmlNode::textAsUInt() const { return leadingDigits(text()); }
double CTiXmlNode::textAsDouble() const { return text() != nullptr ? std::atof(text()) : 0.0; }
bool CTiXmlNode::textAsBool() const { return isTrue(text()); }

int CTiXmlNode::setData(const char* name, const char* text, bool cdata) {
    if (name == nullptr || m_element == nullptr)
        return -1;
    // With null text, or when the first child is not text, only the name changes and the result is
    // still 0.
    m_element->SetValue(name);
    SetNodeText(m_element, text, cdata);
    return 0;
}
int CTiXmlNode::setData(const char* name, const std::string& text, bool cdata) {
    return setData(name, text.c_str(), cdata);
}
int CTiXmlNode::setData(const char* name, int value) { return setData(name, format("%d", value)); }
int CTiXmlNode::setData(const char* name, unsigned value) { return setData(name, format("%u", value)); }
// %f keeps six decimals, so 0.1234567 is stored as 0.123457.
int CTiXmlNode::setData(const char* name, double value) { return setData(name, format("%f", value)); }
// The conditional yields a const char*, which selects the text overload; it does not convert to
// bool and call itself.
int CTiXmlNode::setData(const char* name, bool value) { return setData(name, value ? "true" : "false"); }

const char* CTiXmlNode::attribute(const char* name) const {
    return m_element != nullptr && name != nullptr ? m_element->Attribute(name) : nullptr;
}
std::string CTiXmlNode::attributeAsString(const char* name) const {
    const char* value = attribute(name);
    return value != nullptr ? value : "";
}
int CTiXmlNode::attributeAsInt(const char* name) const {
    const char* value = attribute(name);
    return value != nullptr ? CheckedText::IntOf(value) : 0;
}
// A missing attribute arrives in leadingDigits as null and reads as 0.
unsigned CTiXmlNode::attributeAsUInt(const char* name) const { return leadingDigits(attribute(name)); }
double CTiXmlNode::attributeAsDouble(const char* name) const {
    const char* value = attribute(name);
    return value != nullptr ? std::atof(value) : 0.0;
}
bool CTiXmlNode::attributeAsBool(const char* name) const { return isTrue(attribute(name)); }

int CTiXmlNode::setAttribute(const char* name, const char* value) {
    // A null value is refused and does not remove an existing attribute.
    if (name == nullptr || value == nullptr || m_element == nullptr)
        return -1;
    m_element->SetAttribute(name, value);
    return 0;
}
int CTiXmlNode::setAttribute(const char* name, const std::string& value) { return setAttribute(name, value.c_str()); }
int CTiXmlNode::setAttribute(const char* name, int value) { return setAttribute(name, format("%d", value)); }
int CTiXmlNode::setAttribute(const char* name, unsigned value) { return setAttribute(name, format("%u", value)); }
int CTiXmlNode::setAttribute(const char* name, double value) { return setAttribute(name, format("%f", value)); }
int CTiXmlNode::setAttribute(const char* name, bool value) { return setAttribute(name, value ? "true" : "false"); }

int CTiXmlNode::setChild(const CTiXmlNode* child) {
    if (child == nullptr || child->m_element == nullptr || m_element == nullptr)
        return -1;
    // TinyXML inserts a clone, so the caller keeps its node and later changes to that node do not
    // reach this tree. The clone still carries the source's wrapper pointers, hence the clearing
    // before bind.
    TiXmlNode* inserted = m_element->InsertEndChild(*child->m_element);
    if (inserted == nullptr || inserted->ToElement() == nullptr)
        return -1;
    TiXmlElement* copy = inserted->ToElement();
    clearUserData(copy);
    bind(copy);
    return 0;
}
int CTiXmlNode::setChild(const CTiXmlNode& child) { return setChild(&child); }
int CTiXmlNode::setChild(const char* name, const char* text, bool cdata) {
    // The temporary and its element are destroyed on return; the clone made by setChild is what
    // remains in the tree.
    CTiXmlNode temporary(name, text, cdata);
    return setChild(&temporary);
}
int CTiXmlNode::setChild(const char* name, const std::string& text, bool cdata) {
    return setChild(name, text.c_str(), cdata);
}
int CTiXmlNode::setChild(const char* name, int value) { return setChild(name, format("%d", value)); }
int CTiXmlNode::setChild(const char* name, unsigned value) { return setChild(name, format("%u", value)); }
int CTiXmlNode::setChild(const char* name, double value) { return setChild(name, format("%f", value)); }
int CTiXmlNode::setChild(const char* name, bool value) { return setChild(name, value ? "true" : "false"); }
int CTiXmlNode::setChild(CTiXmlNode& parent, const char* name, const char* text, bool cdata) {
    return parent.setChild(name, text, cdata);
}

// A null node is passed along, so a chain such as handle.child("a").child("b") can run to its end
// and be tested once.
CTiXmlHandle CTiXmlHandle::child(const char* name, unsigned index) const {
    return CTiXmlHandle(m_node != nullptr ? m_node->child(name, index) : nullptr);
}

// ---- CTiXmlTable ----

CTiXmlTable::CTiXmlTable() : m_impl(new (std::nothrow) CTiXmlTableImplement()) {}

CTiXmlTable::~CTiXmlTable() {
    // The wrappers must go while the document still exists, since it is destroyed together with
    // m_impl.
    if (m_impl != nullptr)
        m_impl->dropWrappers();
    delete m_impl;
}

int CTiXmlTable::parse(const char* text) {
    if (m_impl == nullptr || text == nullptr)
        return -1;
    // From here on earlier nodes are invalid even if parsing fails, and after a failure getRoot
    // returns null.
    m_impl->dropWrappers();
    m_impl->document.Clear();
    m_impl->document.Parse(text);
    if (m_impl->document.Error() || m_impl->document.FirstChildElement() == nullptr)
        return -1;
    m_impl->bindRoot();
    return 0;
}

CTiXmlNode* CTiXmlTable::getRoot() { return m_impl != nullptr ? wrapperOf(m_impl->root) : nullptr; }
const CTiXmlNode* CTiXmlTable::getRoot() const { return m_impl != nullptr ? wrapperOf(m_impl->root) : nullptr; }

CTiXmlNode* CTiXmlTable::setRoot(const char* version, const char* encoding, const char* standalone) {
    if (m_impl == nullptr)
        return nullptr;
    m_impl->document.InsertEndChild(
        TiXmlDeclaration(version != nullptr ? version : "", encoding != nullptr ? encoding : "",
                         standalone != nullptr ? standalone : ""));
    // InsertEndChild returns the stored clone, which is the element to bind. Its name starts out
    // empty; setData on the returned node supplies one.
    TiXmlNode* root = m_impl->document.InsertEndChild(TiXmlElement(""));
    if (root == nullptr || root->ToElement() == nullptr)
        return nullptr;
    m_impl->dropWrappers();
    m_impl->root = root->ToElement();
    return CTiXmlNode::bind(m_impl->root);
}

std::string CTiXmlTable::toString() const { return toString("    ", "\n"); }

std::string CTiXmlTable::toString(const char* indent, const char* lineBreak) const {
    if (m_impl == nullptr)
        return "";
    TiXmlPrinter printer;
    // Null counts as empty. With both strings empty the printer adds neither indentation nor line
    // breaks.
    printer.SetIndent(indent != nullptr ? indent : "");
    printer.SetLineBreak(lineBreak != nullptr ? lineBreak : "");
    m_impl->document.Accept(&printer);
    m_impl->lastText = printer.Str();
    return m_impl->lastText;
}

bool CTiXmlTable::loadFile(const char* path, unsigned encoding) {
    if (m_impl == nullptr || path == nullptr)
        return false;
    // 1 selects UTF-8 and 2 the legacy encoding; any other value leaves detection to TinyXML.
    const TiXmlEncoding chosen =
        encoding == 1 ? TIXML_ENCODING_UTF8 : encoding == 2 ? TIXML_ENCODING_LEGACY : TIXML_ENCODING_UNKNOWN;
    // LoadFile clears the document, so the wrappers have to go first. If loading fails, getRoot
    // returns null.
    m_impl->dropWrappers();
    if (!m_impl->document.LoadFile(path, chosen) || m_impl->document.FirstChildElement() == nullptr)
        return false;
    m_impl->bindRoot();
    return true;
}

bool CTiXmlTable::saveFile(const char* path) const {
    return m_impl != nullptr && path != nullptr && m_impl->document.SaveFile(path);
}

std::istream& operator>>(std::istream& in, CTiXmlTable& table) {
    if (CTiXmlTableImplement* impl = table.implement()) {
        // The order is the same as in parse. bindRoot accepts a document without elements and then
        // leaves root null.
        impl->dropWrappers();
        in >> impl->document;
        impl->bindRoot();
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const CTiXmlTable& table) {
    // TinyXML's stream form writes without the indentation and line breaks that toString adds by
    // default.
    if (const CTiXmlTableImplement* impl = table.implement())
        out << impl->document;
    return out;
}

std::string& operator<<(std::string& out, const CTiXmlTable& table) {
    // The text is appended to what out already holds.
    if (const CTiXmlTableImplement* impl = table.implement())
        out << impl->document;
    return out;
}

}  // namespace TiXml
}  // namespace Velkor
