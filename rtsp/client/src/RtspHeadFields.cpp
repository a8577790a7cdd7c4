// Header lines of a message copied into a list, and a list applied to an
// outgoing message text in place.

#include "StreamApp/RtspParser.h"
#include "StreamAppLog.h"

#include <cstring>
#include <string>

namespace Velkor {
namespace StreamApp {

namespace {
const char* const kRtspHeadFieldsLogPath = "Src/Rtsp/RtspParser";
// A list keeps at most this many elements of one header name.
const int kMaxSameName = 5;

void addElement(std::list<CRtspInfo::HeadFieldElement>& list, const CRtspInfo::HeadFieldElement& element)
{
    int sameName = 0;
    for (CRtspInfo::HeadFieldElement& existing : list) {
        if (existing.name != element.name)
            continue;
        if (existing.value == element.value)
            return;
        if (++sameName == kMaxSameName) {
            existing.value = element.value;
            existing.op = element.op;
            return;
        }
    }
    list.push_front(element);
}

// Inserts `piece` at `at` in a text held in a buffer of CRtspParser::kTextBufferSize.
bool insertAt(char* text, size_t at, const std::string& piece)
{
    size_t length = strlen(text);
    if (length + piece.size() >= static_cast<size_t>(CRtspParser::kTextBufferSize)) {
        SALOG(kRtspHeadFieldsLogPath, StreamRuv::SRLOG_ERR, "head field does not fit, not added \n");
        return false;
    }
    memmove(text + at + piece.size(), text + at, length - at + 1);
    memcpy(text + at, piece.data(), piece.size());
    return true;
}

bool replaceRange(char* text, size_t from, size_t to, const std::string& piece)
{
    size_t length = strlen(text);
    if (length - (to - from) + piece.size() >= static_cast<size_t>(CRtspParser::kTextBufferSize)) {
        SALOG(kRtspHeadFieldsLogPath, StreamRuv::SRLOG_ERR, "head field does not fit, not added \n");
        return false;
    }
    memmove(text + from + piece.size(), text + to, length - to + 1);
    memcpy(text + from, piece.data(), piece.size());
    return true;
}
} // namespace

void CRtspParser::extract_head_field(const char* text, std::list<CRtspInfo::HeadFieldElement>& list)
{
    if (text == nullptr)
        return;
    const char* end = strstr(text, "\r\n\r\n");
    if (end == nullptr)
        return;
    std::string block(text, end);
    // Last line first, so that front insertion leaves the list in message order.
    size_t lineEnd = block.size();
    while (true) {
        size_t breakAt = block.rfind("\r\n", lineEnd == 0 ? 0 : lineEnd - 1);
        if (breakAt == std::string::npos || lineEnd == 0)
            break;
        std::string line = block.substr(breakAt + 2, lineEnd - breakAt - 2);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            CRtspInfo::HeadFieldElement element;
            element.name = line.substr(0, colon);
            element.value = line.substr(colon + 1);
            element.op = ' ';
            addElement(list, element);
        }
        lineEnd = breakAt;
    }
}

char* CRtspParser::modify_head_field(char* text, const std::list<CRtspInfo::HeadFieldElement>& list)
{
    if (text == nullptr)
        return text;
    for (const CRtspInfo::HeadFieldElement& element : list) {
        std::string key = element.name + ":";
        char* found = strstr(text, key.c_str());
        if (found == nullptr) {
            char* blank = strstr(text, "\r\n\r\n");
            if (blank == nullptr) {
                SALOG(kRtspHeadFieldsLogPath, StreamRuv::SRLOG_ERR, "invalid head info \n");
                continue;
            }
            insertAt(text, static_cast<size_t>(blank + 2 - text), element.name + ": " + element.value + "\r\n");
            continue;
        }
        char* lineEnd = strstr(found, "\r\n");
        if (lineEnd == nullptr)
            return text;
        size_t colon = static_cast<size_t>(found - text) + key.size();
        size_t end = static_cast<size_t>(lineEnd - text);
        switch (element.op) {
        case 'r':
            replaceRange(text, colon, end, " " + element.value);
            break;
        case 'a':
            insertAt(text, end, (end > colon && text[end - 1] == ' ' ? "" : " ") + element.value);
            break;
        case 'p':
            insertAt(text, colon, text[colon] == ' ' ? " " + element.value : " " + element.value + " ");
            break;
        case 'l':
            insertAt(text, end, "\r\n" + element.name + ": " + element.value);
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace StreamApp
} // namespace Velkor
