// The word splitter: cuts a text at a separator into trimmed words handed out
// by index or one after another, as text or as a number.
#pragma once

#include <string>
#include <vector>

class CStrParse {
public:
    CStrParse();
    CStrParse(const std::string& text, const std::string& separator);
    virtual ~CStrParse() = default;

    bool Parse(const std::string& text);
    void Initialize();
    void setSpliter(const std::string& separator) { m_separator = separator; }
    std::string getSpliter() const { return m_separator; }
    void setTrim(bool trim) { m_trim = trim; }

    // index >= 0 moves the cursor to that word; a negative index to the next.
    // A missing word gives the fallback word (getValue: 0).
    std::string& getWord(int index = -1);
    long getValue(int index = -1);
    size_t Size() const { return m_words.size(); }

private:
    std::string m_text;
    std::string m_separator = ":";
    bool m_trim = true;
    size_t m_cursor = 0;
    std::vector<std::string> m_words;
    std::string m_fallback;
};

// Splits off the first word of src; rest may be src itself. 0, or -1000.
int split_str(const char* src, char* word, char* rest, const char* separator, unsigned long limit);
// Removes blanks (space, tab, LF, CR) at both ends in place; returns how many.
long trim_blank(char* str, unsigned long limit);
