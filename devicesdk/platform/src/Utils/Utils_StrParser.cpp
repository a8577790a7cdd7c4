#include "Utils/Utils_StrParser.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "CheckedText.h"
#include "Platform/StringFunctions.h"

CStrParse::CStrParse() : m_fallback("Access Violation! Possibly a fatal error, check your code.") {}

CStrParse::CStrParse(const std::string& text, const std::string& separator) : m_separator(separator)
{
    Parse(text);
}

void CStrParse::Initialize()
{
    m_cursor = 0;
    m_words.clear();
}

bool CStrParse::Parse(const std::string& text)
{
    Initialize();
    m_text = text;
    if (text.empty() || m_separator.empty()) return false;
    std::unique_ptr<char[]> rest(new (std::nothrow) char[text.size() + 1]);
    std::unique_ptr<char[]> word(new (std::nothrow) char[text.size() + 1]);
    if (!rest || !word) return false;
    memcpy(rest.get(), text.c_str(), text.size() + 1);
    while (split_str(rest.get(), word.get(), rest.get(), m_separator.c_str(), 0) == 0) {
        if (m_trim) trim_blank(word.get(), 0);
        m_words.emplace_back(word.get());
    }
    if (text.size() >= m_separator.size() &&
        _stricmp(text.c_str() + text.size() - m_separator.size(), m_separator.c_str()) == 0)
        m_words.emplace_back();
    return true;
}

std::string& CStrParse::getWord(int index)
{
    if (index >= 0)
        m_cursor = static_cast<size_t>(index) + 1;
    else
        ++m_cursor;
    return m_cursor <= m_words.size() ? m_words[m_cursor - 1] : m_fallback;
}

long CStrParse::getValue(int index)
{
    return CheckedText::ClampedWhole<long>(getWord(index));
}

int split_str(const char* src, char* word, char* rest, const char* separator, unsigned long limit)
{
    if (!src || !word || !rest || !*src) return -1000;
    size_t n = strlen(src);
    if (limit && limit < n) n = limit;
    memmove(rest, src, n);
    rest[n] = '\0';
    const char* found = separator && *separator ? strstr(rest, separator) : nullptr;
    if (!found) {
        memmove(word, rest, n + 1);
        rest[0] = '\0';
        return 0;
    }
    const size_t head = static_cast<size_t>(found - rest);
    const size_t skip = head + strlen(separator);
    memcpy(word, rest, head);
    word[head] = '\0';
    memmove(rest, rest + skip, n - skip + 1);
    return 0;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

long trim_blank(char* str, unsigned long limit)
{
    if (!str || !*str) return 0;
    size_t length = strlen(str);
    if (limit && limit < length) length = limit;
    size_t lead = 0;
    while (lead < length && isBlank(str[lead])) ++lead;
    memmove(str, str + lead, length - lead);
    size_t end = length - lead;
    str[end] = '\0';
    size_t trail = 0;
    while (end > 0 && isBlank(str[end - 1])) {
        str[--end] = '\0';
        ++trail;
    }
    return static_cast<long>(lead + trail);
}
