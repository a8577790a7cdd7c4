// Every device-state type with a buffer too short for anything it answers:
// refused with an SDK error code before the buffer is read. The buffers are
// exactly as long as declared, so a sanitizer build sees any byte read or
// written past them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"

using apitest::hex;

namespace statelengths {

const int kStateWait = 300;

// A type whose whole answer is one byte fits a buffer of one.
bool fitsIn(int type, int length) { return type == 84 && length >= 1; }

bool isSdkCode(unsigned int code) { return (code & 0xFFFF0000u) == 0x80000000u; }

struct StateLogin {
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    devsdktest::ScriptedDevice script{fake};
};

} // namespace statelengths

TEST(QueryStateLengths, ShortBuffersAndNegativeLengthsAreRefusedForEveryType)
{
    statelengths::StateLogin d;
    ASSERT_NE(0, d.login);
    d.script.start();
    struct Length {
        int declared;
        size_t allocated; // -1 declares no length at all: nothing may be read
    } const lengths[] = {{0, 0}, {1, 1}, {3, 3}, {-1, 0}};
    for (int type : apitest::stateTypes())
        for (const Length& length : lengths) {
            std::unique_ptr<char[]> buffer(new char[length.allocated]());
            int returned = 0;
            g_Manager.SetLastError(0);
            const BOOL done = CLIENT_QueryDevState(d.login, type, buffer.get(), length.declared, &returned, statelengths::kStateWait);
            const std::string what = std::to_string(type) + " with " + std::to_string(length.declared);
            if (statelengths::fitsIn(type, length.declared)) continue;
            EXPECT_FALSE(done) << what;
            EXPECT_TRUE(statelengths::isSdkCode(CLIENT_GetLastError())) << what << ": " << hex(CLIENT_GetLastError());
            EXPECT_EQ(0, returned) << what;
        }
}

TEST(QueryStateLengths, ASizeMemberClaimingMoreThanTheBufferIsNotBelieved)
{
    statelengths::StateLogin d;
    ASSERT_NE(0, d.login);
    d.script.start();
    for (int type : apitest::stateTypes()) {
        // A four-byte buffer whose record says it is 4096 bytes long.
        std::unique_ptr<char[]> buffer(new char[4]());
        const uint32_t claimed = 4096;
        memcpy(buffer.get(), &claimed, sizeof claimed);
        int returned = 0;
        g_Manager.SetLastError(0);
        if (CLIENT_QueryDevState(d.login, type, buffer.get(), 4, &returned, statelengths::kStateWait)) {
            EXPECT_LE(returned, 4) << type;
            continue;
        }
        EXPECT_TRUE(statelengths::isSdkCode(CLIENT_GetLastError())) << type << ": " << hex(CLIENT_GetLastError());
    }
}
