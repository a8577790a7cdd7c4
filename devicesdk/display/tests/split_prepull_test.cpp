// Pre-pulled sources on the stand-in: each source written in its source
// form, one result per listed index, failures mapped to SDK codes, and the
// results copied into the caller's capacity.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DisplayFixture.h"
#include "configreq/SplitSourceConverters.h"
#include "display/SplitPrepull.h"

using disptest::OnStandIn;

TEST(SplitPrepull, SourcesWrittenAndResultsPerIndex)
{
    OnStandIn d;
    const unsigned int mapped = 0x11030001; // a bad parameter, to the device
    d.script.answerJson("split.setPrepullSource", R"({"result":true,"params":{"info":{"success":[0,2,7],"fail":[1,9],"code":[)" +
                                                      std::to_string(mapped) + R"(,1]}}})");
    d.script.start();

    tagQX_SPLIT_SOURCE sources[3];
    memset(static_cast<void*>(sources), 0, sizeof sources);
    for (int i = 0; i < 3; ++i) {
        sources[i].dwSize = sizeof sources[i];
        sources[i].stuCascadeAuthenticator.dwSize = sizeof sources[i].stuCascadeAuthenticator;
        sources[i].bEnable = 1;
        snprintf(sources[i].szIp, sizeof sources[i].szIp, "10.0.0.%d", i + 1);
        sources[i].nVideoChannel = i;
    }
    CReqSplitSetPrepullSrc pull;
    pull.SetRequestInfo({}, {sizeof(tagNET_IN_SPLIT_SET_PREPULLSRC), 1, 4, 3, sources});
    ASSERT_EQ(0, d.send(pull, 17));

    DuzADE::Json::Value expected;
    for (int i = 0; i < 3; ++i) CReqSplitSetSource::SetSource(expected.subscript(i), &sources[i]);
    EXPECT_TRUE(devsdktest::jqHolds(d.last(), ".method == \"split.setPrepullSource\" and .object == 17 and .params.window == 4 and "
                                              ".params.source == " + DuzADE::Json::WriteFastText(expected)))
        << d.last();

    // Indexes 7 and 9 lie past the five listed and are ignored.
    ASSERT_EQ(5u, pull.GetResults().size());
    const unsigned int first = 0x80000007;
    const struct {
        int bSuccess;
        unsigned int code;
    } want[] = {{1, 0}, {0, first}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(want[i].bSuccess, pull.GetResults()[static_cast<size_t>(i)].bSuccess) << i;
        EXPECT_EQ(want[i].code, pull.GetResults()[static_cast<size_t>(i)].nErrorCode) << i;
    }

    tagNET_SPLIT_SET_PREPULLSRC_RESULT results[2] = {{sizeof(tagNET_SPLIT_SET_PREPULLSRC_RESULT), -1, 9},
                                                     {sizeof(tagNET_SPLIT_SET_PREPULLSRC_RESULT), -1, 9}};
    tagNET_OUT_SPLIT_SET_PREPULLSRC out{sizeof out, 2, results};
    EXPECT_TRUE(pull.GetResult(&out));
    EXPECT_EQ(2, out.nResultNum);
    EXPECT_EQ(1, results[0].bSuccess);
    EXPECT_EQ(first, results[1].nErrorCode);
    EXPECT_FALSE(pull.GetResult(nullptr));

    // The case from the reply without stray indexes: three results for three.
    d.script.answerJson("split.setPrepullSource", R"({"result":true,"params":{"info":{"success":[0,2],"fail":[1],"code":[1]}}})");
    ASSERT_EQ(0, d.send(pull, 17));
    ASSERT_EQ(3u, pull.GetResults().size());
    EXPECT_EQ(0xFFFFFFFFu, pull.GetResults()[1].nErrorCode) << "a device code without an SDK one";
    EXPECT_EQ(1, pull.GetResults()[2].bSuccess);
}
