// The event link request: the kinds it names (jq checks the text) and the
// action matrix a reply written by python3's json module fills.
#include <gtest/gtest.h>

#include <string>

#include "RequestTexts.h"
#include "events/ReqEventLink.h"

using eventtest::ownedText;
using eventtest::python;

namespace {

tagNET_OUT_EVENT_LINK filledWith(int value)
{
    tagNET_OUT_EVENT_LINK out{};
    out.dwSize = sizeof out;
    for (auto& row : out.emEventLinkType)
        for (int& cell : row) cell = value;
    return out;
}

} // namespace

TEST(EventLink, KindsSent)
{
    struct Case {
        tagNET_IN_EVENT_LINK in;
        const char* expected;
    } const cases[] = {
        {{sizeof(tagNET_IN_EVENT_LINK), 4, {1, 0, 30, 14}},
         R"({"method":"eventManager.getEventLink","params":{"code":["CrossLineDetection","","","VideoMotion"]}})"},
        {{sizeof(tagNET_IN_EVENT_LINK), 0, {1}}, R"({"method":"eventManager.getEventLink","params":{"code":null}})"},
        {{sizeof(tagNET_IN_EVENT_LINK), 12, {29, 29, 29, 29, 29, 29, 29, -1}},
         R"({"method":"eventManager.getEventLink","params":{"code":["EmergencyRecordPull","EmergencyRecordPull",)"
         R"("EmergencyRecordPull","EmergencyRecordPull","EmergencyRecordPull","EmergencyRecordPull",)"
         R"("EmergencyRecordPull",""]}})"}, // a count above 8 reads no further than the record holds
    };
    for (const Case& c : cases) {
        CReqEventManagerGetEventLink request;
        request.SetRequestInfo({3, 5 * 256 + 43, 0}, c.in, filledWith(0));
        const std::string text = ownedText(request);
        EXPECT_TRUE(devsdktest::jqRequestIs(text, c.expected)) << text;
    }
}

TEST(EventLink, ActionMatrix)
{
    std::string tenRows = "[";
    for (int r = 0; r < 10; ++r) {
        tenRows += r ? ", [" : "[";
        for (int c = 0; c < 20; ++c) tenRows += std::string(c ? ", " : "") + "'LogEnable'";
        tenRows += "]";
    }
    tenRows += "]";
    struct Case {
        std::string reply;
        int answer;
        std::vector<int> cells; // (0,0), (0,1), (0,2), (1,0), (2,0), (7,15)
    } const cases[] = {
        {"{'result': True, 'params': {'name': [['RecordEnable', 'BeepTime', None], [], ['NotAnAction']]}}", 0,
         {3, 22, -5, -5, 0, -5}},
        {"{'result': True, 'params': {'name': " + tenRows + "}}", 0, {27, 27, 27, 27, 27, 27}},
        {"{'result': True, 'params': {}}", 0, {-5, -5, -5, -5, -5, -5}},
        {"{'result': False, 'params': {'name': [['RecordEnable']]}}", static_cast<int>(0x80000015),
         {-5, -5, -5, -5, -5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        CReqEventManagerGetEventLink request;
        request.SetRequestInfo({3, 5 * 256 + 43, 0}, {sizeof(tagNET_IN_EVENT_LINK), 1, {1}}, filledWith(-5));
        EXPECT_EQ(c.answer, request.Deserialize(python(c.reply).c_str(), 0));
        const auto& m = request.GetResult().emEventLinkType;
        EXPECT_EQ(c.cells, (std::vector<int>{m[0][0], m[0][1], m[0][2], m[1][0], m[2][0], m[7][15]}));
    }
}
