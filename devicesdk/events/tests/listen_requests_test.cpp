// The listen streams' requests: their texts, and how replies and pushes are
// read into results and events.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "events/ReqListenEvent.h"

namespace {

// A record of the event's "Code" length, so the test can see which came.
bool decodeByCode(const DuzADE::Json::Value& event, __EVENT_DATA& out, unsigned char*, int)
{
    const std::string code = event["Code"].isString() ? event["Code"].asString() : "";
    if (code.empty() || code == "Unknown") return false;
    out.nEventType = static_cast<int>(code.size());
    out.pEventData = new char[1]();
    out.nDataLen = 1;
    return true;
}
bool decodePosition(const DuzADE::Json::Value& position, __EVENT_DATA& out)
{
    out.nEventType = position["n"].asInt();
    out.pEventData = new char[1]();
    out.nDataLen = 1;
    return true;
}

struct ListenRequests : ::testing::Test {
    ListenRequests() { g_ListenRecordDecoder = {&decodeByCode, &decodePosition}; }
    ~ListenRequests() override { g_ListenRecordDecoder = {nullptr, nullptr}; }
};

std::vector<__EVENT_DATA> take(CRequest& request)
{
    std::vector<__EVENT_DATA> events;
    for (__EVENT_DATA* event : request.m_lstEventData) {
        events.push_back(*event);
        delete[] static_cast<char*>(event->pEventData);
        delete event;
    }
    request.m_lstEventData.clear();
    return events;
}

std::string jq(const std::string& filter, const std::string& text)
{
    const std::string path = ::testing::TempDir() + "listen_request.json";
    FILE* file = fopen(path.c_str(), "w");
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    FILE* pipe = popen(("jq -ec '" + filter + "' " + path).c_str(), "r");
    std::string out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    return pclose(pipe) == 0 ? out : "jq failed: " + out;
}

} // namespace

TEST_F(ListenRequests, TextsAreCompactWithTheirMembersByName)
{
    CReqListenEvent instance;
    instance.m_nRequestType = kListenInstance;
    instance.SetRequestInfo({77, 5 * 256 + 20, 0});
    int length = 0;
    const std::string text = instance.Serialize(length);
    EXPECT_EQ(static_cast<size_t>(length), text.size());
    EXPECT_EQ("{\"id\":1300,\"method\":\"eventManager.factory.instance\",\"params\":null,\"session\":77}\n", text);

    CReqListenEvent attach;
    attach.m_nRequestType = kListenAttach;
    attach.SetRequestInfo({77, 6 * 256 + 37, 9001});
    const std::string attachText = attach.Serialize(length);
    EXPECT_EQ("[\"eventManager.attach\",9001,[\"All\"],1573]\n",
              jq("[.method, .object, .params.codes, .id]", attachText));
}

TEST_F(ListenRequests, RepliesAndPushes)
{
    struct Case {
        const char* name;
        int type;
        std::string text;
        int answer;
        int respondType;
        uint32_t result;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {"instance reply", kListenInstance, R"({"result":4294967295})", 1, -1, 0xFFFFFFFF, {}},
        {"instance reply names its object", kListenInstance, R"({"result":12})", 1, -1, 12, {}},
        {"instance reply without a result", kListenInstance, R"({"id":3})", 1, -1, 0xFFFFFFFF, {}},
        {"attach accepted", kListenAttach, R"({"result":true})", 1, 0, 1, {}},
        {"attach refused", kListenAttach, R"({"result":false})", 1, 0, 0, {}},
        {"not JSON", kListenAttach, "{\"result\"", 0, -1, 0xFFFFFFFF, {}},
        {"empty event list", kListenAttach,
         R"({"method":"client.notifyEventStream","params":{"eventList":[]}})", 0, 1, 0xFFFFFFFF, {}},
        {"another method", kListenAttach,
         R"({"method":"client.notifyOther","params":{"eventList":[{"Code":"A"}]}})", 0, 1, 0xFFFFFFFF, {}},
        {"unknown code between two", kListenAttach,
         R"({"method":"CLIENT.notifyEventStream","params":{"eventList":[{"Code":"AB"},{"Code":"Unknown"},{"Code":"ABC"}]}})",
         1, 1, 0xFFFFFFFF, {2, 3}},
        {"another request type", 5, R"({"result":true})", 0, -1, 0xFFFFFFFF, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReqListenEvent request;
        request.m_nRequestType = c.type;
        EXPECT_EQ(c.answer, request.Deserialize(c.text.c_str(), static_cast<int>(c.text.size())));
        EXPECT_EQ(c.respondType, request.GetRespondTpye());
        EXPECT_EQ(c.result, request.m_nResult);
        std::vector<int> codes;
        for (const __EVENT_DATA& event : take(request)) codes.push_back(event.nEventType);
        EXPECT_EQ(c.codes, codes);
    }
}

TEST_F(ListenRequests, AcknowledgementsAndTheBinaryPart)
{
    // A push as the alarm module hands it over: text, eight zero bytes, binary part.
    std::string text = R"({"method":"client.notifyEventStream","params":{"eventList":[)"
                       R"({"Code":"A","Data":{"EventID":0}},{"Code":"B","Data":{"EventID":9,"ACK":-1}},)"
                       R"({"Code":"C","Data":{"ACK":4294967295}}]}})";
    const int jsonLength = static_cast<int>(text.size()) + 8;
    text += std::string(8, '\0') + "BIN";
    unsigned char* seenBinary = nullptr;
    static unsigned char** seen;
    seen = &seenBinary;
    g_ListenRecordDecoder.DecodeEvent = [](const DuzADE::Json::Value& e, __EVENT_DATA& out, unsigned char* bin,
                                           int binLen) {
        if (binLen == 3) *seen = bin;
        return decodeByCode(e, out, bin, binLen);
    };
    CReqListenEvent request;
    request.m_nRequestType = kListenAttach;
    ASSERT_EQ(1, request.Deserialize(text.data(), jsonLength, 3));
    ASSERT_NE(nullptr, seenBinary);
    EXPECT_EQ("BIN", std::string(reinterpret_cast<char*>(seenBinary), 3));
    const auto events = take(request);
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(1, events[0].bEventIDValid);
    EXPECT_EQ(0, events[0].nEventID);
    EXPECT_EQ(0, events[0].bACKValid);
    EXPECT_EQ(9, events[1].nEventID);
    EXPECT_EQ(1, events[1].bACKValid);
    EXPECT_EQ(0u, events[1].nACK); // a negative ACK is no unsigned number
    EXPECT_EQ(0, events[2].bEventIDValid);
    EXPECT_EQ(0xFFFFFFFFu, events[2].nACK);
}
