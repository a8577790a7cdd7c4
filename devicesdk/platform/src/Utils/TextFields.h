// Walks a text of known length field by field at a two-character (or any)
// separator: the readers of the legacy text formats share it.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include "CheckedText.h"

namespace devsdk_text {

struct Field {
    const char* data;
    int length;
    bool last; // the text after the last separator
};

class FieldWalker {
public:
    FieldWalker(const char* text, int length, const char* separator)
        : m_text(text), m_end(text + length), m_separator(separator), m_separatorLength(strlen(separator))
    {
    }
    // False once the last field has been handed out.
    bool next(Field& field)
    {
        if (m_done) return false;
        const char* found = find();
        if (!found) {
            field = {m_text, static_cast<int>(m_end - m_text), true};
            m_done = true;
            return true;
        }
        field = {m_text, static_cast<int>(found - m_text), false};
        m_text = found + m_separatorLength;
        return true;
    }

private:
    const char* find() const
    {
        for (const char* at = m_text; at + m_separatorLength <= m_end; ++at)
            if (memcmp(at, m_separator, m_separatorLength) == 0) return at;
        return nullptr;
    }
    const char* m_text;
    const char* m_end;
    const char* m_separator;
    size_t m_separatorLength;
    bool m_done = false;
};

// atoi of a field of at most 31 characters; false for a longer one.
inline bool fieldNumber(const Field& field, int& value)
{
    if (field.length > 31) return false;
    char digits[32] = {};
    memcpy(digits, field.data, static_cast<size_t>(field.length));
    value = CheckedText::IntOf(digits);
    return true;
}

// Copies at most `limit` characters (the field is cut to them).
inline void fieldCut(const Field& field, char* out, int limit)
{
    memcpy(out, field.data, static_cast<size_t>(field.length < limit ? field.length : limit));
}

// Copies a field of at most `limit` characters; false for a longer one.
inline bool fieldText(const Field& field, char* out, int limit)
{
    if (field.length > limit) return false;
    fieldCut(field, out, limit);
    return true;
}

inline std::string fieldString(const Field& field)
{
    return std::string(field.data, static_cast<size_t>(field.length));
}

// Appends text to out within capacity; false (nothing appended) when it does not fit.
inline bool appendText(char* out, int& position, int capacity, const char* text, size_t length)
{
    if (position + static_cast<long>(length) > capacity) return false;
    memcpy(out + position, text, length);
    position += static_cast<int>(length);
    return true;
}

} // namespace devsdk_text
