// Requests that carry a password send only the MD5 of its 8-character
// digest: python3's hashlib computes the MD5 over the same digest, and jq
// reads the member from each request text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HashlibProof.h"
#include "RequestTexts.h"
#include "events/AlarmHostRequests.h"
#include "events/EventManagerRequests.h"
#include "rpc/ArmModeSerializers.h"

using devsdktest::hashlibProof;
using devsdktest::jqHolds;
using eventtest::ownedText;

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
