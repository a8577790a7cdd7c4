#pragma once
// WSSE UsernameToken credentials: the creation time, the nonce, the password
// digest and the token text of the "X-WSSE" header; on the receiving side the
// date window, the replay check and the digest.
//
// Header forms: the WSSE HTTP client sends "Authorization:WSSE profile=UsernameToken"
// and "X-WSSE:<token>"; every other writer puts a blank after the colon and the
// profile in quotes. The token reads
//   UsernameToken Username="u", PasswordDigest="d", Nonce="n", Created="c"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velkor {
namespace KQCommon {

// 1: digest over the plain password; any other value: the pair of digests
// over the two device-password forms.
enum WSSE_ALGORITHM { WSSE_ALGORITHM_PLAIN = 1, WSSE_ALGORITHM_DEVICE = 2 };

struct HttpWsseInfo {
    std::string user;
    // Generating: the plain password (empty: the default password).
    // Checking: the received PasswordDigest.
    std::string password;
    std::string nonce;
    std::string created;
    WSSE_ALGORITHM algorithm = WSSE_ALGORITHM_PLAIN;
    std::string deviceSerial;

    bool valid() const;
    // Keeps the algorithm and the device serial number.
    void clear();
};

// Base64 of SHA-1 over nonce, created and secret joined: 28 characters.
std::string wssePasswordDigest(const std::string& nonce, const std::string& created, const std::string& secret);

class CHttpWsseImpl;

class CHttpWsse {
public:
    // Seconds since the epoch; the clock of an instance made for a test.
    using Clock = std::function<int64_t()>;

    static CHttpWsse* instance();
    explicit CHttpWsse(Clock clock = Clock());
    ~CHttpWsse();
    CHttpWsse(const CHttpWsse&) = delete;
    CHttpWsse& operator=(const CHttpWsse&) = delete;

    static bool isValidWsseDate(const std::string& date);
    // Seconds since the epoch of the instant; 0 for an invalid date.
    static int64_t wsseDate2Timet(const std::string& date);

    std::string genWsseCreated();
    std::string genWsseCreatedWithTimezone();
    void setNonceTimeout(int seconds);
    void setDefaultPass(const std::string& password);
    void setDefaultTimeLimit(int seconds);
    bool setTimeOffset(const std::string& serverDate);

    // Fills the empty nonce, created time and password of `info` and returns
    // the token text.
    std::string genWsse(HttpWsseInfo& info);
    // 0 accepted, 1 outside the date window, 2 nonce replayed, 3 digest wrong.
    int checkWsse(const HttpWsseInfo& info);
    int checkWsse(const HttpWsseInfo& info, const std::string& password);

private:
    std::unique_ptr<CHttpWsseImpl> m_impl;
};

}  // namespace KQCommon
}  // namespace Velkor
