// The single JSON-RPC operations of the legacy module against the stand-in
// device: the requests they send, compared by jq; the checks that send
// nothing; the web password reset, whose envelope the device side opens with
// openssl pkeyutl and openssl enc, with the SDK log never holding a password;
// and the operations that answer "not supported" until the families above
// this module register what they need.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "OpensslTool.h"
#include "SdkLogFile.h"
#include "ScriptedLogin.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "rpc/AuthorityClassify.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/PyrnRequests.h"
#include "rpc/SelfCheckInfo.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kBadSize;
using sdktest::kNotBuilt;
using sdktest::kNotOffered;
using sdktest::kWait;
using sdktest::kBadParam;

using Operations = cfgtest::ScriptedLogin;


std::string keyReply()
{
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    return R"({"result":true,"params":{"asymmetric":"RSA","pub":"N:)" + key.modulus + ",E:" + key.exponent +
           R"(","cipher":[]}})";
}

} // namespace

TEST(DeviceRpcOperations, RecordControlOnARecordManagerInstance)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.answerJson("recordManager.factory.instance", R"({"result":77})");
    o.scripted.answerJson("recordManager.startChannelEx", R"({"result":true})");
    o.scripted.answerJson("recordManager.stopChannel", R"({"result":true})");
    o.scripted.answerJson("recordManager.destroy", R"({"result":true})");
    o.scripted.start();

    tagNET_IN_REC_MNG_CTRL_ZLW418 in{sizeof in, 3, 1, 0};
    tagNET_OUT_REC_MNG_CTRL_ZLW418 out{sizeof out};
    // An action outside the two sends nothing.
    in.nAction = 7;
    EXPECT_EQ(kNotOffered, o.config->RecMngCtrlZlw418(o.device, &in, &out, kWait));
    EXPECT_TRUE(o.scripted.jsonRequests().empty());

    in.nAction = 0;
    EXPECT_EQ(0, o.config->RecMngCtrlZlw418(o.device, &in, &out, kWait));
    in.emRecordEvent = 5;
    EXPECT_EQ(0, o.config->RecMngCtrlZlw418(o.device, &in, &out, kWait));
    in = {sizeof in, 2, 1, 1};
    EXPECT_EQ(0, o.config->RecMngCtrlZlw418(o.device, &in, &out, kWait));
    ASSERT_EQ(3u, o.requestsOf("recordManager.destroy", 3).size());

    const std::vector<std::string> methods = o.scripted.methods();
    const std::vector<std::string> order(methods.begin(), methods.begin() + 3);
    EXPECT_EQ((std::vector<std::string>{"recordManager.factory.instance", "recordManager.startChannelEx",
                                        "recordManager.destroy"}),
              order);
    const auto starts = o.requestsOf("recordManager.startChannelEx", 2);
    ASSERT_EQ(2u, starts.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        starts[0], R"({"method":"recordManager.startChannelEx","object":77,"params":{"info":{"Channel":3,"Event":"Alarm"}}})"))
        << starts[0];
    EXPECT_TRUE(devsdktest::jqRequestIs(
        starts[1], R"({"method":"recordManager.startChannelEx","object":77,"params":{"info":{"Channel":3,"Event":""}}})"))
        << starts[1];
    const auto stops = o.requestsOf("recordManager.stopChannel");
    ASSERT_EQ(1u, stops.size());
    EXPECT_TRUE(
        devsdktest::jqRequestIs(stops[0], R"({"method":"recordManager.stopChannel","object":77,"params":{"channel":2}})"))
        << stops[0];
    EXPECT_TRUE(devsdktest::jqRequestIs(o.requestsOf("recordManager.destroy")[0],
                                        R"({"method":"recordManager.destroy","object":77,"params":null})"));
}

TEST(DeviceRpcOperations, LinkedRecordAndItsSizeChecks)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.answerJson("LinkRecord.trigger", R"({"result":true})");
    o.scripted.start();

    tagNET_IN_LINK_RECORD_CTRL in{sizeof in, 1, 30, 1};
    tagNET_OUT_LINK_RECORD_CTRL out{0};
    EXPECT_EQ(kBadSize, o.config->StartLinkRecord(o.device, &in, &out, kWait));
    out.dwSize = sizeof out;
    in.dwSize = 0;
    EXPECT_EQ(kBadSize, o.config->StartLinkRecord(o.device, &in, &out, kWait));
    EXPECT_EQ(kBadParam, o.config->StartLinkRecord(o.device, nullptr, &out, kWait));
    EXPECT_TRUE(o.scripted.jsonRequests().empty());

    in.dwSize = sizeof in;
    EXPECT_EQ(0, o.config->StartLinkRecord(o.device, &in, &out, kWait));
    const auto sent = o.requestsOf("LinkRecord.trigger");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[0], R"({"method":"LinkRecord.trigger","params":{"channel":1,"type":"Alarm","length":30}})"))
        << sent[0];
}

TEST(DeviceRpcOperations, OperatorNameAsksForTheMethodFirst)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.offer({"IntervideoManager.factory.instance", "IntervideoManager.destroy"});
    o.scripted.start();
    tagNET_IN_GET_OPERATOR_NAME in{};
    tagNET_OUT_GET_OPERATOR_NAME out{};
    EXPECT_EQ(kNotOffered, o.config->GetOperatorName(o.device, &in, &out, kWait));
    EXPECT_TRUE(o.requestsOf("IntervideoManager.getOperator").empty());
}

TEST(DeviceRpcOperations, ReadersFillTheCallersOutputAsFarAsItsSizeReaches)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.offer({"IntervideoManager.factory.instance", "IntervideoManager.getOperator",
                      "IntervideoManager.destroy"});
    o.scripted.answerJson("IntervideoManager.factory.instance", R"({"result":12})");
    o.scripted.answerJson("IntervideoManager.getOperator", R"({"result":true,"params":{}})");
    o.scripted.answerJson("HADT.getLiftStatus",
                          R"({"result":true,"params":{"info":{"LevelSignal1":1,"LevelSignal2":2,"LevelSignal3":3,"LiftStatus":4}}})");
    o.scripted.answerJson("PoliceAccess.getStatus",
                          R"({"result":true,"params":{"total":9,"list":[{"State":1,"SN":"T-1"},{"State":2,"SN":"T-2"}]}})");
    o.scripted.answerJson("DoorBell.getRingFileList", R"({"result":true,"params":{"list":["ring-a.pcm","ring-b.pcm"]}})");
    o.scripted.start();

    // A reply without "operator" succeeds with an empty name.
    tagNET_IN_GET_OPERATOR_NAME nameIn{};
    tagNET_OUT_GET_OPERATOR_NAME nameOut{};
    strcpy(nameOut.szOperatorName, "stale");
    EXPECT_EQ(0, o.config->GetOperatorName(o.device, &nameIn, &nameOut, kWait));
    EXPECT_STREQ("", nameOut.szOperatorName);

    // A negative wait would send without waiting: the lift status waits the
    // SDK's device-information time instead and reads the reply.
    tagNET_IN_HADT_STATUS hadtIn{sizeof hadtIn};
    tagNET_OUT_HADT_STATUS hadt{sizeof hadt, 0, 0, 0, 0};
    EXPECT_EQ(0, o.config->GetHADTStatus(o.device, &hadtIn, &hadt, -1));
    EXPECT_EQ(2, hadt.nLevelSignal2);
    EXPECT_EQ(4, hadt.nLiftStatus);
    hadt.dwSize = 0;
    EXPECT_EQ(kBadSize, o.config->GetHADTStatus(o.device, &hadtIn, &hadt, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), o.config->GetHADTStatus(nullptr, &hadtIn, &hadt, kWait));

    // An output declared shorter than the structure gets only its own bytes.
    tagNET_IN_GET_MPT_STATUS mptIn{sizeof mptIn, 0, 2};
    auto mpt = std::make_unique<tagNET_OUT_GET_MPT_STATUS>();
    memset(mpt.get(), 0x5A, sizeof *mpt);
    mpt->dwSize = 12 + sizeof(tagNET_MPT_SLOT_STATE);
    EXPECT_EQ(0, o.config->GetMPTStatus(o.device, &mptIn, mpt.get(), kWait));
    EXPECT_EQ(9, mpt->nTotal);
    EXPECT_EQ(2, mpt->nCount);
    EXPECT_STREQ("T-1", mpt->stuStates[0].szSN);
    EXPECT_EQ(0x5A5A5A5A, mpt->stuStates[1].nState);
    mpt->dwSize = 3;
    EXPECT_EQ(kBadSize, o.config->GetMPTStatus(o.device, &mptIn, mpt.get(), kWait));
    EXPECT_TRUE(devsdktest::jqRequestIs(o.requestsOf("PoliceAccess.getStatus")[0],
                                        R"({"method":"PoliceAccess.getStatus","params":{"offset":0,"count":2}})"));

    // The ring file list wants the whole output structure.
    tagNET_IN_GET_RINGFILELIST ringIn{sizeof ringIn};
    auto rings = std::make_unique<tagNET_OUT_GET_RINGFILELIST>();
    rings->dwSize = sizeof *rings - 1;
    EXPECT_EQ(kBadParam, o.config->GetRingFileList(o.device, &ringIn, rings.get(), kWait));
    rings->dwSize = sizeof *rings;
    EXPECT_EQ(0, o.config->GetRingFileList(o.device, &ringIn, rings.get(), kWait));
    EXPECT_EQ(2, rings->nRingFileNum);
    EXPECT_STREQ("ring-b.pcm", rings->szRingFile[1]);
}

TEST(DeviceRpcOperations, WriterChecksSendNothing)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.start();
    tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN plan{};
    plan.dwSize = sizeof plan;
    tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN planOut{sizeof planOut};
    EXPECT_EQ(kBadParam, o.config->SetSpaceLightPlan(o.device, &plan, &planOut, kWait));
    tagNET_PARKING_SPACE_LIGHT_PLAN_INFO entry{2, 1, 30, {}};
    plan.pstuLightPlan = &entry;
    plan.nLightPlanNum = 1;
    plan.nPhysicalLane = 256; // the writer refuses a lane above 255
    EXPECT_GT(0, o.config->SetSpaceLightPlan(o.device, &plan, &planOut, kWait));
    EXPECT_TRUE(o.scripted.jsonRequests().empty());
}

// Operations whose reply reader or mode names belong to families above this
// module: until those register them (the SDK does as it starts), each answers
// 0x80000017 after its own checks, sending nothing.
TEST(DeviceRpcOperations, UnregisteredReadersAnswerNotSupported)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.start();
    ASSERT_EQ(nullptr, RegisteredSelfCheckReader());
    ASSERT_EQ(nullptr, RegisteredSplitModeNames());
    tagNET_IN_GET_SELTCHECK_INFO selfCheck{sizeof selfCheck};
    auto report = std::make_unique<__NET_SELFCHECK_INFO>();
    report->dwSize = sizeof *report;
    auto split = std::make_unique<tagNET_IN_SET_TEMP_SPLIT>();
    split->dwSize = sizeof *split;
    tagNET_OUT_SET_TEMP_SPLIT splitOut{sizeof splitOut};
    tagNET_IN_GET_TEMP_SPLIT getSplit{sizeof getSplit, 1};
    auto getSplitOut = std::make_unique<tagNET_OUT_GET_TEMP_SPLIT>();
    getSplitOut->dwSize = sizeof *getSplitOut;
    struct Row {
        const char* operation;
        const char* family;
        std::function<int()> call;
    } rows[] = {
        {"GetSelfCheckInfo", "the mission-centre requests' self-check reader",
         [&] { return o.config->GetSelfCheckInfo(o.device, &selfCheck, report.get(), kWait); }},
        {"SetTempSplit", "the split family's mode names",
         [&] { return o.config->SetTempSplit(o.device, split.get(), &splitOut, kWait); }},
        {"GetTempSplit", "the split family's mode names",
         [&] { return o.config->GetTempSplit(o.device, &getSplit, getSplitOut.get(), kWait); }},
    };
    for (const Row& row : rows) EXPECT_EQ(kNotBuilt, row.call()) << row.operation << " needs " << row.family;
    // Their checks come first, as they do for the PYRN query beside them.
    uint32_t in[64] = {0};
    uint32_t out[64] = {sizeof out};
    EXPECT_EQ(kBadSize, o.config->GetPYRNInfo(o.device, reinterpret_cast<tagNET_IN_PYRN_LIST_INFO*>(in),
                                              reinterpret_cast<tagNET_OUT_PYRN_LIST_INFO*>(out), kWait));
    EXPECT_EQ(kBadParam, o.config->GetSelfCheckInfo(o.device, nullptr, report.get(), kWait));
    EXPECT_EQ(kBadParam, o.config->SetTempSplit(o.device, split.get(), nullptr, kWait));
    EXPECT_TRUE(o.scripted.jsonRequests().empty());
}

TEST(DeviceRpcOperations, PyrnValuesAndCapabilities)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.answerJson("PYRN.getInfo", R"({"result":true,"params":{"info":[)"
                                          R"({"index":3,"AI_MODE":1,"AIO":2,"AI":[1,2,3,4,5,6,7,8,9,10],"DI":[1,0,1],"DO":[]}]}})");
    o.scripted.answerJson("PYRN.getCaps", R"({"result":true,"params":{"caps":)"
                                          R"({"Mod":"0123456789012345678901234567890123456789","Ver":2,"DI":4}}})");
    o.scripted.start();
    auto in = std::make_unique<tagNET_IN_PYRN_LIST_INFO>();
    auto out = std::make_unique<tagNET_OUT_PYRN_LIST_INFO>();
    *in = tagNET_IN_PYRN_LIST_INFO{sizeof *in, 2, {3, 7}};
    *out = tagNET_OUT_PYRN_LIST_INFO{};
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, o.config->GetPYRNInfo(o.device, in.get(), out.get(), kWait));
    EXPECT_TRUE(devsdktest::jqRequestIs(o.scripted.lastSent("PYRN.getInfo"),
                                        R"({"method":"PYRN.getInfo","params":{"index":[3,7]}})"));
    ASSERT_EQ(1u, out->nRetNum);
    EXPECT_EQ(8u, out->stuInfo[0].nAINum);
    EXPECT_EQ(8u, out->stuInfo[0].nAI[7]);
    EXPECT_EQ(3u, out->stuInfo[0].nDINum);
    EXPECT_EQ(0u, out->stuInfo[0].nDONum);

    in->nIndexNum = 100;
    for (uint32_t i = 0; i < 64; ++i) in->nIndex[i] = i;
    ASSERT_EQ(0, o.config->GetPYRNInfo(o.device, in.get(), out.get(), kWait));
    EXPECT_TRUE(devsdktest::jqHolds(o.scripted.lastSent("PYRN.getInfo"),
                                    ".params.index | length == 64 and .[63] == 63"));
    in->nIndexNum = 0;
    ASSERT_EQ(0, o.config->GetPYRNInfo(o.device, in.get(), out.get(), kWait));
    EXPECT_TRUE(devsdktest::jqHolds(o.scripted.lastSent("PYRN.getInfo"), ".params == null"));

    tagNET_IN_PYRN_CAPS capsIn{sizeof capsIn};
    tagCFG_PYRN_CAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(0, o.config->GetPYRNCaps(o.device, &capsIn, &caps, kWait));
    EXPECT_STREQ("0123456789012345678901234567890", caps.szMod);
    EXPECT_EQ(2u, caps.nVer);
    EXPECT_EQ(4u, caps.nDI);

    o.scripted.answerJson("PYRN.getCaps", R"({"result":true,"params":{}})");
    caps.nVer = 9;
    EXPECT_GT(0, o.config->GetPYRNCaps(o.device, &capsIn, &caps, kWait));
    EXPECT_EQ(9u, caps.nVer) << "a reply without caps is refused and writes nothing";
}

TEST(DeviceRpcOperations, WebPasswordResetTravelsEncipheredAndIsNeverLogged)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    Operations o;
    ASSERT_NE(nullptr, o.device);
    devsdktest::SdkLogFile log; // opened after the login: starting the SDK opens its own log
    o.scripted.answerJson("Security.getEncryptInfo", keyReply());
    o.scripted.answerJson("UnboundUser.resetPassword", R"({"result":true,"params":null})");
    o.scripted.start();

    tagNET_IN_REST_WEB_PWD in{};
    in.dwSize = sizeof in;
    strcpy(in.szUserName, "webuser");
    strcpy(in.szPwd, "NEW-WEB-SECRET");
    tagNET_OUT_REST_WEB_PWD out{0xABCD};
    EXPECT_EQ(0, o.config->ResetWebPwd(o.device, &in, &out, kWait));
    EXPECT_EQ(0xABCDu, out.dwSize); // the output is not touched

    const auto sent = o.requestsOf("UnboundUser.resetPassword");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(std::string::npos, sent[0].find("secret")) << "the login password travels enciphered only";
    EXPECT_EQ(std::string::npos, sent[0].find("NEW-WEB-SECRET"));
    DuzADE::Json::Value envelope;
    ASSERT_TRUE(DuzADE::Json::ReadText(sent[0].data(), sent[0].size(), envelope));
    const std::string key =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(envelope["params"]["salt"].asString()), "pkcs1");
    std::string params = devsdktest::opensslAesDecrypt(envelope["params"]["content"].asString(), key, false);
    params.erase(params.find_last_not_of('\0') + 1);
    EXPECT_TRUE(devsdktest::jqRequestIs(params, R"({"authN":{"mode":"pwd","password":"secret"},"belong":"SDK",)"
                                                R"("user":"webuser","pwd":"NEW-WEB-SECRET"})"))
        << params;

    // A refusal is the device's error; a zero size field is refused unsent.
    o.scripted.answerJson("UnboundUser.resetPassword", R"({"result":false,"error":{"code":268632085}})");
    EXPECT_GT(0, o.config->ResetWebPwd(o.device, &in, &out, kWait));
    in.dwSize = 0;
    EXPECT_EQ(kBadSize, o.config->ResetWebPwd(o.device, &in, &out, kWait));
    EXPECT_EQ(2u, o.requestsOf("UnboundUser.resetPassword", 2).size());
    EXPECT_EQ(static_cast<int>(0x80000004), o.config->ResetWebPwd(nullptr, &in, &out, kWait));

    const std::string text = log.closed();
    EXPECT_EQ(std::string::npos, text.find("secret"));
    EXPECT_EQ(std::string::npos, text.find("NEW-WEB-SECRET"));
}

TEST(DeviceRpcOperations, AuthorityClassesFromTheUserService)
{
    Operations o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.answerJson("userAuth.getClassify",
                          R"({"result":true,"params":{"list":{"Monitor_12":"AuthSysInfo","ShutDown":"AuthShutdown"}}})");
    o.scripted.start();
    tagNET_IN_GET_AUTHORITY_INFO_LIST in{sizeof in};
    auto out = std::make_unique<tagNET_OUT_GET_AUTHORITY_INFO_LIST>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    EXPECT_EQ(kBadParam, o.config->GetAuthClassifyList(o.device, nullptr, out.get(), kWait));
    EXPECT_EQ(0, o.config->GetAuthClassifyList(o.device, &in, out.get(), kWait));
    EXPECT_EQ(2, out->nRetAuthInfoCount);
    EXPECT_EQ(6, out->stuAuthInfo[0].emMainAuthority);
    EXPECT_EQ(3, out->stuAuthInfo[0].emSubAuthority);
    EXPECT_EQ(12, out->stuAuthInfo[0].nChannel);
    EXPECT_EQ(15, out->stuAuthInfo[1].emMainAuthority);
    const auto sent = o.requestsOf("userAuth.getClassify");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[0], R"({"method":"userAuth.getClassify","params":null})")) << sent[0];
}
