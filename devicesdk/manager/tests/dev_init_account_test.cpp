// Account initialisation and password reset of a device that is not logged
// in, against the stand-in device across a veth pair: the key comes from an
// `openssl genrsa` key, and openssl decrypts what the SDK sent.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>
#include <cstdint>

#include "LanFixture.h"
#include "OpensslTool.h"
#include "InitDeviceFixture.h"
#include "SearchReplies.h"
#include "devicesdk/DeviceSearchSdk.h"

using initfix::InitDevice;
using initfix::decrypted;

namespace {

const char kMac[] = "00:12:34:56:78:9A";

template <class Record>
Record sized()
{
    Record record{};
    record.dwSize = sizeof record;
    return record;
}

class DevInitAccount : public LanFixture {
protected:
    void SetUp() override
    {
        LanFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
        responder->setGroupHandler(std::ref(device));
    }
    InitDevice device;
};

tagNET_IN_INIT_DEVICE_ACCOUNT accountIn(uint8_t initState, uint8_t findWays)
{
    tagNET_IN_INIT_DEVICE_ACCOUNT in{};
    in.dwSize = sizeof in;
    strcpy(in.szMac, kMac);
    strcpy(in.szUserName, "admin");
    strcpy(in.szPwd, "n3w-Secret");
    strcpy(in.szCellPhone, "5550100");
    strcpy(in.szMail, "owner@example.org");
    in.byInitState = initState;
    in.byFindWays = findWays;
    return in;
}

} // namespace

TEST_F(DevInitAccount, AccountRequestCarriesTheEncryptedMembers)
{
    const struct {
        uint8_t initState, findWays;
        const char* contact; // the member present
        const char* absent;
        int netAccess, mobileP2P;
    } cases[] = {{0x28, 3, "CellPhone", "Mail", 2, 2},
                 {0x04, 2, "Mail", "CellPhone", 1, 0},
                 {0x14, 0, nullptr, "Mail", 1, 1}};
    for (const auto& c : cases) {
        tagNET_IN_INIT_DEVICE_ACCOUNT in = accountIn(c.initState, c.findWays);
        auto out = sized<tagNET_OUT_INIT_DEVICE_ACCOUNT>();
        int result = -1;
        onA([&] { result = devInit->InitDevAccount(&in, &out, 5000, ns.addressA().c_str()); });
        EXPECT_EQ(0, result);
        const DuzADE::Json::Value request = device.last();
        EXPECT_EQ(kMac, request["mac"].asString());
        EXPECT_TRUE(request["id"].isIntegral());
        EXPECT_EQ("AES-128", request["params"]["cipher"].asString());
        EXPECT_EQ(std::string::npos, DuzADE::Json::WriteText(request).find("n3w-Secret"));
        const DuzADE::Json::Value content = decrypted(request);
        EXPECT_EQ("admin", content["name"].asString());
        EXPECT_EQ("n3w-Secret", content["pwd"].asString());
        if (c.contact) {
            EXPECT_TRUE(content.isMember(c.contact)) << c.contact;
        }
        EXPECT_FALSE(content.isMember(c.absent)) << c.absent;
        EXPECT_EQ(c.netAccess, content["NetAccess"].asInt());
        EXPECT_EQ(c.mobileP2P, content["MobileP2P"].asInt());
    }
}

TEST_F(DevInitAccount, RefusalsSilenceAndStrangers)
{
    tagNET_IN_INIT_DEVICE_ACCOUNT in = accountIn(0, 1);
    auto out = sized<tagNET_OUT_INIT_DEVICE_ACCOUNT>();
    const std::string local = ns.addressA();
    int result = 0;
    // A refusal maps through the error table; an unknown code gives -1; a
    // reply naming another device is not taken.
    const struct {
        const char* params;
        int expected;
    } answers[] = {{"{\"result\":false,\"error\":{\"code\":285278252}}", static_cast<int>(0x800003f8)},
                   {"{\"result\":false,\"error\":{\"code\":1}}", -1}};
    device.script([&] { device.strangerFirst = true; });
    for (const auto& a : answers) {
        device.script([&] { device.answerParams = a.params; });
        onA([&] { result = devInit->InitDevAccount(&in, &out, 5000, local.c_str()); });
        EXPECT_EQ(a.expected, result) << a.params;
    }
    device.script([&] { device.answerParams.clear(); });
    onA([&] { result = devInit->InitDevAccount(&in, &out, 300, local.c_str()); });
    EXPECT_EQ(static_cast<int>(0x80000002), result);
    device.script([&] { device.answerKey = false; });
    onA([&] { result = devInit->InitDevAccount(&in, &out, 300, local.c_str()); });
    EXPECT_EQ(static_cast<int>(0x80000002), result);

    // Checks before anything is sent.
    in.szPwd[0] = '\0';
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->InitDevAccount(&in, &out, 10, nullptr));
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->InitDevAccount(nullptr, &out, 10, nullptr));
    out.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->InitDevAccount(&in, &out, 10, nullptr));
}

TEST_F(DevInitAccount, NetAccessDockingAndReset)
{
    const std::string local = ns.addressA();
    // Network access: the member only for flag bits 2 and 3.
    const struct {
        uint8_t flags;
        int netAccess; // -1: absent
    } flags[] = {{0, -1}, {0x04, 0}, {0x08, 1}};
    for (const auto& f : flags) {
        auto in = sized<tagNET_IN_NETACCESS>();
        strcpy(in.szMac, kMac);
        in.byNetAccessFlags = f.flags;
        auto out = sized<tagNET_OUT_NETACCESS>();
        int result = -1;
        onA([&] { result = devInit->SetNetAccess(&in, &out, 5000, local.c_str()); });
        EXPECT_EQ(0, result);
        const DuzADE::Json::Value content = decrypted(device.last());
        EXPECT_EQ("NetAccess", content["Action"][0u].asString());
        EXPECT_EQ(f.netAccess >= 0, content.isMember("NetAccess"));
        if (f.netAccess >= 0) {
            EXPECT_EQ(f.netAccess, content["NetAccess"].asInt());
        }
    }

    // Docking reads any answer: its two own refusals, other codes -1.
    auto dock = sized<tagNET_IN_INIT_ACCOUNT>();
    strcpy(dock.szMac, kMac);
    strcpy(dock.szUserName, "admin");
    strcpy(dock.szPwd, "dock-Secret");
    dock.nBelong = 2;
    auto dockOut = sized<tagNET_OUT_INIT_ACCOUNT>();
    int result = 0;
    device.script([&] { device.answerParams = "{\"result\":false,\"error\":{\"code\":285278253}}"; });
    onA([&] { result = devInit->InitAccount(&dock, &dockOut, 5000, local.c_str()); });
    EXPECT_EQ(static_cast<int>(0x800003f9), result);
    const DuzADE::Json::Value docked = device.last();
    EXPECT_TRUE(docked["id"].isIntegral());
    EXPECT_EQ("Web", decrypted(docked)["belong"].asString());

    // Reset: the code is checked, then the password set, both encrypted.
    device.script([&] { device.answerParams = "{\"result\":true}"; });
    auto check = sized<tagNET_IN_CHECK_AUTHCODE>();
    strcpy(check.szMac, kMac);
    strcpy(check.szSecurity, "778899");
    auto checkOut = sized<tagNET_OUT_CHECK_AUTHCODE>();
    onA([&] { result = devInit->CheckAuthCode(&check, &checkOut, 5000, local.c_str()); });
    EXPECT_EQ(0, result);
    EXPECT_EQ("778899", decrypted(device.last())["authCode"].asString());
    auto reset = sized<tagNET_IN_RESET_PWD>();
    strcpy(reset.szMac, kMac);
    strcpy(reset.szUserName, "admin");
    strcpy(reset.szPwd, "after-Reset1");
    strcpy(reset.szSecurity, "778899");
    auto resetOut = sized<tagNET_OUT_RESET_PWD>();
    onA([&] { result = devInit->ResetPwd(&reset, &resetOut, 5000, local.c_str()); });
    EXPECT_EQ(0, result);
    const DuzADE::Json::Value content = decrypted(device.last());
    EXPECT_EQ("after-Reset1", content["pwd"].asString());
    EXPECT_EQ("778899", content["auth"].asString());
    reset.szSecurity[0] = '\0';
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->ResetPwd(&reset, &resetOut, 10, nullptr));
}

TEST_F(DevInitAccount, PlainDescriptionAndPasswordRules)
{
    const std::string local = ns.addressA();
    device.script([&] {
        device.answerParams =
            "{\"result\":true,\"desc\":\"0123456789ABCDEF\",\"mode\":2,\"contact\":\"o***@example.org\"}";
    });
    auto in = sized<tagNET_IN_DESCRIPTION_FOR_RESET_PWD>();
    strcpy(in.szMac, kMac);
    strcpy(in.szUserName, "admin");
    char qr[8];
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD out{};
    out.dwSize = sizeof out;
    out.pQrCode = qr;
    out.nQrCodeLen = sizeof qr;
    int result = -1;
    onA([&] { result = devInit->GetDescriptionForResetPwd(&in, &out, 5000, local.c_str()); });
    EXPECT_EQ(0, result);
    EXPECT_STREQ("0123456", qr); // cut to the buffer, terminated
    EXPECT_EQ(16, out.nQrCodeRetLen);
    EXPECT_STREQ("o***@example.org", out.szMail);
    EXPECT_EQ("admin", device.last()["params"]["name"].asString());
    out.pQrCode = nullptr;
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->GetDescriptionForResetPwd(&in, &out, 10, nullptr));

    const struct {
        const char* caps;
        int first, last;
        const char* types;
    } rules[] = {{"{\"Limit\":[8,32],\"Type\":[\"Upper\",\"Lower\",\"Digit\"],\"CharList\":\"!@#\",\"Combine\":2}", 8, 32,
                  "Upper,Lower,Digit"},
                 {"{\"Limit\":[8,32,64],\"Type\":[]}", 0, 0, ""}};
    for (const auto& r : rules) {
        device.script(
            [&] { device.answerParams = std::string("{\"result\":true,\"caps\":{\"PwdSpeci\":") + r.caps + "}}"; });
        auto speciIn = sized<tagNET_IN_PWD_SPECI>();
        strcpy(speciIn.szMac, kMac);
        tagNET_OUT_PWD_SPECI speci{};
        speci.dwSize = sizeof speci;
        onA([&] { result = devInit->GetPwdSpecification(&speciIn, &speci, 5000, local.c_str()); });
        EXPECT_EQ(0, result) << r.caps;
        EXPECT_EQ(r.first, speci.nLimitFirst);
        EXPECT_EQ(r.last, speci.nLimitLast);
        EXPECT_STREQ(r.types, speci.szTypeList);
    }
}
