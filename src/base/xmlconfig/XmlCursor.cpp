#include "XmlCursor.h"

#include "XmlDepth.h"

#include <cstring>
#include <memory>

namespace {

bool SameName(const TiXmlElement* element, const char* name) {
    return name != nullptr && std::strcmp(element->Value(), name) == 0;
}

}  // namespace

void XmlCursor::CopyFrom(const XmlCursor& other) {
    m_doc = other.m_doc;
    m_current = m_doc.RootElement();
}

bool XmlCursor::SetDoc(const std::string& text) {
    m_doc.Clear();
    m_current = nullptr;
    if (text.empty()) return false;
    const PaddedXmlText padded(text);
    // The parser descends on the stack once per level: a deeper text is refused before it runs.
    if (XmlNestingDepth(padded, kMaxDepth) > kMaxDepth) return false;
    m_doc.Parse(padded.Data(), nullptr, TIXML_ENCODING_UTF8);
    if (!m_doc.Error()) return true;
    m_doc.Clear();
    return false;
}

bool XmlCursor::LoadFile(const char* fileName) {
    m_doc.Clear();
    m_current = nullptr;
    return fileName != nullptr && m_doc.LoadFile(fileName);
}

bool XmlCursor::SaveFile(const char* fileName) {
    return fileName != nullptr && m_doc.SaveFile(fileName);
}

bool XmlCursor::ResetPos() {
    m_current = m_doc.RootElement();
    return m_current != nullptr;
}

bool XmlCursor::FindElem(const char* name) {
    if (m_current == nullptr) m_current = m_doc.RootElement();
    if (m_current == nullptr) return false;
    for (TiXmlElement* e = m_current; e != nullptr; e = e->NextSiblingElement()) {
        if (SameName(e, name)) {
            m_current = e;
            return true;
        }
    }
    return false;
}

bool XmlCursor::FindSiblingElem(const char* name) {
    TiXmlElement* start = m_current != nullptr ? m_current : m_doc.RootElement();
    if (start == nullptr) return false;
    TiXmlElement* first = start;
    for (TiXmlNode* p = first->PreviousSibling(); p != nullptr && p->ToElement() != nullptr;
         p = p->PreviousSibling()) {
        first = p->ToElement();
    }
    m_current = first;
    if (FindElem(name)) return true;
    m_current = start;
    return false;
}

bool XmlCursor::IntoElem() {
    if (m_current == nullptr) return false;
    TiXmlElement* child = m_current->FirstChildElement();
    if (child == nullptr) return false;
    m_current = child;
    return true;
}

bool XmlCursor::NextElem() {
    if (m_current == nullptr) return false;
    TiXmlElement* next = m_current->NextSiblingElement();
    if (next == nullptr) return false;
    m_current = next;
    return true;
}

bool XmlCursor::PrevElem() {
    if (m_current == nullptr) return false;
    TiXmlNode* previous = m_current->PreviousSibling();
    if (previous == nullptr) return false;
    m_current = previous->ToElement();
    return true;
}

bool XmlCursor::OutOfElem() {
    if (m_current == nullptr) return false;
    TiXmlNode* parent = m_current->Parent();
    m_current = parent != nullptr ? parent->ToElement() : nullptr;
    return m_current != nullptr;
}

std::string XmlCursor::GetTagName() const {
    return m_current != nullptr ? m_current->Value() : std::string();
}

std::string XmlCursor::TextOf(const TiXmlElement* element) {
    if (element == nullptr) return {};
    const TiXmlNode* child = element->FirstChild();
    if (child == nullptr || child->ToText() == nullptr) return {};
    return child->Value();
}

std::string XmlCursor::GetData() const {
    return TextOf(m_current);
}

std::string XmlCursor::GetAttrib() const {
    if (m_current == nullptr || m_current->FirstAttribute() == nullptr) return {};
    return m_current->FirstAttribute()->Value();
}

std::string XmlCursor::GetAttribByName(const char* name) const {
    if (m_current == nullptr || name == nullptr) return {};
    const char* value = m_current->Attribute(name);
    return value != nullptr ? value : std::string();
}

bool XmlCursor::AddRootElem(const char* name) {
    if (name == nullptr) return false;
    if (m_doc.LinkEndChild(new TiXmlElement(name)) == nullptr) return false;
    m_current = m_doc.RootElement();
    return true;
}

bool XmlCursor::SetAttrib(const char* name, const char* value) {
    if (m_current == nullptr || name == nullptr || value == nullptr) return false;
    m_current->SetAttribute(name, value);
    return true;
}

bool XmlCursor::Append(TiXmlElement* child) {
    std::unique_ptr<TiXmlElement> owned(child);
    if (m_current == nullptr) return false;
    TiXmlNode* linked = m_current->LinkEndChild(owned.release());
    if (linked == nullptr) return false;
    m_current = linked->ToElement();
    return true;
}

bool XmlCursor::AddChildElem(const char* name, const char* text) {
    if (m_current == nullptr || name == nullptr) return false;
    auto element = std::make_unique<TiXmlElement>(name);
    element->LinkEndChild(new TiXmlText(text != nullptr ? text : ""));
    return Append(element.release());
}

bool XmlCursor::AddChildNode(const char* name) {
    if (m_current == nullptr || name == nullptr) return false;
    return Append(new TiXmlElement(name));
}

bool XmlCursor::AddChildNodeB(const XmlCursor& other) {
    if (m_current == nullptr || other.m_current == nullptr) return false;
    return Append(other.m_current->Clone()->ToElement());
}

std::string XmlCursor::Print(const TiXmlNode& node) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    node.Accept(&printer);
    return printer.Str();
}

std::string XmlCursor::GetDoc() const {
    return m_current != nullptr ? Print(*m_current) : std::string();
}

bool XmlCursor::GetDocA(char* buffer, std::uint32_t capacity, std::uint32_t* length) const {
    const std::string text = Print(m_doc);
    if (buffer == nullptr || length == nullptr || text.size() > capacity) return false;
    std::memcpy(buffer, text.data(), text.size());
    *length = static_cast<std::uint32_t>(text.size());
    return true;
}

std::int32_t XmlCursor::GetDocB(char* buffer, std::uint32_t capacity, std::uint32_t* length) const {
    if (m_current == nullptr) return kNoElement;
    const std::string text = Print(*m_current);
    if (buffer == nullptr || length == nullptr || text.size() > capacity) return kTooLong;
    std::memset(buffer, 0, capacity);
    std::memcpy(buffer, text.data(), text.size());
    *length = static_cast<std::uint32_t>(text.size());
    return 0;
}

bool XmlCursor::RemoveElem() {
    if (m_current == nullptr || m_current->Parent() == nullptr) return false;
    TiXmlNode* parent = m_current->Parent();
    parent->RemoveChild(m_current);
    m_current = parent->ToElement();
    return m_current != nullptr;
}

bool XmlCursor::RemoveChildElem(std::uint32_t n) {
    if (m_current == nullptr) return false;
    TiXmlElement* child = m_current->FirstChildElement();
    for (std::uint32_t i = 1; child != nullptr && i < n; ++i) child = child->NextSiblingElement();
    if (child != nullptr) m_current->RemoveChild(child);
    return true;
}

bool XmlCursor::RemoveChildByName(const char* name) {
    if (m_current == nullptr || name == nullptr) return false;
    TiXmlElement* child = m_current->FirstChildElement(name);
    return child != nullptr && m_current->RemoveChild(child);
}

bool XmlCursor::RemoveChildByNameAndText(const char* name, const char* text) {
    if (m_current == nullptr || name == nullptr || text == nullptr) return false;
    for (TiXmlElement* c = m_current->FirstChildElement(name); c != nullptr;
         c = c->NextSiblingElement(name)) {
        if (TextOf(c) == text) return m_current->RemoveChild(c);
    }
    return false;
}

bool XmlCursor::RemovePrevSibling() {
    if (m_current == nullptr || m_current->Parent() == nullptr) return false;
    TiXmlNode* previous = m_current->PreviousSibling();
    return previous != nullptr && m_current->Parent()->RemoveChild(previous);
}

bool XmlCursor::RemoveNextSibling() {
    if (m_current == nullptr || m_current->Parent() == nullptr) return false;
    TiXmlElement* next = m_current->NextSiblingElement();
    return next != nullptr && m_current->Parent()->RemoveChild(next);
}
