#pragma once
// A thin object layer over TinyXML: a document (CTiXmlTable), its elements
// (CTiXmlNode, one wrapper per element) and a null-safe handle for chained
// child lookups. Every operation on a missing document, element or argument
// answers its neutral value.
#include <iosfwd>
#include <string>

class TiXmlElement;

namespace Velkor {
namespace TiXml {

class CTiXmlTableImplement;

class CTiXmlNode {
public:
    CTiXmlNode(const char* name, const char* text, bool cdata = false);
    explicit CTiXmlNode(TiXmlElement* element);
    ~CTiXmlNode();
    CTiXmlNode(const CTiXmlNode&) = delete;
    CTiXmlNode& operator=(const CTiXmlNode& other);

    CTiXmlNode* parent() const;
    // The index-th (from 0) child of that name, or of any name when null.
    CTiXmlNode* child(const char* name = nullptr, unsigned index = 0) const;
    CTiXmlNode* next(const char* name = nullptr) const;
    const char* tag() const;
    const char* text() const;
    std::string textAsString() const;
    int textAsInt() const;
    unsigned textAsUInt() const;
    double textAsDouble() const;
    bool textAsBool() const;

    int setData(const char* name, const char* text, bool cdata = false);
    int setData(const char* name, const std::string& text, bool cdata = false);
    int setData(const char* name, int value);
    int setData(const char* name, unsigned value);
    int setData(const char* name, double value);
    int setData(const char* name, bool value);

    const char* attribute(const char* name) const;
    std::string attributeAsString(const char* name) const;
    int attributeAsInt(const char* name) const;
    unsigned attributeAsUInt(const char* name) const;
    double attributeAsDouble(const char* name) const;
    bool attributeAsBool(const char* name) const;
    int setAttribute(const char* name, const char* value);
    int setAttribute(const char* name, const std::string& value);
    int setAttribute(const char* name, int value);
    int setAttribute(const char* name, unsigned value);
    int setAttribute(const char* name, double value);
    int setAttribute(const char* name, bool value);

    // Appends a copy of the child's element.
    int setChild(const CTiXmlNode* child);
    int setChild(const CTiXmlNode& child);
    int setChild(const char* name, const char* text, bool cdata = false);
    int setChild(const char* name, const std::string& text, bool cdata = false);
    int setChild(const char* name, int value);
    int setChild(const char* name, unsigned value);
    int setChild(const char* name, double value);
    int setChild(const char* name, bool value);
    static int setChild(CTiXmlNode& parent, const char* name, const char* text, bool cdata = false);

    TiXmlElement* element() const { return m_element; }
    // Gives every element below `element` a wrapper (and `element` itself).
    static CTiXmlNode* bind(TiXmlElement* element);
    // Deletes the wrappers of every element below `element`.
    static void unbindChildren(TiXmlElement* element);

private:
    TiXmlElement* m_owned = nullptr;
    TiXmlElement* m_element = nullptr;
};

class CTiXmlHandle {
public:
    explicit CTiXmlHandle(const CTiXmlNode* node) : m_node(node) {}
    CTiXmlHandle child(const char* name, unsigned index = 0) const;
    CTiXmlNode* node() const { return const_cast<CTiXmlNode*>(m_node); }

private:
    const CTiXmlNode* m_node;
};

class CTiXmlTable {
public:
    CTiXmlTable();
    ~CTiXmlTable();
    CTiXmlTable(const CTiXmlTable&) = delete;
    CTiXmlTable& operator=(const CTiXmlTable&) = delete;

    // 0, or -1 on a parse error or a document without an element.
    int parse(const char* text);
    CTiXmlNode* getRoot();
    const CTiXmlNode* getRoot() const;
    CTiXmlNode* setRoot(const char* version, const char* encoding, const char* standalone);
    std::string toString() const;
    std::string toString(const char* indent, const char* lineBreak) const;
    // encoding: 0 detected, 1 UTF-8, 2 legacy.
    bool loadFile(const char* path, unsigned encoding);
    bool saveFile(const char* path) const;

    CTiXmlTableImplement* implement() const { return m_impl; }

private:
    CTiXmlTableImplement* m_impl;
};

std::istream& operator>>(std::istream& in, CTiXmlTable& table);
std::ostream& operator<<(std::ostream& out, const CTiXmlTable& table);
std::string& operator<<(std::string& out, const CTiXmlTable& table);

// The value of the leading decimal digits; 0 for null or no digit.
unsigned atou_ex(const char* text);

}  // namespace TiXml
}  // namespace Velkor
