// Request texts byte for byte (each also read back by jq) and the reply
// outcomes: every row of the device error table through a refused reply.
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include "OpensslTool.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/ReqRes.h"

namespace {

struct MixedIn {
    unsigned int dwSize;
    double dReal;
    const char* pszText;
};
bool serialize(const MixedIn& in, DuzADE::Json::Value& params)
{
    params["real"] = in.dReal;
    params["text"] = in.pszText;
    params["empty"] = DuzADE::Json::Value(::Json::objectValue);
    params["list"] = DuzADE::Json::Value(::Json::arrayValue);
    params["pair"].append(1);
    params["pair"].append(2);
    return true;
}

std::string textOf(IREQ& request, int& length)
{
    char* text = request.Serialize(length);
    std::string out = text ? text : "";
    if (text) {
        EXPECT_EQ(0, text[length]);
    }
    delete[] text;
    return out;
}

void expectJqReads(const std::string& text)
{
    const std::string path = devsdktest::writeTempFile(text);
    bool ok = false;
    devsdktest::runCommand("jq -e . " + path + " >/dev/null", ok);
    unlink(path.c_str());
    EXPECT_TRUE(ok) << "jq could not read " << text;
}

} // namespace

TEST(DevSdkRequestText, ExactTextsReadByJq)
{
    CReqRes<reqres_default<false>, reqres_default<false>> destroy("netApp.destroy");
    destroy.SetRequestInfo({3, 299, 7});
    CReqRes<reqres_default<true>, reqres_default<false>> channel("devAudioInput.getCaps");
    channel.input().nChannel = 1;
    channel.SetTargetID("ABC");
    CReqRes<MixedIn, reqres_default<false>> mixed("a.b");
    mixed.input() = {sizeof(MixedIn), 1.5, "x/\"y\\\t"};
    mixed.SetRequestInfo({0, 0, 0});

    struct Case {
        IREQ* request;
        const char* text;
    } cases[] = {
        {&destroy, "{ \"id\" : 299, \"method\" : \"netApp.destroy\", \"object\" : 7, \"params\" : null, \"session\" : 3 }\n"},
        {&channel, "{ \"id\" : 0, \"method\" : \"devAudioInput.getCaps\", \"params\" : { \"channel\" : 1 }, "
                   "\"session\" : 0, \"target\" : \"ABC\" }\n"},
        {&mixed, "{ \"id\" : 0, \"method\" : \"a.b\", \"params\" : { \"empty\" : {  }, \"list\" : [  ], "
                 "\"pair\" : [ 1, 2 ], \"real\" : 1.500000000000000, \"text\" : \"x\\/\\\"y\\\\\\t\" }, \"session\" : 0 }\n"},
    };
    for (const Case& c : cases) {
        int length = -1;
        const std::string text = textOf(*c.request, length);
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(static_cast<int>(text.size()), length);
        expectJqReads(text);
    }
}

TEST(DevSdkRequestText, EveryDeviceErrorRowAndReplyCase)
{
    const unsigned int rows[34][2] = {
        {0x01003007, 0x80000096}, {0x0100300f, 0x80000207}, {0x11020402, 0x80000186}, {0x11030001, 0x80000007},
        {0x11030002, 0x80000198}, {0x11030003, 0x80000199}, {0x11030004, 0x80000018}, {0x110f0000, 0x8000019a},
        {0x110f0001, 0x8000019b}, {0x110f0002, 0x8000019c}, {0x110f0003, 0x8000019d}, {0x110f000c, 0x80000019},
        {0x11100000, 0x800001a0}, {0x11100001, 0x800001a1}, {0x11100002, 0x80000093}, {0x11100003, 0x80000096},
        {0x11100004, 0x800001a2}, {0x11100005, 0x800001a3}, {0x11100006, 0x800001a4}, {0x11100007, 0x80000154},
        {0x11100008, 0x800001a5}, {0x11160001, 0x800001a8}, {0x111d0000, 0x800003f4}, {0x111d0001, 0x800003f5},
        {0x111d0002, 0x800003f6}, {0x11010029, 0x80000019}, {0x1101002c, 0x800003f8}, {0x1101002d, 0x800003f9},
        {0x11230001, 0x800003fa}, {0x11230005, 0x800003fe}, {0x11230009, 0x800003fb}, {0x1123000a, 0x800003fc},
        {0x1123000b, 0x800003ff}, {0x11010022, 0x80000208},
    };
    for (const auto& row : rows) {
        const std::string reply =
            "{ \"result\" : false, \"error\" : { \"code\" : " + std::to_string(row[0]) + " } }";
        CReqRes<reqres_default<false>, reqres_default<false>> request("x.y");
        EXPECT_EQ(static_cast<int>(row[1]), request.Deserialize(reply.c_str(), static_cast<int>(reply.size()))) << reply;
        unsigned int sdk = 0;
        EXPECT_TRUE(ParseErrorCode(row[0], sdk));
        EXPECT_EQ(row[1], sdk);
    }
    unsigned int untouched = 5;
    EXPECT_FALSE(ParseErrorCode(17u, untouched));
    EXPECT_EQ(5u, untouched);

    struct Case {
        const char* reply;
        int code;
        unsigned int object;
    } cases[] = {
        {"{ \"result\" : 7, \"params\" : null }", 0, 7},
        {"{ \"result\" : true }", 0, 0},
        {"{ \"result\" : 1.5 }", 0, 0},
        {"{ \"result\" : false }", static_cast<int>(0x80000015), 0},
        {"{ \"result\" : false, \"error\" : { \"message\" : \"x\" } }", static_cast<int>(0x80000015), 0},
        {"{ \"result\" : false, \"error\" : { \"code\" : 17 } }", static_cast<int>(0x80000015), 0},
        {"{ \"result\" : false, \"error\" : { \"code\" : \"285409281\" } }", static_cast<int>(0x80000015), 0},
        {"{ \"result\" : false, \"error\" : { \"code\" : 16789511 } }", static_cast<int>(0x80000096), 0},
        {"garbage", static_cast<int>(0x80000015), 0},
    };
    for (const Case& c : cases) {
        CReqRes<reqres_default<false>, reqres_default<false>> request("x.y");
        EXPECT_EQ(c.code, request.Deserialize(c.reply, static_cast<int>(strlen(c.reply)))) << c.reply;
        EXPECT_EQ(c.object, request.GetRequestInfo().nObjectId) << c.reply;
    }
    // A length shorter than the text ends the reading there.
    CReqRes<reqres_default<false>, reqres_default<false>> cut("x.y");
    const char reply[] = "{ \"result\" : 9 }{ \"result\" : 8 }";
    EXPECT_EQ(0, cut.Deserialize(reply, 16));
    EXPECT_EQ(9u, cut.GetRequestInfo().nObjectId);
}
