// Masking of storage-address passwords against every form of path the file
// layers take for a storage address (and some they do not).

#include "Infra/StoragePath.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velkor::Infra;

TEST(StoragePath, PasswordNeverShows) {
    struct Case {
        const char* path;
        bool storage;
        const char* shown;
        const char* secret;  // must not appear in what is shown (null: nothing secret)
    } cases[] = {
        {"efs://admin:s3cret@10.0.0.5:8000/rec/a.mp4", true, "efs://admin:***@10.0.0.5:8000/rec/a.mp4", "s3cret"},
        {"/mnt/media/efs://admin:s3cret@host:8000/a.mp4", true, "/mnt/media/efs://admin:***@host:8000/a.mp4", "s3cret"},
        {"x:y@z/efs://admin:s3cret@host:1/f", true, "x:y@z/efs://admin:***@host:1/f", "s3cret"},
        {"efs://admin:p@ss:w/rd@host:8000/f", true, "efs://admin:***@host:8000/f", "p@ss:w/rd"},
        {"efs://admin:@host:8000/f", true, "efs://admin:***@host:8000/f", nullptr},
        {"efs://admin:s3cret", true, "efs://admin:***", "s3cret"},
        {"efs://admin:s3cret/host:8000/f", true, "efs://admin:***", "s3cret"},
        {"efs://admin@host:8000/f", true, "efs://admin@host:8000/f", nullptr},
        {"efs://admin", true, "efs://admin", nullptr},
        {"/var/rec/user:x@y.kav", false, "/var/rec/user:x@y.kav", nullptr},
        {"efs://", true, "efs://", nullptr},
        {"efs://a:b@c:1/efs://d:e@f:2/g", true, "efs://a:***@f:2/g", "b@c"},
        {"EFS://admin:visible@host:1/f", false, "EFS://admin:visible@host:1/f", nullptr},
        {"http://user:pw@host/f", false, "http://user:pw@host/f", nullptr},
        {"/home/me/clip.mp4", false, "/home/me/clip.mp4", nullptr},
        {"", false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isStoragePath(c.path), c.storage);
        const std::string shown = maskStoragePassword(c.path);
        EXPECT_EQ(shown, c.shown);
        if (c.secret != nullptr) {
            EXPECT_EQ(shown.find(c.secret), std::string::npos);
        }
        EXPECT_EQ(maskStoragePassword(std::string(c.path)), shown);
    }
    EXPECT_FALSE(isStoragePath(nullptr));
    EXPECT_EQ(maskStoragePassword(static_cast<const char*>(nullptr)), "");
}
