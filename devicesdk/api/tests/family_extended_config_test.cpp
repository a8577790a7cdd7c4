// Newer configuration codes through the exported CLIENT_GetDevConfig against
// the stand-in device: the extended module's getters answer them, and their
// refusals keep their codes as the last error.
#include <cstring>
#include <string>

#include "ApiTestSupport.h"
#include "FakeLegacyConfig.h"
#include "rpc/LegacyEventHandler.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "configex/NewConfigTextStructures.h"

TEST(FamilyExtendedConfig, NewerCodesReachTheirGetters)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    cfgtest::LegacyBlockStore store;
    std::string rate(32, '\0');
    const uint32_t bits = 4096000;
    memcpy(&rate[0], &bits, sizeof bits);
    store.put(20, rate);
    _QXDEV_BIT_RATE limit{};
    unsigned int returned = 0;
    ASSERT_TRUE(
        store.serve(fake, [&] { return CLIENT_GetDevConfig(login, 118, 0, &limit, sizeof limit, &returned, 5000); }));
    EXPECT_EQ(4000u, limit.nExpectCodeRate);
    EXPECT_EQ(sizeof limit, returned);

    store.answerText("Network.IPFilter", "Enable:1\r\nTrustIp:10.0.0.1\r\n");
    QXDEV_IPIFILTER_CFG filter{};
    // The last error belongs to the calling thread.
    const unsigned int error = store.serve(fake, [&] {
        return CLIENT_GetDevConfig(login, 37, 0, &filter, sizeof filter, &returned, 5000) ? 0u : CLIENT_GetLastError();
    });
    EXPECT_EQ(0x80000015u, error) << "the filter type is required";
    EXPECT_TRUE(CLIENT_Logout(login));
}
