#include "CredentialReaders.h"

#include "../Rtsp/Server/ServerLog.h"

#include "Utils/Base64.h"

#include <cstring>
#include <strings.h>
#include <vector>

#define RUVLOG_PATH "AuthCenter/BasicAuth"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
const size_t kMaxWord = 510;

size_t findCase(const std::string& text, const char* needle)
{
    const char* at = strcasestr(text.c_str(), needle);
    return at == nullptr ? std::string::npos : size_t(at - text.c_str());
}

// The base64 word of the detail: after "Basic " up to a blank or control
// character, or after "authbasic=" up to '&', a blank, CR or LF.
std::string basicWord(const std::string& detail)
{
    size_t at = findCase(detail, "Basic ");
    size_t end;
    if (at != std::string::npos) {
        at += strlen("Basic ");
        end = at;
        while (end < detail.size() && static_cast<unsigned char>(detail[end]) > ' ') {
            ++end;
        }
    } else if ((at = findCase(detail, "authbasic=")) != std::string::npos) {
        at += strlen("authbasic=");
        end = detail.find_first_of("& \r\n", at);
        end = end == std::string::npos ? detail.size() : end;
    } else {
        return std::string();
    }
    const size_t length = end - at < kMaxWord ? end - at : kMaxWord;
    return detail.substr(at, length);
}

bool nameStartsAt(const std::string& detail, size_t at)
{
    if (at == 0) {
        return true;
    }
    // The server appends Method="..." right after the last quoted value.
    const char before = detail[at - 1];
    return before == ' ' || before == '\t' || before == ',' || before == '"';
}
} // namespace

bool readBasicCredentials(const std::string& detail, int maxDecoded, std::string& user, std::string& password)
{
    const std::string word = basicWord(detail);
    if (word.empty()) {
        return false;
    }
    const int room = Utils::base64DecodeLen(word.c_str());
    if (room - 1 > maxDecoded) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "no support so much(%d BYTES) auth info!", room - 1);
        return false;
    }
    std::vector<char> decoded(size_t(room > 0 ? room : 0) + 1, '\0');
    const int length = Utils::base64Decode(decoded.data(), word.c_str());
    const std::string text(decoded.data(), size_t(length > 0 ? length : 0));
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    user = text.substr(0, colon);
    password = text.substr(colon + 1);
    return true;
}

bool readDigestParam(const std::string& detail, const char* name, std::string& value)
{
    const std::string key = std::string(name) + "=\"";
    for (size_t at = detail.find(key); at != std::string::npos; at = detail.find(key, at + 1)) {
        if (!nameStartsAt(detail, at)) {
            continue;
        }
        const size_t begin = at + key.size();
        const size_t end = detail.find('"', begin);
        if (end == std::string::npos) {
            RUVLOG("AuthCenter/DigestAuth", SRLOG_ERR, "get_auth_param error no end flag, pAuthkey=%s !\n", name);
            return false;
        }
        value = detail.substr(begin, end - begin);
        return true;
    }
    return false;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
