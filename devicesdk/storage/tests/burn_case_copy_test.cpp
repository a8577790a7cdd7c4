// The size-versioned copies of a burn case and its subscription input: an
// older caller's record receives only what its size covers, and every text
// arrives terminated whatever the source held.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "storage/BurnSessionRequests.h"

namespace {

tagNET_BURN_CASE_INFO filledCase()
{
    tagNET_BURN_CASE_INFO record;
    memset(&record, 'x', sizeof record); // no text of it is terminated
    record.dwSize = sizeof record;
    record.nChannel = 3;
    record.stuStartTime = {2024, 3, 5, 10, 20, 30};
    record.nDiscNum = 2;
    return record;
}

void onCase(long, tagNET_BURN_CASE_INFO*, unsigned int, void*, long) {}

} // namespace

TEST(BurnCaseCopy, FullRecordKeepsNumbersAndTerminatesEveryText)
{
    const tagNET_BURN_CASE_INFO source = filledCase();
    tagNET_BURN_CASE_INFO copy;
    memset(&copy, 0, sizeof copy);
    copy.dwSize = sizeof copy;
    ASSERT_TRUE(InterfaceParamConvert(&source, &copy));
    EXPECT_EQ(3, copy.nChannel);
    EXPECT_EQ(30, copy.stuStartTime.dwSecond);
    EXPECT_EQ(2, copy.nDiscNum);
    EXPECT_EQ(127u, strlen(copy.szName));
    EXPECT_EQ(255u, strlen(copy.szMemo));
    EXPECT_EQ(31u, strlen(copy.szClonePerson));
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(31u, strlen(copy.szPolice[i])) << i;
        EXPECT_EQ(31u, strlen(copy.szSuspect[i])) << i;
    }
}

TEST(BurnCaseCopy, OlderCallerRecordStopsAtItsSize)
{
    const tagNET_BURN_CASE_INFO source = filledCase();
    // An older record that ends inside the police names: the names and
    // everything after them stay as the caller left them.
    tagNET_BURN_CASE_INFO copy;
    memset(&copy, 0, sizeof copy);
    copy.dwSize = offsetof(tagNET_BURN_CASE_INFO, szPolice) + 100;
    ASSERT_TRUE(InterfaceParamConvert(&source, &copy));
    EXPECT_EQ(127u, strlen(copy.szPlace));
    EXPECT_EQ('\0', copy.szPolice[0][0]);
    EXPECT_EQ('\0', copy.szPolice[3][31]);
    EXPECT_EQ('\0', copy.szClonePerson[0]);

    tagNET_BURN_CASE_INFO none;
    memset(&none, 0, sizeof none);
    EXPECT_FALSE(InterfaceParamConvert(&source, &none));
    EXPECT_FALSE(InterfaceParamConvert(static_cast<const tagNET_BURN_CASE_INFO*>(nullptr), &copy));
}

TEST(BurnCaseCopy, AttachInputAndEmptyOutput)
{
    const tagNET_IN_ATTACH_BURN_CASE source{sizeof source, &onCase, 77};
    tagNET_IN_ATTACH_BURN_CASE copy{sizeof copy, nullptr, 0};
    ASSERT_TRUE(InterfaceParamConvert(&source, &copy));
    EXPECT_EQ(&onCase, copy.cbBurnCase);
    EXPECT_EQ(77, copy.dwUser);
    // A caller who knows only the callback hands over no user value.
    tagNET_IN_ATTACH_BURN_CASE older{static_cast<uint32_t>(offsetof(tagNET_IN_ATTACH_BURN_CASE, dwUser)), &onCase, 9};
    tagNET_IN_ATTACH_BURN_CASE target{sizeof target, nullptr, 0};
    ASSERT_TRUE(InterfaceParamConvert(&older, &target));
    EXPECT_EQ(&onCase, target.cbBurnCase);
    EXPECT_EQ(0, target.dwUser);

    const tagNET_OUT_ATTACH_BURN_CASE out{sizeof out};
    tagNET_OUT_ATTACH_BURN_CASE outCopy{0};
    EXPECT_FALSE(InterfaceParamConvert(&out, &outCopy));
    outCopy.dwSize = sizeof outCopy;
    EXPECT_TRUE(InterfaceParamConvert(&out, &outCopy));
}
