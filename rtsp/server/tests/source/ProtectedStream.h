#pragma once
// What the tests of protected ("&encrypt=1") streams share: the server's
// pre-shared key, and the owner our RTSP client reports to.

#include "StreamApp/RtspServiceLoader.h"

#include "DudEzevorovu/NetHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace ProtectedStream {

// The server's key (null: none configured).
inline void ConfigureKey(const char* psk)
{
    using namespace Velkor::StreamApp;
    QXEncryptConfig config = {};
    config.encryptLevel = config.qxEncryptAlg = config.keyExchangeType = psk != nullptr ? 0 : 3;
    if (psk != nullptr) {
        std::strncpy(config.psk, psk, sizeof config.psk - 1);
        config.pskLen = int(std::strlen(psk));
    }
    ASSERT_EQ(CRtspServiceLoader::instance()->setConfig(RtspRuvConfigKOVREncrypt, &config), 0);
}

// A client's protection with the same key.
inline Velkor::StreamApp::QXEncryptConfig ClientProtection(const char* psk)
{
    Velkor::StreamApp::QXEncryptConfig protection = {};
    protection.encryptLevel = 2;
    std::strncpy(protection.psk, psk, sizeof protection.psk - 1);
    protection.pskLen = int(std::strlen(psk));
    return protection;
}

// The owner our RTSP client reports to: the messages it got.
class ClientOwner : public Velkor::DudEzevorovu::CNetHandler {
public:
    int32_t handle_message(int64_t, uint32_t msg, int64_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(msg);
        return 0;
    }
    int32_t handle_close(Velkor::DudEzevorovu::CNetHandler*) override
    {
        delete this;
        return 0;
    }
    bool waitFor(uint32_t msg)
    {
        for (int i = 0; i < 300; ++i) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (std::find(m_messages.begin(), m_messages.end(), msg) != m_messages.end())
                    return true;
            }
            usleep(100000);
        }
        return false;
    }
    void onText(const char*) {}

private:
    std::mutex m_mutex;
    std::vector<uint32_t> m_messages;
};

} // namespace ProtectedStream
