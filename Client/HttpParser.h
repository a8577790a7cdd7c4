// Cuts the first HTTP/1.1-style message (a GET or POST request, or a
// response) out of the bytes that arrived on the push connection.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum { HTTP_GET = 1, HTTP_POST = 2, HTTP_RESPONSE = 3 };

// The start line's bytes.
class CHttpBuffer {
public:
    explicit CHttpBuffer(int size = 32768) : m_pData(size_t(size), '\0'), m_nSize(size) {}
    virtual ~CHttpBuffer() = default;

    std::vector<char> m_pData;
    int m_nSize;
};

class CHttpParser {
public:
    virtual ~CHttpParser() = default;

    // -1: the text starts no message, or announces a bad body length (it is to
    // be dropped); 0: the message is not complete; n > 0: the length of the
    // first message, head and body. The length is read from the head only.
    static int64_t GetMessageLength(const char* text, int64_t length, int64_t& headLength,
                                    int64_t& contentLength);

    bool ParseHeader(const char* message, int64_t length);
    bool ParseStartLine();
    std::string GetHeader(const std::string& name) const;
    std::string GetContent() const;

    std::map<std::string, std::string> m_mapHeader;
    CHttpBuffer m_startLine;
    std::vector<char> m_pBody;  // empty: no body; else the bytes and a NUL
    int64_t m_nContentLength = 0;
    int m_nMethod = 0;
    const char* m_pTarget = nullptr;
    const char* m_pQuery = nullptr;
    int m_nMode = 0;
};
