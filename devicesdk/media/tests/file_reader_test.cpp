// The multi-file download's reader of the device's texts: replies, the
// progress notice in any case, members kept when missing or mistyped.
#include <gtest/gtest.h>

#include <string>

#include "../src/record/ReqFileReader.h"

namespace {

int readerText(CReqFileReader& reader, const std::string& text)
{
    return reader.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

// A reader as the download sets it up before each text.
struct ArmedReader : CReqFileReader {
    ArmedReader()
    {
        m_nRequestType = kModule;
        m_nSubType = kOperation;
    }
};

} // namespace

TEST(FileReader, RepliesAndNotices)
{
    CReqFileReader idle;
    EXPECT_EQ(0, readerText(idle, R"({"result":true})")) << "without its operation code nothing is read";
    EXPECT_EQ(-1, idle.GetRespondTpye());
    int len = 5;
    EXPECT_EQ(nullptr, idle.Serialize(len));
    EXPECT_EQ(5, len);

    ArmedReader reply;
    ASSERT_EQ(1, readerText(reply, R"({"result":true,"method":"client.notifyMediaFileReaderStream",
        "params":{"port":37777,"authInfo":"token","process":{"Type":4}}})"));
    EXPECT_EQ(0, reply.GetRespondTpye()) << "a text with both is a reply";
    EXPECT_EQ(1u, reply.m_nResult);
    EXPECT_EQ(37777u, reply.m_nPort);
    EXPECT_EQ("token", reply.m_strAuthInfo);
    EXPECT_EQ(0, reply.m_nProcessType);

    ArmedReader bare;
    ASSERT_EQ(1, readerText(bare, R"({"result":true})"));
    EXPECT_EQ(0u, bare.m_nPort);
    EXPECT_EQ("", bare.m_strAuthInfo);
    ArmedReader refused;
    ASSERT_EQ(1, readerText(refused, R"({"result":false,"params":{"port":1}})"));
    EXPECT_EQ(0u, refused.m_nResult);
    EXPECT_EQ(0u, refused.m_nPort);

    ArmedReader notice;
    ASSERT_EQ(1, readerText(notice, R"({"method":"CLIENT.NOTIFYMEDIAFILEREADERSTREAM","params":{"process":
        {"Type":2,"Position":55,"filePath":"/mnt/a.dav","Length":100,"ConditionID":3}}})"));
    EXPECT_EQ(1, notice.GetRespondTpye());
    EXPECT_EQ(2, notice.m_nProcessType);
    EXPECT_EQ(55, notice.m_nPosition);
    EXPECT_EQ("/mnt/a.dav", notice.m_strFilePath);
    ASSERT_EQ(1, readerText(notice, R"({"method":"client.notifyMediaFileReaderStream","params":{"process":
        {"Length":"200","ConditionID":1.5,"filePath":7}}})"));
    EXPECT_EQ(100, notice.m_nLength) << "a text length leaves it";
    EXPECT_EQ(1, notice.m_nConditionID) << "a real is cut to its whole part";
    EXPECT_EQ("/mnt/a.dav", notice.m_strFilePath);

    ArmedReader other;
    EXPECT_EQ(1, readerText(other, R"({"method":"client.notifyOther","params":{}})"));
    EXPECT_EQ(-1, other.GetRespondTpye());
    EXPECT_EQ(0, readerText(other, "not json"));
}
