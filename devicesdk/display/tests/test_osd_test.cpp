// The driving-test OSD: what each request writes, and
// replies written into the caller's arrays no further than the request
// counted or the fixed arrays hold.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DisplayFixture.h"
#include "display/TestOsdSerializers.h"
#include "rpc/ReqRes.h"

using disptest::OnStandIn;

namespace {

template <class In, class Out>
int reply(CReqRes<In, Out>& request, const std::string& params)
{
    const std::string text = "{\"result\":true,\"params\":" + params + "}";
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(TestOsd, TextsSentOnTheStandIn)
{
    OnStandIn d;
    d.script.answerJson("DrivingTestOSD.addText", R"({"result":true,"params":{"id":[7,8,9],"returnCode":[0,3]}})");
    d.script.start();
    tagNET_TEXT_OSD texts[2] = {};
    strcpy(texts[0].szText, "lane 1");
    texts[0].stuPoint = {10, 20};
    texts[0].stuColor = {255, 0, 0, 128};
    texts[0].nFontSize = 16;
    strcpy(texts[1].szText, "lane 2");
    std::vector<int> ids(3, -1), codes(3, -1);

    CReqRes<tagNET_IN_TESTOSD_ADD_TEXT, tagNET_OUT_TESTOSD_ADD_TEXT> add("DrivingTestOSD.addText");
    add.output().pnID = ids.data();
    add.output().pnReturnCode = codes.data();
    EXPECT_EQ(-1, d.send(add)) << "no texts: nothing sent";
    add.input().nTextNum = 2;
    add.input().pstuText = texts;
    ASSERT_EQ(0, d.send(add));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"DrivingTestOSD.addText","params":{"info":[
        {"text":"lane 1","point":[10,20],"color":[255,0,0,128],"fontSize":16},
        {"text":"lane 2","point":[0,0],"color":[0,0,0,0],"fontSize":0}]}})"))
        << d.last();
    EXPECT_EQ(2, add.output().nRetNum) << "three ids and two codes";
    EXPECT_EQ(8, ids[1]);
    EXPECT_EQ(3, codes[1]);
    EXPECT_EQ(-1, ids[2]);

    // One text added: a reply of three results writes one.
    std::fill(ids.begin(), ids.end(), -1);
    add.input().nTextNum = 1;
    ASSERT_EQ(0, reply(add, R"({"id":[1,2,3],"returnCode":[0,0,0]})"));
    EXPECT_EQ(1, add.output().nRetNum);
    EXPECT_EQ(-1, ids[1]);
    EXPECT_EQ(static_cast<int>(0x80000015), reply(add, R"({"id":[1],"returnCode":0})"));
}

TEST(TestOsd, RepliesBoundedByTheRequest)
{
    int asked[2] = {4, 5};
    std::vector<int> codes(3, -1);
    CReqRes<tagNET_IN_TESTOSD_MODIFY_TEXT, tagNET_OUT_TESTOSD_MODIFY_TEXT> modify("DrivingTestOSD.modifyText");
    modify.input().nNum = 2;
    modify.input().pnID = asked;
    modify.output().pnReturnCode = codes.data();
    ASSERT_EQ(0, reply(modify, R"({"returnCode":[0,5,6]})"));
    EXPECT_EQ(2, modify.output().nRetNum);
    EXPECT_EQ(5, codes[1]);
    EXPECT_EQ(-1, codes[2]);

    std::vector<tagNET_TEXT_OSD> texts(2);
    texts[1].nFontSize = -1;
    CReqRes<tagNET_IN_TESTOSD_GET_TEXT, tagNET_OUT_TESTOSD_GET_TEXT> get("DrivingTestOSD.getText");
    get.input().nIDNum = 1;
    get.input().pnID = asked;
    get.output().pstuText = texts.data();
    ASSERT_EQ(0, reply(get, R"({"info":[{"text":"t","point":[1,2,3],"color":[1,2,3,4],"fontSize":9},{"fontSize":4}]})"));
    EXPECT_EQ(1, get.output().nRetNum);
    EXPECT_EQ(0, texts[0].stuPoint.nx) << "a point needs exactly two numbers";
    EXPECT_EQ(4, texts[0].stuColor.nAlpha);
    EXPECT_EQ(-1, texts[1].nFontSize);

    std::vector<OsdFileName> names(2);
    std::vector<tagNET_PICTURE_OSD_INFO> pictures(2);
    CReqRes<tagNET_IN_TESTOSD_GET_PIC, tagNET_OUT_TESTOSD_GET_PIC> pictureGet("DrivingTestOSD.getPicture");
    pictureGet.input().nLen = 2;
    pictureGet.output().pszFileName = names.data();
    pictureGet.output().pstuPicInfo = pictures.data();
    ASSERT_EQ(0, reply(pictureGet, R"({"fullFileName":["/a.jpg","/b.jpg","/c.jpg"],
        "info":[{"type":"sideFace","rect":[1,2,3,4]},{"type":"Map","rect":[1]},{"type":"map"}]})"));
    EXPECT_EQ(2, pictureGet.output().nRetNum);
    EXPECT_STREQ("/b.jpg", names[1]);
    EXPECT_EQ(2, pictures[0].emPicType);
    EXPECT_EQ(4, pictures[0].stuRect.nBottom);
    EXPECT_EQ(0, pictures[1].emPicType);
}

TEST(TestOsd, PicturesSent)
{
    OsdFileName names[2] = {"/a.jpg", "/b.jpg"};
    tagNET_PICTURE_OSD_INFO pictures[2] = {{3, {1, 2, 3, 4}, {}}, {4, {0, 0, 0, 0}, {}}};
    tagNET_IN_TESTOSD_ADD_PIC add{sizeof add, 2, names, pictures};
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(add, params));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(params),
                                    R"(.fullFileName == ["/a.jpg","/b.jpg"] and .info[0] == {"type":"map","rect":[1,2,3,4]}
                                       and .info[1].type == "")"));
    add.nPicNum = 0;
    EXPECT_FALSE(serialize(add, params));
    tagNET_IN_TESTOSD_DELETE_PIC remove{sizeof remove, 1, nullptr};
    EXPECT_FALSE(serialize(remove, params));
}
