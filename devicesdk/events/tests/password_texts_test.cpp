// Requests that carry a password send only the MD5 of its 8-character
// digest: python3's hashlib computes the MD5 over the same digest, and jq
// reads the member from each request text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "OpensslTool.h"
#include "RequestTexts.h"
#include "Utils/PasswordUtils.h"
#include "events/AlarmHostRequests.h"
#include "events/EventManagerRequests.h"
#include "rpc/ArmModeSerializers.h"

using devsdktest::jqHolds;
using eventtest::ownedText;

namespace {

// hashlib's upper-case MD5 of the digest the SDK makes of `password`.
std::string hashlibProof(const char* password)
{
    char plain[256] = {};
    strncpy(plain, password, sizeof plain - 1);
    signed char digest[16] = {};
    QX_Superencipherment(digest, reinterpret_cast<unsigned char*>(plain));
    char hex[17] = {};
    for (int i = 0; i < 8; ++i) snprintf(hex + 2 * i, 3, "%02x", static_cast<unsigned char>(digest[i]));
    bool ok = false;
    const std::string out = devsdktest::runCommand(
        std::string("python3 -c 'import hashlib, sys; sys.stdout.write(hashlib.md5(bytes.fromhex(sys.argv[1]))"
                    ".hexdigest().upper())' ") + hex,
        ok);
    EXPECT_TRUE(ok) << "python3 missing";
    return out;
}

} // namespace

TEST(PasswordTexts, OnlyTheDigestsMD5Travels)
{
    for (const char* password : {"", "admin123", "pa ss'\"word"}) {
        SCOPED_TRACE(password);
        const std::string proof = hashlibProof(password);
        ASSERT_EQ(32u, proof.size());

        tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 2, 0, password, 0, 0};
        CReqEventConfirmEvent confirm(clear);
        const std::string confirmText = ownedText(confirm);
        EXPECT_TRUE(jqHolds(confirmText, ".method == \"eventManager.confirmEventByPassword\" and .params.password == \"" +
                                             proof + "\"")) << confirmText;

        tagNET_CTRL_SET_BYPASS bypass{sizeof bypass, password, 1, 0, nullptr, 0, nullptr};
        CReqAlarmSetBypassMode setBypass(&bypass);
        const std::string bypassText = ownedText(setBypass);
        EXPECT_TRUE(jqHolds(bypassText, ".params.pwd == \"" + proof + "\"")) << bypassText;

        tagNET_IN_SET_DEFENCEMODE defence{sizeof defence, {}, 3, 1};
        strncpy(defence.szDevPwd, password, sizeof defence.szDevPwd - 1);
        DuzADE::Json::Value params;
        ASSERT_TRUE(serialize(defence, params));
        EXPECT_TRUE(jqHolds(DuzADE::Json::WriteText(params), ".pwd == \"" + proof + "\" and .channel == 3"));

        for (const std::string& text : {confirmText, bypassText}) {
            if (password[0]) {
                EXPECT_EQ(std::string::npos, text.find(password)) << "the password itself never goes out";
            }
        }
    }
    // No password at all: the bypass sends the empty password's proof, the
    // confirmation goes out without one.
    tagNET_CTRL_SET_BYPASS bypass{sizeof bypass, nullptr, 2, 0, nullptr, 0, nullptr};
    CReqAlarmSetBypassMode setBypass(&bypass);
    EXPECT_TRUE(jqHolds(ownedText(setBypass), ".params.pwd == \"" + hashlibProof("") + "\""));
    tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 2, 0, nullptr, 0, 0};
    CReqEventConfirmEvent confirm(clear);
    EXPECT_TRUE(jqHolds(ownedText(confirm), ".method == \"eventManager.confirmEvent\" and (.params | has(\"password\") | not)"));
}
