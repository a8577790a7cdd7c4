// The course composite channel modes: what a mode list writes and how the
// replies fill the caller's fixed arrays, no further than they hold.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "control/CourseTypes.h"
#include "rpc/ReqRes.h"

namespace {

template <class In, class Out>
int reply(CReqRes<In, Out>& request, const std::string& params)
{
    const std::string text = "{\"result\":true,\"params\":" + params + "}";
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(CourseComposite, ModesCappedAtTheirArrays)
{
    auto add = std::make_unique<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD>();
    memset(static_cast<void*>(add.get()), 0, sizeof *add);
    add->nModeNum = 70;
    add->stuModes[0].nWindowNum = 80;
    add->stuModes[0].stuWindows[63] = {{1, 2, 3, 4}, 5, 6, {}};
    add->stuModes[1].nWindowNum = 0;
    strcpy(add->stuModes[1].szName, "empty");
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(*add, params));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(params),
                                    R"((.info | length) == 64 and (.info[0].windows | length) == 64
                                       and .info[0].windows[63] == {"logicChannel":5,"zOrder":6,"rect":[1,2,3,4]}
                                       and .info[1].name == "empty")"));

    CReqRes<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET> get("x.getMode");
    std::string res = R"({"mode":3,"info":{"name":"first","windows":[{"logicChannel":2},{"rect":[1,2,3,4],"zOrder":1}]}})";
    for (int i = 1; i < 70; ++i) res += R"(,{"mode":)" + std::to_string(i + 10) + "}";
    ASSERT_EQ(0, reply(get, "{\"res\":[" + res + "]}"));
    const tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out = get.output();
    EXPECT_EQ(64, out.nModeNum);
    EXPECT_EQ(73, out.nMode[63]);
    EXPECT_STREQ("first", out.stuModes[0].szName);
    EXPECT_EQ(2, out.stuModes[0].nWindowNum);
    EXPECT_EQ(0, out.stuModes[0].stuWindows[0].stuRect.nRight) << "no rect keeps a zero rectangle";
    EXPECT_EQ(4, out.stuModes[0].stuWindows[1].stuRect.nBottom);
    EXPECT_STREQ("", out.stuModes[1].szName);

    CReqRes<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD> added("x.addMode");
    ASSERT_EQ(0, reply(added, R"({"res":[{"mode":4,"returnCode":0},{"mode":5,"returnCode":9}]})"));
    EXPECT_EQ(2, added.output().nResultNum);
    EXPECT_EQ(9, added.output().stuResult[1].nReturnCode);
}
