// A cursor over one XML document: find an element among the siblings at the current level, step
// into its children and out again, read its text, append children and attributes, print.
//
// SetDoc refuses a text nested deeper than kMaxDepth as one that does not parse.
//
// Lookups go forward only: FindElem searches the current element and the ones after it, never
// the ones before. With no current element it starts at the root element.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>

class XmlCursor {
public:
    static constexpr std::int32_t kNoElement = 1006;  // GetDocB without a current element
    static constexpr std::int32_t kTooLong = 1001;    // GetDocB text beyond the capacity
    // The deepest element nesting SetDoc reads (the root element is level 1); a deeper text does
    // not parse. Device documents stay within a few levels.
    static constexpr std::size_t kMaxDepth = 256;

    XmlCursor() = default;
    XmlCursor(const XmlCursor& other) { CopyFrom(other); }
    XmlCursor& operator=(const XmlCursor&) = delete;
    virtual ~XmlCursor() = default;

    void CopyFrom(const XmlCursor& other);
    bool SetDoc(const std::string& text);
    bool LoadFile(const char* fileName);
    bool SaveFile(const char* fileName);

    bool ResetPos();
    bool FindElem(const char* name);
    bool FindSiblingElem(const char* name);
    bool IntoElem();
    bool NextElem();
    bool PrevElem();
    bool OutOfElem();

    std::string GetTagName() const;
    std::string GetData() const;
    std::string GetAttrib() const;
    std::string GetAttribByName(const char* name) const;

    bool AddRootElem(const char* name);
    bool SetAttrib(const char* name, const char* value);
    bool AddChildElem(const char* name, const char* text);
    bool AddChildNode(const char* name);
    bool AddChildNodeB(const XmlCursor& other);

    // The current element and its subtree, four spaces a level; empty without a current element.
    std::string GetDoc() const;
    bool GetDocA(char* buffer, std::uint32_t capacity, std::uint32_t* length) const;
    std::int32_t GetDocB(char* buffer, std::uint32_t capacity, std::uint32_t* length) const;

    bool RemoveElem();
    bool RemoveChildElem(std::uint32_t n);
    bool RemoveChildByName(const char* name);
    bool RemoveChildByNameAndText(const char* name, const char* text);
    bool RemovePrevSibling();
    bool RemoveNextSibling();

private:
    static std::string TextOf(const TiXmlElement* element);
    static std::string Print(const TiXmlNode& node);
    bool Append(TiXmlElement* child);

    TiXmlDocument m_doc;
    TiXmlElement* m_current = nullptr;
};
