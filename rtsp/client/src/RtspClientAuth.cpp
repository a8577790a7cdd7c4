// Basic and Digest answers to an RTSP server's challenge. Passwords, hashes of
// them and Authorization values are never written to the log.

#include "StreamApp/RtspClientAuth.h"
#include "StreamAppLog.h"

#include "Infra/Time.h"
#include "Utils/Base64.h"
#include "Utils/Md5.h"

#include <cstring>
#include <strings.h>
#include <vector>

namespace Velkor {
namespace StreamApp {

namespace {
const char* const kRtspClientAuthLogPath = "Src/AuthCenter/RtspClientAuth";
enum { kNone = 0, kBasic = 1, kDigest = 2 };

// Gives 32 hex digits. The buffer has room for exactly those and no terminator, so the string is
// built with an explicit length; building it from the bare pointer would read past the array.
std::string md5Hex(const std::string& text)
{
    Utils::CMd5 md5;
    md5.init();
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned long>(text.size()));
    char hex[32];
    md5.hex(hex);
    return std::string(hex, sizeof(hex));
}

// name="value" of the challenge; the value runs to the next quote or the end.
bool authParam(const std::string& challenge, const char* name, std::string& value)
{
    // The key ends with the opening quote, so a match lands directly before the value: in
    // realm="cam" the position then moves to the c. An absent parameter returns false and leaves
    // value as it was, which is why callers keep separate "has" flags.
    std::string key = std::string(name) + "=\"";
    size_t at = challenge.find(key);
    if (at == std::string::npos)
        return false;
    at += key.size();
    size_t end = challenge.find('"', at);
    value = challenge.substr(at, end == std::string::npos ? std::string::npos : end - at);
    return true;
}

// The quality of protection answered: a single offered value as it stands; from
// a list such as "auth,auth-int", auth is preferred, then auth-int.
std::string chooseQop(const std::string& offered)
{
    if (offered.find(',') == std::string::npos)
        return offered;
    std::string chosen;
    size_t from = 0;
    // After a trailing comma the position equals the size: "auth-int," yields a last, empty item
    // that matches nothing, and the missing comma then ends the loop.
    while (from <= offered.size()) {
        size_t comma = offered.find(',', from);
        std::string item = offered.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        size_t first = item.find_first_not_of(" \t");
        size_t last = item.find_last_not_of(" \t");
        item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
        // auth ends the search at once while auth-int is just remembered, so "auth-int, auth"
        // still gives auth.
        if (strcasecmp(item.c_str(), "auth") == 0)
            return item;
        if (chosen.empty() && strcasecmp(item.c_str(), "auth-int") == 0)
            chosen = item;
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    // A list that names neither comes back whole; auth_digest then recognises no qop in it and
    // leaves the middle part of the response empty.
    return chosen.empty() ? offered : chosen;
}

bool isQop(const std::string& qop, const char* name)
{
    return strcasecmp(qop.c_str(), name) == 0;
}

std::string defaultCnonce()
{
    uint64_t now = Infra::CTime::getCurrentMicroSecond();
    return md5Hex(std::string(reinterpret_cast<const char*>(&now), sizeof(now)));
}
} // namespace

// Basic stays refused until SetBasicAllowed turns it on. The cnonce maker is set from the start,
// so generate_cnonce can call it without a check.
CRtspClientAuth::CRtspClientAuth()
    : m_nonceCount(0), m_kind(kNone), m_basicAllowed(false), m_digestSeen(false), m_cnonceMaker(defaultCnonce)
{
}

CRtspClientAuth::~CRtspClientAuth() {}

void CRtspClientAuth::SetUserInfo(const std::string& user, const std::string& password)
{
    m_user = user;
    m_password = password;
}

void CRtspClientAuth::GetUserInfo(std::string& user, std::string& password)
{
    user = m_user;
    password = m_password;
}

void CRtspClientAuth::SetUrl(const std::string& uri)
{
    m_uri = uri;
}

// Has to come before GetAuthorization, which answers the challenge kept here. m_digestSeen is set
// but not cleared again, so once a Digest challenge has arrived a later Basic one is refused.
void CRtspClientAuth::SetWWWAuthenticate(const std::string& value)
{
    m_challenge = value;
    m_kind = get_auth_type();
    if (m_kind == kDigest)
        m_digestSeen = true;
}

void CRtspClientAuth::SetMethod(const std::string& name)
{
    m_method = name;
}

void CRtspClientAuth::SetMethod(StreamRuv::RtspMethod method)
{
    switch (method) {
    case StreamRuv::RTSP_METHOD_DESCRIBE: m_method = "DESCRIBE"; break;
    case StreamRuv::RTSP_METHOD_SETUP: m_method = "SETUP"; break;
    case StreamRuv::RTSP_METHOD_PLAY: m_method = "PLAY"; break;
    case StreamRuv::RTSP_METHOD_PAUSE: m_method = "PAUSE"; break;
    case StreamRuv::RTSP_METHOD_TEARDOWN: m_method = "TEARDOWN"; break;
    case StreamRuv::RTSP_METHOD_SET_PARAMETER: m_method = "SET_PARAMETER"; break;
    case StreamRuv::RTSP_METHOD_GET_PARAMETER: m_method = "GET_PARAMETER"; break;
    default: m_method = "OPTIONS"; break;
    }
}

void CRtspClientAuth::SetBasicAllowed(bool allowed)
{
    m_basicAllowed = allowed;
}

// An empty maker puts the default back, since calling an empty std::function throws.
void CRtspClientAuth::SetCnonceMaker(std::function<std::string()> maker)
{
    m_cnonceMaker = maker ? std::move(maker) : std::function<std::string()>(defaultCnonce);
}

bool CRtspClientAuth::IsDigest() const
{
    return m_kind == kDigest;
}

// The scheme is the first word of the challenge in any letter case: "Digest realm=..." gives
// kDigest. A blank challenge and an unknown scheme both give kNone, which GetAuthorization reports
// as an error.
int CRtspClientAuth::get_auth_type() const
{
    size_t start = m_challenge.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return kNone;
    size_t end = m_challenge.find_first_of(" \t\r\n", start);
    std::string word = m_challenge.substr(start, end == std::string::npos ? std::string::npos : end - start);
    word = word.substr(0, 127);
    if (strcasecmp(word.c_str(), "BASIC") == 0)
        return kBasic;
    if (strcasecmp(word.c_str(), "DIGEST") == 0)
        return kDigest;
    return kNone;
}

// Needs the user, the challenge, and for Digest also the method and URL to be set first. The
// scheme is worked out again from the stored challenge. On false, value is left untouched.
bool CRtspClientAuth::GetAuthorization(std::string& value)
{
    if (m_user.empty()) {
        SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "user info not set, error.\n");
        return false;
    }
    m_kind = get_auth_type();
    if (m_kind == kDigest)
        return get_authorization_digest(value);
    if (m_kind == kBasic) {
        // Tested before the permission for Basic, so even an allowed Basic answer is refused after
        // a Digest challenge.
        if (m_digestSeen) {
            SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "basic auth refused after a digest challenge\n");
            return false;
        }
        if (!m_basicAllowed) {
            SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "basic auth refused on an unencrypted connection\n");
            return false;
        }
        // The cut bounds the input to 1022 bytes, which also keeps the casts to int below within
        // range.
        std::string joined = (m_user + ":" + m_password).substr(0, 1022);
        std::vector<char> encoded(static_cast<size_t>(Utils::base64EncodeLen(static_cast<int>(joined.size()))));
        Utils::base64Encode(encoded.data(), joined.data(), static_cast<int>(joined.size()));
        // The encoded text is read as a C string, so base64EncodeLen has to count a terminator and
        // base64Encode has to write it.
        value = std::string("Basic ") + encoded.data();
        return true;
    }
    SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "WWWAuthenticate info error:%s\n", m_challenge.c_str());
    return false;
}

// Starts each answer from nothing: clearing the cnonce and the count makes auth_digest generate a
// new pair when it needs one, instead of mixing in values from the previous answer.
bool CRtspClientAuth::parse_auth_diget_header()
{
    m_auth = Challenge();
    m_cnonce.clear();
    m_nonceCount = 0;
    m_auth.hasRealm = authParam(m_challenge, "realm", m_auth.realm);
    authParam(m_challenge, "domain", m_auth.domain);
    m_auth.hasNonce = authParam(m_challenge, "nonce", m_auth.nonce);
    m_auth.hasOpaque = authParam(m_challenge, "opaque", m_auth.opaque);
    authParam(m_challenge, "stale", m_auth.stale);
    m_auth.hasAlgorithm = authParam(m_challenge, "algorithm", m_auth.algorithm);
    m_auth.hasQop = authParam(m_challenge, "qop", m_auth.qop);
    // Reduced to one value here, before hashing, so that the response and the qop field of the
    // header agree.
    if (m_auth.hasQop)
        m_auth.qop = chooseQop(m_auth.qop);
    // Presence is what counts: realm="" passes, a challenge without a realm does not.
    if (!m_auth.hasRealm || !m_auth.hasNonce) {
        SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "invalid auth from ruv:%s\n", m_challenge.c_str());
        return false;
    }
    // MD5 is compared ignoring case, MD5-sess exactly.
    if (m_auth.hasAlgorithm && strcasecmp(m_auth.algorithm.c_str(), "MD5") != 0 && m_auth.algorithm != "MD5-sess") {
        SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "invalid auth from algorithm ruv:%s\n", m_challenge.c_str());
        return false;
    }
    return true;
}

// Cnonce and count are set together; a count other than 0 therefore tells get_authorization_digest
// that a cnonce is in use.
void CRtspClientAuth::generate_cnonce()
{
    m_cnonce = m_cnonceMaker();
    m_nonceCount = 1;
}

// Hashes user, realm and password into one part and method and URL into another, then joins both
// with the nonce. The password enters the answer just through these hashes.
bool CRtspClientAuth::auth_digest(std::string& response)
{
    if (!m_auth.hasRealm) {
        SALOG(kRtspClientAuthLogPath, StreamRuv::SRLOG_WARN, "Digest Authentication: Mandatory 'realm' value not available \n");
        return false;
    }
    // Must be the same fallback as in get_authorization_digest: the server recomputes the hash
    // from the uri field it receives.
    const std::string uri = m_uri.empty() ? "/" : m_uri;
    std::string ha1 = md5Hex(m_user + ":" + m_auth.realm + ":" + m_password);
    if (m_auth.hasAlgorithm && strcasecmp(m_auth.algorithm.c_str(), "MD5-sess") == 0) {
        // The session variant needs a cnonce even without a qop. The one made here is kept and
        // used again below, so both hashes see the same value.
        if (m_cnonce.empty() && m_nonceCount == 0)
            generate_cnonce();
        ha1 = md5Hex(ha1 + ":" + m_auth.nonce + ":" + m_cnonce);
    }
    std::string ha2 = m_method + ":" + uri;
    if (m_auth.hasQop && isQop(m_auth.qop, "auth-int"))
        ha2 += ":" + md5Hex(std::string());
    ha2 = md5Hex(ha2);
    std::string middle;
    if (m_auth.hasQop && (isQop(m_auth.qop, "auth") || isQop(m_auth.qop, "auth-int"))) {
        if (m_cnonce.empty())
            generate_cnonce();
        char nc[9];
        // Eight hex digits and a terminator fill the nine bytes: a count of 1 becomes 00000001.
        snprintf(nc, sizeof(nc), "%08x", m_nonceCount);
        middle = std::string(nc) + ":" + m_cnonce + ":" + m_auth.qop + ":";
    }
    // The middle part brings its own trailing colon, so without a qop the text shrinks to first
    // hash, nonce and second hash.
    response = md5Hex(ha1 + ":" + m_auth.nonce + ":" + middle + ha2);
    return true;
}

// The order is fixed: parsing clears the cnonce and count, auth_digest may fill them, and the
// header is written after both, so that it carries the values that were hashed.
bool CRtspClientAuth::get_authorization_digest(std::string& value)
{
    std::string response;
    if (!parse_auth_diget_header() || !auth_digest(response))
        return false;
    const std::string uri = m_uri.empty() ? "/" : m_uri;
    std::string main = "Digest username=\"" + m_user + "\", realm=\"" + m_auth.realm + "\", nonce=\"" + m_auth.nonce +
                       "\", uri=\"" + uri + "\", response=\"" + response + "\"";
    main = main.substr(0, 2047);
    std::string extra;
    auto item = [&extra](bool present, const char* name, const std::string& text, const char* tail) {
        if (present)
            extra += std::string(name) + "=\"" + text + "\"" + tail;
    };
    char nc[9];
    snprintf(nc, sizeof(nc), "%08x", m_nonceCount);
    item(m_auth.hasAlgorithm, "algorithm", m_auth.algorithm, ", ");
    // Present just when auth_digest generated a cnonce, that is for MD5-sess or for a qop of auth
    // or auth-int.
    item(!m_cnonce.empty(), "cnonce", m_cnonce, ", ");
    item(m_auth.hasOpaque, "opaque", m_auth.opaque, ", ");
    item(m_auth.hasQop, "qop", m_auth.qop, ", ");
    item(m_nonceCount != 0, "nc", nc, "");
    value = extra.empty() ? main : main + ", " + extra;
    return true;
}

} // namespace StreamApp
} // namespace Velkor
