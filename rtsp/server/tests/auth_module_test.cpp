/*
 * Checks that scheme 0 accepts a request with or without credentials, and that create() answers
 * null for the unknown first or second arguments tried here.
 */
#include "StreamApp/AuthModule.h"

#include <gtest/gtest.h>

using namespace Velkor::StreamApp;

TEST(AuthModule, NoneSchemeLetsEveryRequestThroughAndRefusesUnknownTypes)
{
    IAuthModule* none = CAuthModule::create(0, CAuthModule::GeneralAccount);
    ASSERT_NE(none, nullptr);
    IAuthModule::authTypeInfo entries[3];
    int count = 3;
    EXPECT_EQ(none->checkAuth(entries, count), 0);
    // count goes in as the array's room, 3, and comes back as the number of entries filled.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(entries[0].name, "WWW-Authenticate");
    EXPECT_EQ(entries[0].value, "");
    EXPECT_EQ(none->challenge("Basic dTpw", "127.0.0.1"), 0);
    EXPECT_EQ(none->reChallenge(), 0);
    none->destroy();

    EXPECT_EQ(CAuthModule::create(4, 1), nullptr);
    EXPECT_EQ(CAuthModule::create(-1, 1), nullptr);
    EXPECT_EQ(CAuthModule::create(0, 2), nullptr);
}
