/*
 * Measures and takes apart the first message in a buffer. GetMessageLength only finds where it
 * ends and keeps no state; ParseHeader then copies start line, headers and body into the object,
 * and ParseStartLine cuts the copied start line into target and query, so it has to run after
 * ParseHeader. No method here sets m_nContentLength, yet it bounds the body ParseHeader takes, so
 * it must be set before that call. The getters read what these two left behind.
 */
#include "HttpParser.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContentLength = "Content-Length: ";

int kindOf(std::string_view text) {
    if (text.substr(0, 4) == "GET ")
        return HTTP_GET;
    if (text.substr(0, 5) == "POST ")
        return HTTP_POST;
    if (text.substr(0, 5) == "HTTP/")
        return HTTP_RESPONSE;
    return 0;
}

// Optional blanks, then decimal digits only; false for a sign, other bytes,
// no digits or a value past 2^62.
bool parseLength(std::string_view text, int64_t* value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        // The bound is tested before the multiplication: v is at most 2^58 when it passes, so v *
        // 10 + 9 stays below 2^62 and cannot overflow.
        if (text[i] < '0' || text[i] > '9' || v > (int64_t(1) << 58))
            return false;
        v = v * 10 + (text[i] - '0');
    }
    *value = v;
    return true;
}

}  // namespace

int64_t CHttpParser::GetMessageLength(const char* text, int64_t length, int64_t& headLength,
                                      int64_t& contentLength) {
    if (text == nullptr || length <= 0)
        return 0;
    const std::string_view all(text, strnlen(text, size_t(length)));  // up to the first NUL
    const int kind = kindOf(all);
    // "PO" could still become "POST " and gives 0, so the caller waits for more; "PU" fits none of
    // the three words and gives -1.
    if (kind == 0) {
        // The first bytes of a message that arrives split are not yet a bad start.
        for (std::string_view word : {"GET ", "POST ", "HTTP/"})
            if (all.size() < word.size() && word.substr(0, all.size()) == all)
                return 0;
        return -1;
    }
    const size_t end = all.find(kHeadEnd);
    if (end == std::string_view::npos)
        return 0;
    headLength = int64_t(end + kHeadEnd.size());
    contentLength = 0;
    if (kind != HTTP_GET) {
        // Only the head's own header counts: a body that quotes the header
        // must not change where the next message starts.
        const std::string_view head = all.substr(0, end + 2);
        // The view ends two bytes past the last header's text, so its line break is still found
        // when Content-Length is the last header.
        const size_t at = head.find(kContentLength);
        if (at != std::string_view::npos) {
            const size_t from = at + kContentLength.size();
            const size_t lineEnd = head.find("\r\n", from);
            if (lineEnd != std::string_view::npos && !parseLength(head.substr(from, lineEnd - from), &contentLength))
                return -1;
        }
    }
    // For "POST /a HTTP/1.1", "Content-Length: 5" and the body "hello", the blank line is found at
    // 35, so the head is 39 bytes and the total 44; with only "hel" arrived the result is 0.
    const int64_t total = headLength + contentLength;
    return total > int64_t(all.size()) ? 0 : total;
}

bool CHttpParser::ParseHeader(const char* message, int64_t length) {
    m_pBody.clear();
    m_mapHeader.clear();
    const std::string_view text(message, strnlen(message, size_t(length)));
    const size_t lineEnd = text.find("\r\n");
    if (lineEnd == std::string_view::npos)
        return false;
    // One byte is kept for the NUL that ParseStartLine's strlen relies on; a longer start line is
    // cut, at 32767 bytes with the default buffer.
    const size_t copied = std::min(lineEnd, size_t(m_startLine.m_nSize - 1));
    std::memcpy(m_startLine.m_pData.data(), text.data(), copied);
    m_startLine.m_pData[copied] = '\0';

    size_t at = lineEnd + 2;
    while (at + 4 <= text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == at || end == std::string_view::npos)
            break;
        const std::string_view line = text.substr(at, end - at);
        const size_t colon = line.find(": ");
        if (colon == std::string_view::npos)
            break;
        // A repeated header keeps its last value, and names are stored as sent, so GetHeader needs
        // the same upper and lower case.
        m_mapHeader[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 2));
        at = end + 2;
    }
    const size_t headEnd = text.find(kHeadEnd);
    if (headEnd != std::string_view::npos && headEnd + 4 < text.size()) {
        const size_t from = headEnd + 4;
        // Bytes beyond the announced length belong to the next message. A length of 0 or less
        // leaves just the NUL, which GetContent turns into empty text.
        const size_t take = std::min(size_t(m_nContentLength < 0 ? 0 : m_nContentLength), text.size() - from);
        m_pBody.assign(text.data() + from, text.data() + from + take);
        m_pBody.push_back('\0');
    }
    return true;
}

// Works by writing NULs into the start line, so it can run once per ParseHeader. "GET /a?b=1
// HTTP/1.1" leaves the target "/a" and the query "b=1 ", with the blank before HTTP. Both pointers
// lead into m_startLine and change meaning with the next ParseHeader.
bool CHttpParser::ParseStartLine() {
    char* line = m_startLine.m_pData.data();
    const size_t size = std::strlen(line);
    m_pTarget = m_pQuery = nullptr;
    if (size < 10)
        return false;
    const std::string_view view(line, size);
    const int kind = kindOf(view);
    const size_t http = view.find("HTTP");
    if ((kind == HTTP_GET || kind == HTTP_POST) && http != std::string_view::npos && http > 0) {
        line[http] = '\0';
        m_pTarget = line + (kind == HTTP_GET ? 4 : 5);
    } else if (kind == HTTP_RESPONSE) {
        m_pTarget = line + 5;
    } else {
        return false;
    }
    m_nMethod = kind;
    if (char* question = std::strchr(const_cast<char*>(m_pTarget), '?')) {
        *question = '\0';
        m_pQuery = question + 1;
    }
    return true;
}

std::string CHttpParser::GetHeader(const std::string& name) const {
    const auto it = m_mapHeader.find(name);
    return it == m_mapHeader.end() ? std::string() : it->second;
}

// Mode 0 prefers the query to the body, 1 allows the query alone, 2 the body alone.
std::string CHttpParser::GetContent() const {
    if (m_pQuery != nullptr && (m_nMode == 0 || m_nMode == 1))
        return m_pQuery;
    if (!m_pBody.empty() && (m_nMode == 0 || m_nMode == 2))
        return std::string(m_pBody.data(), m_pBody.size() - 1);
    return std::string();
}
