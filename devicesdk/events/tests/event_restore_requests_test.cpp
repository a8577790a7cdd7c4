// The event-restore requests: their texts and how they read replies and
// replayed events.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "JqRequest.h"
#include "events/ReqEventRestore.h"

namespace {

const int kUnusableReply = static_cast<int>(0x80000015);

DuzADE::Json::Value serialized(IPDU& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    DuzADE::Json::Value value;
    EXPECT_TRUE(text && DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), value));
    return value;
}

} // namespace

TEST(EventRestoreRequests, TextsCarryTheWholeUuid)
{
    const std::string uuid(35, 'u');
    tagNET_IN_ATTACH_EVENT_RESTORE in{sizeof in, {}};
    memcpy(in.szUUID, uuid.data(), uuid.size());
    CReqEventRestoreAttach attach;
    attach.SetRequestInfo({9, 3 * 256 + 66, 0}, in);
    const DuzADE::Json::Value a = serialized(attach);
    EXPECT_EQ(uuid, a["params"]["UUID"].asString());
    EXPECT_EQ(9u, a["params"]["proc"].asUInt());
    EXPECT_FALSE(a.isMember("object"));

    CReqEventRestoreDetach detach;
    detach.SetRequestInfo(9, 4 * 256 + 43, 77, 12);
    detach.setUUID((uuid + "longer").c_str());
    const DuzADE::Json::Value d = serialized(detach);
    EXPECT_EQ("EventRestore.detach", d["method"].asString());
    EXPECT_EQ(uuid, d["params"]["UUID"].asString());
    EXPECT_EQ(1067u, d["id"].asUInt());
    EXPECT_FALSE(d.isMember("object"));
}

TEST(EventRestoreRequests, RepliesAndReplayedEvents)
{
    struct Case {
        const char* name;
        std::string text;
        int answer;
        int respondType;
        uint32_t sid;
        size_t events;
    };
    const Case cases[] = {
        {"attach reply", R"({"result":true,"params":{"SID":12}})", 0, 0, 12, 0},
        {"attach reply without SID", R"({"result":true})", 0, 0, 0, 0},
        {"refused", R"({"result":false})", kUnusableReply, -1, 0, 0},
        {"not JSON", "{", kUnusableReply, -1, 0, 0},
        {"event null", R"({"method":"client.notifyEventRestore","params":{"event":null}})", kUnusableReply, 1, 0, 0},
        {"another method", R"({"method":"client.notifyOther","params":{"event":{}}})", kUnusableReply, 1, 0, 0},
        {"replayed event", R"({"method":"client.notifyEventRestore","params":{"event":{"Code":"RecordFailure"}}})", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReqEventRestoreAttach reader;
        EXPECT_EQ(c.answer, reader.Deserialize(c.text.c_str(), static_cast<int>(c.text.size())));
        EXPECT_EQ(c.answer, reader.GetLastErr());
        EXPECT_EQ(c.respondType, reader.GetRespondTpye());
        EXPECT_EQ(c.sid, reader.GetSID());
        EXPECT_EQ(c.events, reader.m_lstEventData.size());
        for (__EVENT_DATA* event : reader.m_lstEventData) {
            FreeEventRecord(event->nEventType, event->pEventData);
            delete event;
        }
        reader.m_lstEventData.clear();
    }

    CReqEventRestoreDetach detach;
    const std::string refused = R"({"error":{"code":268632079}})";
    EXPECT_NE(0, detach.Deserialize(refused.c_str(), static_cast<int>(refused.size())));
    const std::string accepted = R"({"result":true})";
    EXPECT_EQ(0, detach.Deserialize(accepted.c_str(), static_cast<int>(accepted.size())));
    EXPECT_EQ(kUnusableReply, detach.Deserialize("x", 1));
}

TEST(EventRestoreRequests, AcknowledgementCarriesTheWholeUuid)
{
    _tagNET_EVENTRESTORE_ACK ack{};
    memset(ack.szUUID, 'u', 35);
    ack.nACK = -1;
    CReqEventRestoreAck request;
    request.SetRequestInfo({9, 3 * 256 + 43, 0}, ack);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    ASSERT_TRUE(text);
    EXPECT_TRUE(devsdktest::jqRequestIs(text.get(), R"({"method":"EventRestore.ackEvent","params":{"UUID":")" +
                                                        std::string(35, 'u') + R"(","ACK":4294967295}})"))
        << text.get();
    CReqEventRestoreAck reply;
    EXPECT_EQ(0, reply.Deserialize(R"({"result":true})", 0));
    EXPECT_EQ(kUnusableReply, CReqEventRestoreAck().Deserialize(R"({"params":{}})", 0));
}
