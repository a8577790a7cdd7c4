// NAS, PPPoE, e-mail and DDNS by operate type: a device offering the
// "Security" service is asked inside the encrypted call (the stand-in opens
// the parameters with openssl pkeyutl and openssl enc, and answers through
// openssl enc); any other device by name, with the table itself written. No
// password reaches the SDK log.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NewConfigTestSupport.h"
#include "TypedConfigTestSupport.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"

using devsdktest::ConfigRequest;
using devsdktest::jqHolds;
using devsdktest::jsonReplyPacket;
using ncfgtest::methodOf;
using ncfgtest::parse;

namespace {

// Taking the array by reference lets N be its real size, so a long text is cut to fit and still
// terminated. A plain pointer does not match this template.
template <size_t N>
void setText(char (&field)[N], const char* text)
{
    snprintf(field, N, "%s", text);
}

// Plays the device for both routes and picks its answer by method name. The handlers hold it by
// reference, so it has to be declared before the ncfgtest::Device that uses it and so outlive it.
// "opened" grows with each secure request, while "table" and "byName" may be changed between
// calls.
struct SecureDevice {
    std::vector<std::string> opened;   // the decrypted "params" of each secure request
    std::string table = R"({"Name":"from-device","Password":"device-secret","Protocol":"NFS"})";
    std::string byName = R"({"result":true,"params":{"table":{}}})"; // the reply to a read by name
    // Handed over only with the reply to a write by name, so its arrival at the caller also tells
    // which route was taken.
    unsigned char restart = 1;

    std::vector<std::string> answer(const ConfigRequest& r)
    {
        if (r.command != 0xF6) return {};
        const DuzADE::Json::Value root = parse(r.text);
        const std::string method = root["method"].asString();
        if (method == "Security.getEncryptInfo") return {jsonReplyPacket(r, rpctest::keyReply(""))};
        if (method == "configManager.getConfig") {
            // A read of the name "ANY" gets a refusal of its own, so it neither depends on nor
            // uses the reply set up in byName.
            if (root["params"]["name"].asString() == "ANY") return {jsonReplyPacket(r, R"({"result":false})")};
            return {jsonReplyPacket(r, byName)};
        }
        if (method == "configManager.setConfig") return {jsonReplyPacket(r, R"({"result":true})", 0, restart)};
        if (method != "Security.getConfig" && method != "Security.setConfig") return {};
        // The request's "salt" is the session key, RSA-encrypted and in hex. Opening it yields the
        // key for this request's content and also for the reply.
        const std::string key =
            devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(root["params"]["salt"].asString()), "pkcs1");
        // The content is padded with zero bytes to whole AES blocks; they are stripped so that the
        // text can be compared as JSON.
        std::string params = devsdktest::opensslAesDecrypt(root["params"]["content"].asString(), key, false);
        while (!params.empty() && params.back() == '\0') params.pop_back();
        opened.push_back(params);
        // The write is recorded above before it is answered, and this reply passes no restart
        // value.
        if (method == "Security.setConfig") return {jsonReplyPacket(r, R"({"result":true,"params":null})")};
        // The table is sealed under the key that came with this very request, so the caller can
        // open it only with the session key it chose.
        const std::string content = devsdktest::opensslAesEncrypt(R"({"table":)" + table + "}", key, false);
        return {jsonReplyPacket(r, R"({"result":true,"params":{"content":")" + content + "\"}}")};
    }
};

} // namespace

TEST(SecureConfigHandlers, ReadInsideTheEncryptedCallWriteByName)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    SecureDevice secure;
    // The second argument lists the services the device offers. With the read alone in it, the two
    // directions must take different routes.
    ncfgtest::Device d([&](const ConfigRequest& r) { return secure.answer(r); }, {"Security.getConfig"});
    ncfgtest::SdkLogFile log;

    tagNET_NAS_INFO nas{};
    nas.dwSize = sizeof nas;
    // Channel 3 is passed on purpose: the decrypted parameters below must hold the name alone.
    ASSERT_EQ(0, d.module.GetConfig(d.sdk.device, NET_EM_CFG_NAS, 3, &nas, sizeof nas, 5000));
    ASSERT_EQ(1u, secure.opened.size());
    EXPECT_TRUE(jqHolds(secure.opened[0], R"(. == {"name":"NAS"})")) << secure.opened[0] << ": no channel";
    EXPECT_STREQ("from-device", nas.szName);
    EXPECT_STREQ("device-secret", nas.szPassword);
    // "NFS" is 3 in this structure.
    EXPECT_EQ(3, nas.emProtocol);
    // The outer request may show the method, but the configuration's name belongs to the sealed
    // content.
    for (const std::string& sent : d.responder->requestsFor("Security.getConfig"))
        EXPECT_EQ(std::string::npos, sent.find("NAS")) << "the parameters travel encrypted";

    // "Security.setConfig" is not offered: the write goes by name, with the
    // table itself under "table", and the device's restart indication.
    setText(nas.szPassword, "nas-secret");
    // 9 is a value the device does not send, so the 1 checked below must come from its reply.
    int restart = 9;
    EXPECT_EQ(0, d.module.SetConfig(d.sdk.device, NET_EM_CFG_NAS, 2, &nas, sizeof nas, &restart, 5000));
    const std::vector<std::string> writes = d.responder->requestsFor("configManager.setConfig");
    ASSERT_EQ(1u, writes.size());
    // A single structure is still written as an array of one table. Protocol 3, untouched since
    // the read, goes back as the name "NFS".
    EXPECT_TRUE(jqHolds(writes[0], R"(.params.name == "NAS" and (.params.table | type) == "array" and
                                      .params.table[0].Password == "nas-secret" and .params.table[0].Protocol == "NFS")"))
        << writes[0];
    EXPECT_EQ(1, restart);
    EXPECT_EQ(1u, secure.opened.size()) << "nothing more went encrypted";

    // One password was read from the device and the other was written by the caller, so both
    // directions are searched for in the log.
    const std::string lines = log.fresh();
    for (const char *secret : {"nas-secret", "device-secret"})
        EXPECT_EQ(std::string::npos, lines.find(secret)) << secret;
    d.expectRequestsAcceptedByJq();
}

// With both services offered, the write goes encrypted too. That reply carries no restart
// indication, so the caller's 9 has to survive, and no write by name may follow as a second
// attempt.
TEST(SecureConfigHandlers, SecureWriteLeavesRestartAlone)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    SecureDevice secure;
    ncfgtest::Device d([&](const ConfigRequest& r) { return secure.answer(r); },
                       {"Security.getConfig", "Security.setConfig"});
    // Filled in member order: size, enable flag, user name, password. Using sizeof on the variable
    // inside its own initializer is fine because the operand is not evaluated.
    tagNET_PPPOE_INFO pppoe{sizeof pppoe, 1, "dial", "ppp-secret"};
    int restart = 9;
    EXPECT_EQ(0, d.module.SetConfig(d.sdk.device, NET_EM_CFG_PPPOE, 4, &pppoe, sizeof pppoe, &restart, 5000));
    ASSERT_EQ(1u, secure.opened.size());
    // Name and table travel together in the sealed parameters, here too with the table as an
    // array.
    EXPECT_TRUE(jqHolds(secure.opened[0], R"(.name == "PPPoE" and .table[0].Password == "ppp-secret")"))
        << secure.opened[0];
    EXPECT_EQ(9, restart);
    EXPECT_TRUE(d.responder->requestsFor("configManager.setConfig").empty());
    for (const std::string& sent : d.responder->requestsFor("Security.setConfig"))
        EXPECT_EQ(std::string::npos, sent.find("ppp-secret"));
}

// No service list is given, so the read goes by name and each case only swaps the reply text.
TEST(SecureConfigHandlers, ReadByName)
{
    SecureDevice plain;
    ncfgtest::Device d([&](const ConfigRequest& r) { return plain.answer(r); });
    ncfgtest::SdkLogFile log;
    struct Case {
        const char* what;
        const char* reply;
        unsigned int result;
        const char* first; // user name of each structure afterwards
        const char* second;
    };
    const Case cases[] = {
        {"an array longer than the caller's fills only the caller's",
         R"({"result":true,"params":{"table":[{"UserName":"a","Password":"ppp-secret"},{"UserName":"b"},{"UserName":"c"}]}})",
         0, "a", "b"},
        {"one object fills the first", R"({"result":true,"params":{"table":{"UserName":"only"}}})", 0, "only", "keep"},
        {"no params", R"({"result":true})", 0xFFFFFFFFu, "keep", "keep"},
        {"not JSON", "not json", 0x80000015u, "keep", "keep"},
    };
    // A reply without "params" gives -1 and one that is not JSON gives 0x80000015; in both cases
    // the caller's structures must stay as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plain.byName = c.reply;
        // Both entries are preset to "keep" in each round, so an entry that was left alone can be
        // told from one that was filled or cleared.
        tagNET_PPPOE_INFO pppoe[2] = {{sizeof pppoe[0], 0, "keep", ""}, {sizeof pppoe[1], 0, "keep", ""}};
        // The codes have their top bit set, so the result is compared as unsigned to match the
        // literals in the table.
        EXPECT_EQ(c.result, static_cast<unsigned int>(
                                d.module.GetConfig(d.sdk.device, NET_EM_CFG_PPPOE, 1, pppoe, sizeof pppoe, 5000)));
        EXPECT_STREQ(c.first, pppoe[0].szUserName);
        EXPECT_STREQ(c.second, pppoe[1].szUserName);
    }
    const std::vector<std::string> reads = d.responder->requestsFor("configManager.getConfig");
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(reads.empty());
    EXPECT_TRUE(jqHolds(reads.back(), R"(.params.name == "PPPoE")")) << reads.back();
    // The password came in with the first case's reply, so this covers what is logged while
    // reading.
    EXPECT_EQ(std::string::npos, log.fresh().find("ppp-secret"));
}
