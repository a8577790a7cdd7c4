// The serial device command of the older request style: its text, kept in
// the request, and its reply read into the bound record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/CommDeviceRequest.h"

using devsdktest::replyTo;

TEST(CommDeviceRequest, TextAndReply)
{
    CReqCommDevice request(0);
    request.SetRequestInfo({7, 3 * 256 + 20, 33});
    int length = 0;
    const std::string text = request.Serialize(length);
    EXPECT_EQ(text.size(), static_cast<size_t>(length));
    EXPECT_TRUE(devsdktest::jqRequestIs(text, R"({"method":"devComm.getExternalData","object":33,"params":null})"))
        << text;
    CReqCommDevice other(1);
    EXPECT_TRUE(devsdktest::jqRequestIs(other.Serialize(length), R"({"object":0,"params":null})"))
        << "no method for another operation";
    EXPECT_EQ(0, replyTo(other, R"({"result":true})"));

    __COMMDEV_OUT_GET_EXTERNDATA out{};
    strcpy(out.szData, "kept");
    CReqCommDevice reader(0);
    reader.SetOutput(&out);
    ASSERT_NE(0, replyTo(reader, R"({"result":true,"params":{"other":1}})"));
    EXPECT_EQ(sizeof out, out.dwSize);
    EXPECT_STREQ("kept", out.szData) << "no data, nothing written";
    EXPECT_EQ(1u, reader.m_nResult);
    EXPECT_EQ(0, reader.GetRespondTpye());

    ASSERT_NE(0, replyTo(reader, R"({"result":false,"error":{"code":285409282},"params":{"data":[1]}})"));
    EXPECT_EQ(0u, reader.m_nResult);
    EXPECT_EQ(0x80000198u, static_cast<unsigned int>(reader.GetLastErr()));
    EXPECT_STREQ(R"({"data":[1]})", out.szData);
    EXPECT_EQ(0, replyTo(reader, "not json"));
}
