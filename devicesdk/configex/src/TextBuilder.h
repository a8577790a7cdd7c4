// A request text built by formatting, line by line, that knows when it has
// outgrown the room its request type allows.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace textbuild {

class Text {
public:
    // Appends one formatted piece.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char piece[1024];
        va_list args;
        va_start(args, format);
        const int length = vsnprintf(piece, sizeof piece, format, args);
        va_end(args);
        if (length < 0 || length >= static_cast<int>(sizeof piece)) m_ok = false;
        else m_text.append(piece, static_cast<size_t>(length));
    }
    void Raw(const std::string& text) { m_text += text; }
    // False once a piece could not be formatted whole.
    bool Ok() const { return m_ok; }
    const std::string& Str() const { return m_text; }
    // Whether the whole request ("TransactionID:" line and all) stays below `room`.
    bool Fits(size_t room) const { return m_ok && kTransactionLine + m_text.size() < room; }
    // Clears what was written (request texts may carry passwords).
    void Wipe()
    {
        for (char& c : m_text) c = 0;
        m_text.clear();
    }
    ~Text() { Wipe(); }

    // "TransactionID:" and a sequence number of up to 10 digits, CR LF.
    static const size_t kTransactionLine = 14 + 10 + 2;

private:
    std::string m_text;
    bool m_ok = true;
};

} // namespace textbuild
