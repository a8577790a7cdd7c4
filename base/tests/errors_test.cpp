/*
 * Tests the last error code kept for each thread, the shared table of error texts, the one-time
 * filling of that table with component texts, and the report an assertion prints before it ends
 * the process. The table outlives a single test, so the table tests use separate negative codes,
 * and the component test puts back the text it replaces.
 */
#include "Infra/Error.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace Velkor::Infra;

TEST(ErrorsLastError, IsKeptPerThread) {
    setLastError(0x1003000d);
    // Starts at a value other than 0, so the 0 expected below can come only from the new thread.
    // The join lets these plain variables be read without a lock.
    int seenByNewThread = -1;
    int setByOtherThread = 0;
    std::thread other([&] {
        seenByNewThread = getLastError();
        setLastError(42);
        setByOtherThread = getLastError();
    });
    other.join();
    EXPECT_EQ(seenByNewThread, 0);
    EXPECT_EQ(setByOtherThread, 42);
    EXPECT_EQ(getLastError(), 0x1003000d);
}

TEST(ErrorsTable, StoresLooksUpAndReplacesTexts) {
    // A null text reads back as an empty string, just like a code that was never stored.
    setErrMsg(-7001, nullptr);
    EXPECT_STREQ(getErrMsg(-7001), "");

    const char* missing = getErrMsg(-7002);
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing, "");
    EXPECT_EQ(getErrorMessage(-7002), "");

    setErrMsg(-7003, "first");
    setErrMsg(-7003, "second");
    EXPECT_STREQ(getErrMsg(-7003), "second");

    setErrorMessage(-7004, std::string("\xb3\xc9\xb9\xa6")); // GBK text, stored byte for byte
    EXPECT_EQ(getErrorMessage(-7004), "\xb3\xc9\xb9\xa6");
    EXPECT_STREQ(getErrMsg(-7004), "\xb3\xc9\xb9\xa6");
}

TEST(ErrorsTable, CopiesStayIntactWhileAnotherThreadReplacesTheText) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // The two texts differ in length and in letter, so a mixture of them would match neither.
        // The reader also accepts an empty text, since it may run before the first store.
        for (int i = 0; !stop; ++i)
            setErrorMessage(-7010, i % 2 ? std::string(100, 'a') : std::string(200, 'b'));
    });
    for (int i = 0; i < 20000; ++i) {
        const std::string text = getErrorMessage(-7010);
        ASSERT_TRUE(text.empty() || text == std::string(100, 'a') || text == std::string(200, 'b'));
    }
    stop = true;
    writer.join();
}

TEST(ErrorsComponent, InitComponentStoresTheTextsOnce) {
    Velkor::Component::initComponent();
    EXPECT_STREQ(getErrMsg(0x10030000), "Component error: interface not found!");
    EXPECT_STREQ(getErrMsg(0x10030001), "Component error: class not found!");
    EXPECT_STREQ(getErrMsg(0x10030005), "Component error: tring login!");
    EXPECT_STREQ(getErrMsg(0x10030015), "Component error: User or password not valid!");
    EXPECT_STREQ(getErrMsg(0x10030010), "");

    // The changed text is a probe: a second filling would overwrite it with the original.
    setErrMsg(0x1003000f, "replaced");
    Velkor::Component::initComponent();
    EXPECT_STREQ(getErrMsg(0x1003000f), "replaced") << "the texts were stored a second time";
    // Restores the text for tests that run later in the same process.
    setErrMsg(0x1003000f, "Component error: login challenge!");
}

TEST(ErrorsAssertionDeathTest, ReportNamesExpressionFunctionFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // TestBody is the method that the TEST macro generates around this code, hence the function
    // name in the report.
    EXPECT_DEATH(INFRA_ASSERT(1 + 1 == 3),
                 "^\\*\\*\\*\\*\\* Internal Program Error - assertion \\(1 \\+ 1 == 3\\) failed in TestBody: "
                 ".*errors_test\\.cpp\\([0-9]+\\)\n");
    EXPECT_DEATH(INFRA_ASSERT_MSG(false, "pool without memory"),
                 "^\\*\\*\\*\\*\\* Internal Program Error - assertion \\(false\\) failed in TestBody: "
                 ".*errors_test\\.cpp\\([0-9]+\\): pool without memory\n");
}

TEST(ErrorsAssertionDeathTest, EndsTheProcessWithAbort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Velkor::Infra::Detail::assertionFailed("x", "f", "file.cpp", 12), testing::KilledBySignal(SIGABRT),
                "assertion \\(x\\) failed in f: file\\.cpp\\(12\\)");
}
