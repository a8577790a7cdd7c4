#include "Tou/P2PMessage.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "NATTraver/ProxyLog.h"
#include "TiXml/TiXmlTable.h"
#include "Tou/TouUtil.h"
#include "Tou/Wsse.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/P2PSDK/P2PMessage"

namespace Velkor {
namespace Tou {

namespace {

std::atomic<bool> s_safeMode{false};

// The element names a body reader takes; any other element is ignored.
const char* const kBodyKeys[] = {"DS",   "US",    "Identify", "LocalAddr", "PubAddr", "Address",  "PortMapAddr",
                                 "Agent", "Token", "Type",     "version",   "Relay",   "agentAddr", "NatValueT",
                                 "STUN",  "PortNum", "seq",    "ip",        "port"};

void copyField(char* out, size_t size, const char* text, size_t length) {
    const size_t n = std::min(length, size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
}
void copyField(char* out, size_t size, const std::string& text) { copyField(out, size, text.data(), text.size()); }

// Appends a formatted line; false when it does not fit.
bool append(char* buffer, int size, int& used, const char* format, const char* a = "", const char* b = "",
            const char* c = "", const char* d = "") {
    const int n = std::snprintf(buffer + used, static_cast<size_t>(size - used), format, a, b, c, d);
    if (n < 0 || n >= size - used)
        return false;
    used += n;
    return true;
}

void readWsse(HTTP_REC* rec, const char* value) {
    rec->wssePresent = 1;
    char words[5][64];
    int count = 0;
    for (const char* p = value; *p != '\0';) {
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (*p == '\0')
            break;
        const char* start = p;
        while (*p != '\0' && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (count == 5)
            return;  // more than five words: the fields stay empty
        copyField(words[count++], sizeof words[0], start, static_cast<size_t>(p - start));
    }
    if (count != 5)
        return;
    struct Field {
        const char* key;
        char* out;
        size_t size;
    } fields[] = {{"Username=", rec->wsse.username, sizeof rec->wsse.username},
                  {"PasswordDigest=", rec->wsse.digest, sizeof rec->wsse.digest},
                  {"Nonce=", rec->wsse.nonce, sizeof rec->wsse.nonce},
                  {"Created=", rec->wsse.created, sizeof rec->wsse.created}};
    for (char* word : words) {
        for (char* p = word; *p != '\0'; ++p)
            if (*p == '"' || *p == ',')
                *p = ' ';
        for (Field& f : fields) {
            const size_t keyLength = std::strlen(f.key);
            if (std::strncmp(word, f.key, keyLength) != 0)
                continue;
            char text[64] = {0};
            std::sscanf(word + keyLength, "%63s", text);
            copyField(f.out, f.size, text, std::strlen(text));
        }
    }
}

void readHeader(HTTP_REC* rec, const char* name, const char* value) {
    if (strcasecmp(name, "Content-type") == 0)
        copyField(rec->contentType, sizeof rec->contentType, value, std::strlen(value));
    else if (strcasecmp(name, "Content-length") == 0)
        rec->contentLength = CheckedText::IntOf(value);
    else if (strcasecmp(name, "Host") == 0)
        copyField(rec->host, sizeof rec->host, value, std::strlen(value));
    else if (strcasecmp(name, "X-ZVPV") == 0)
        copyField(rec->platformVersion, sizeof rec->platformVersion, value, std::strlen(value));
    else if (strcasecmp(name, "CSeq") == 0)
        rec->cseq = CheckedText::IntOf(value);
    else if (strcasecmp(name, "X-WSSE") == 0)
        readWsse(rec, value);
    else if (strcasecmp(name, "Date") == 0)
        copyField(rec->date, sizeof rec->date, value, std::strlen(value));
}

void attachBody(BodyMap& map, HTTP_REC& rec, std::string& body) {
    if (map.empty())
        return;
    GenerateContent(map, body);
    rec.body = &body[0];
    rec.contentLength = static_cast<int32_t>(body.size());
}

}  // namespace

void phttp_safemode(int on) {
    if (on != 0)
        s_safeMode = true;
}

void GenerateContent(BodyMap& map, std::string& body) {
    auto raw = map.find("");
    if (raw != map.end()) {
        body = raw->second;
        return;
    }
    // Values are peers' and users' text: escaped, so none can add elements.
    auto escaped = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
            }
        }
        return out;
    };
    body = "<body>";
    for (const auto& entry : map)
        body += "<" + entry.first + ">" + escaped(entry.second) + "</" + entry.first + ">";
    body += "</body>";
}

void GenerateRequest(HttpReqPars& pars, HTTP_REC& rec, std::string& body, int timeOffset) {
    std::memset(&rec, 0, sizeof rec);
    rec.cseq = pars.cseq;
    rec.kind = pars.method == 1 ? HTTP_KIND_GET : HTTP_KIND_POST;
    copyField(rec.path, sizeof rec.path, pars.path);
    if (pars.authenticate) {
        rec.wssePresent = 1;
        wsse_sign(&rec.wsse, pars.user.c_str(), pars.password.c_str(), timeOffset);
    }
    attachBody(pars.body, rec, body);
}

void GenerateResponse(HttpRespPars& pars, HTTP_REC& rec, std::string& body) {
    std::memset(&rec, 0, sizeof rec);
    rec.kind = HTTP_KIND_RESPONSE;
    rec.status = pars.status;
    copyField(rec.reason, sizeof rec.reason, pars.reason);
    rec.cseq = pars.cseq;
    attachBody(pars.body, rec, body);
}

// A CR or LF in a field would end its line early and let the text of a
// device id, token or reason add header lines of its own.
bool hasLineBreak(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

int phttp_generate(HTTP_REC* rec, char* buffer, int size) {
    if (rec == nullptr || buffer == nullptr || size <= 0)
        return -1;
    for (const char* field : {rec->path, rec->reason, rec->host, rec->date, rec->platformVersion, rec->contentType,
                              rec->wsse.username, rec->wsse.digest, rec->wsse.nonce, rec->wsse.created})
        if (hasLineBreak(field))
            return -1;
    std::memset(buffer, 0, static_cast<size_t>(size));
    int used = 0;
    bool ok;
    if (rec->kind == HTTP_KIND_RESPONSE) {
        char status[16];
        std::snprintf(status, sizeof status, "%d", rec->status);
        ok = append(buffer, size, used, "HTTP/1.1 %s %s\r\n", status, rec->reason);
    } else {
        const bool get = rec->kind == HTTP_KIND_GET;
        const char* method = s_safeMode ? (get ? "QXGET" : "QXPOST") : (get ? "GET" : "POST");
        ok = append(buffer, size, used, "%s %s HTTP/1.1\r\n", method, rec->path);
    }
    if (ok && rec->host[0] != '\0')
        ok = append(buffer, size, used, "Host: %s\r\n", rec->host);
    if (ok && rec->platformVersion[0] != '\0')
        ok = append(buffer, size, used, "X-ZVPV: %s\r\n", rec->platformVersion);
    if (ok && rec->date[0] != '\0')
        ok = append(buffer, size, used, "Date: %s\r\n", rec->date);
    char number[16];
    std::snprintf(number, sizeof number, "%d", rec->cseq);
    ok = ok && append(buffer, size, used, "CSeq: %s\r\n", number);
    if (ok && rec->wssePresent) {
        if (rec->kind == HTTP_KIND_RESPONSE) {
            ok = append(buffer, size, used, "WWW-Authenticate: WSSE realm=\"tesdra\", profile=\"UsernameToken\"\r\n");
            if (ok && rec->date[0] == '\0')
                ok = append(buffer, size, used, "Date: %s\r\n", rec->wsse.created);
        } else {
            ok = append(buffer, size, used, "Authorization: WSSE profile=\"UsernameToken\"\r\n") &&
                 append(buffer, size, used,
                        "X-WSSE: UsernameToken Username=\"%s\", PasswordDigest=\"%s\", Nonce=\"%s\", Created=\"%s\"\r\n",
                        rec->wsse.username, rec->wsse.digest, rec->wsse.nonce, rec->wsse.created);
        }
    }
    if (ok && rec->contentLength > 0)
        ok = append(buffer, size, used, "Content-Type: %s\r\n", rec->contentType);
    if (ok && (rec->kind == HTTP_KIND_POST || rec->contentLength > 0)) {
        std::snprintf(number, sizeof number, "%d", rec->contentLength > 0 ? rec->contentLength : 0);
        ok = append(buffer, size, used, "Content-Length: %s\r\n", number);
    }
    ok = ok && append(buffer, size, used, "\r\n");
    const int bodyLength = rec->contentLength > 0 && rec->body != nullptr ? rec->contentLength : 0;
    if (!ok || used + bodyLength > size)
        return -1;
    if (bodyLength > 0)
        std::memcpy(buffer + used, rec->body, static_cast<size_t>(bodyLength));
    return used + bodyLength;
}

int phttp_parse(HTTP_REC* rec, char* text, int length) {
    if (rec == nullptr || text == nullptr || length < 2)
        return -1;
    std::memset(rec, 0, sizeof *rec);
    int pos = 0;
    bool first = true;
    for (;;) {
        char* lineEnd = nullptr;
        for (int i = pos; i + 1 < length; ++i) {
            if (text[i] == '\r' && text[i + 1] == '\n') {
                lineEnd = text + i;
                break;
            }
        }
        if (lineEnd == nullptr)
            return -1;
        const std::string line(text + pos, lineEnd);
        pos = static_cast<int>(lineEnd - text) + 2;
        if (first) {
            first = false;
            const size_t space1 = line.find(' ');
            const size_t space2 = space1 == std::string::npos ? std::string::npos : line.find(' ', space1 + 1);
            if (space2 == std::string::npos)
                return -1;
            const std::string token1 = line.substr(0, std::min<size_t>(space1, 32));
            const std::string token2 = line.substr(space1 + 1, std::min<size_t>(space2 - space1 - 1, 1024));
            if (token1.compare(0, 4, "HTTP") == 0) {
                rec->kind = HTTP_KIND_RESPONSE;
                rec->status = CheckedText::IntOf(token2.c_str());
                copyField(rec->reason, sizeof rec->reason, line.substr(space2 + 1));
            } else {
                // Compared over the token's own length: a leading part of
                // "GET" or "QXGET" counts as the GET kind, a longer word does not.
                const bool get = std::strncmp(token1.c_str(), "GET", token1.size()) == 0 ||
                                 std::strncmp(token1.c_str(), "QXGET", token1.size()) == 0;
                rec->kind = get ? HTTP_KIND_GET : HTTP_KIND_POST;
                copyField(rec->path, sizeof rec->path, token2);
            }
            continue;
        }
        if (line.empty())
            break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = line.substr(0, std::min<size_t>(colon, 32));
        const std::string value = colon + 2 <= line.size() ? line.substr(colon + 2, 1024) : std::string();
        readHeader(rec, name.c_str(), value.c_str());
    }
    rec->headerLength = pos;
    rec->body = text + pos;
    if (rec->contentLength < 0)
        rec->contentLength = 0;
    if (length - pos < rec->contentLength)
        return -2;
    return pos + rec->contentLength;
}

void ParseKVM(char* body, BodyMap& map) {
    if (body == nullptr || *body == '\0')
        return;
    TiXml::CTiXmlTable table;
    if (table.parse(body) != 0 || table.getRoot() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "onXmlParse xml ERROR\n");
        return;
    }
    const TiXml::CTiXmlNode* root = table.getRoot();
    if (root->tag() == nullptr || std::strcmp(root->tag(), "body") != 0)
        return;
    for (const char* key : kBodyKeys) {
        const TiXml::CTiXmlNode* element = root->child(key);
        if (element == nullptr)
            continue;
        const char* text = element->text();
        map[key] = text != nullptr ? std::string(text, strnlen(text, 1023)) : std::string();
    }
}

void parseXmlValue(char* openStart, char* openEnd, char* closeStart, char* closeEnd, char* textStart, char* textEnd,
                   BodyMap& map) {
    if (openStart == nullptr || openEnd == nullptr || closeStart == nullptr || closeEnd == nullptr ||
        textStart == nullptr || textEnd == nullptr || textEnd < textStart)
        return;
    const std::string open(openStart, openEnd), close(closeStart, closeEnd);
    if (open != close)
        return;
    // Nested elements first: each "<name>...</name>" inside the text.
    for (char* p = textStart; p < textEnd;) {
        char* lt = static_cast<char*>(std::memchr(p, '<', static_cast<size_t>(textEnd - p)));
        if (lt == nullptr || lt + 1 >= textEnd || lt[1] == '/')
            break;
        char* gt = static_cast<char*>(std::memchr(lt, '>', static_cast<size_t>(textEnd - lt)));
        if (gt == nullptr)
            break;
        const std::string name(lt + 1, gt);
        const std::string closing = "</" + name + ">";
        char* end = std::search(gt + 1, textEnd, closing.begin(), closing.end());
        if (end == textEnd)
            break;
        parseXmlValue(lt + 1, gt, end + 2, end + 2 + name.size(), gt + 1, end, map);
        p = end + closing.size();
    }
    map[open] = std::string(textStart, textEnd);
}

int phttp_print(const char*, HTTP_REC* rec) {
    if (rec == nullptr)
        return 0;
    char line[512];
    if (rec->kind == HTTP_KIND_RESPONSE)
        return std::snprintf(line, sizeof line, "%d %s", rec->status, rec->reason);
    const char* kind = rec->kind == HTTP_KIND_POST ? "POST" : rec->kind == HTTP_KIND_GET ? "GET" : "UNKNOWN";
    return std::snprintf(line, sizeof line, "%s %s", kind, rec->path);
}

HttpReqPars SignedGet(const ServerInfo& server, const std::string& path) {
    HttpReqPars request;
    request.method = 1;
    request.path = path;
    request.authenticate = true;
    request.user = server.user;
    request.password = server.password;
    return request;
}

int WriteRequest(const ServerInfo& server, Request& request, bool authenticate, int timeOffset, char* text, int size) {
    if (request.cseq == 0)
        request.cseq = GetRandomInt();
    HttpReqPars pars;
    pars.cseq = request.cseq;
    pars.method = request.body.empty() ? 1 : 0;
    pars.path = request.deviceId.empty() ? request.operation : "/device/" + request.deviceId + "/" + request.operation;
    pars.authenticate = authenticate;
    pars.user = server.user;
    pars.password = server.password;
    pars.body = request.body;
    HTTP_REC rec;
    std::string body;
    GenerateRequest(pars, rec, body, timeOffset);
    return phttp_generate(&rec, text, size);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
