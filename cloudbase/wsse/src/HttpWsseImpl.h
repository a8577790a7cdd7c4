#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Infra/Mutex.h"

#include "KQCommon/HttpWsse.h"
#include "KQCommon/Random.h"

namespace Velkor {
namespace KQCommon {

class CHttpWsseImpl {
public:
    explicit CHttpWsseImpl(CHttpWsse::Clock clock);

    std::string genWsseCreated();
    std::string genWsseCreatedWithTimezone();
    void setNonceTimeout(int seconds) { m_nonceTimeout = seconds; }
    void setDefaultPass(const std::string& password) { m_defaultPass = password; }
    void setDefaultTimeLimit(int seconds) { m_timeLimit = seconds; }
    bool setTimeOffset(const std::string& serverDate);
    std::string genWsse(HttpWsseInfo& info);
    int checkWsse(const HttpWsseInfo& info, const std::string& password);
    const std::string& defaultPass() const { return m_defaultPass; }

    bool checkNonce(const std::string& nonce);
    static std::string getBase64PasswordDigest(const std::string& nonce, const std::string& created,
                                               const std::string& secret);
    static std::string getPwd8(const std::string& password);
    static std::string getPwd32(const std::string& user, const std::string& password, const std::string& deviceSerial);
    static std::string md5(const std::string& text);
    static std::string md5_hexstr(const std::string& text);

private:
    int64_t now() const;
    std::string makeNonce();

    CHttpWsse::Clock m_clock;
    int m_nonceTimeout = -1;
    int m_timeLimit = 86400;
    std::string m_defaultPass;
    int m_timeOffset = 0;
    CRandom m_random{256};
    Infra::CMutex m_randomLock;
    std::map<std::string, int64_t> m_nonces;
    Infra::CMutex m_nonceLock;
};

void md5_calc(uint8_t* digest, const uint8_t* data, size_t length);
int64_t userabs(int64_t value);

}  // namespace KQCommon
}  // namespace Velkor
