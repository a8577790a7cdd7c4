// The sizes a local-file upload can report: a file of 2 GiB or more is
// refused before anything is sent, one byte less is not refused for its size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ControlFixture.h"
#include "RemoteFileUpload.h"

namespace {

// A sparse file of `size` bytes: nothing is written.
std::string sparseFile(const std::string& name, off_t size)
{
    const std::string path = testing::TempDir() + name + "-" + std::to_string(getpid());
    FILE* file = fopen(path.c_str(), "wb");
    EXPECT_NE(nullptr, file);
    if (file) {
        EXPECT_EQ(0, ftruncate(fileno(file), size));
        fclose(file);
    }
    return path;
}

} // namespace

TEST(UploadLimits, FilesTheProgressCannotCountAreRefused)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"FileManager.uploadFile"});
    c.script.start();
    UploadRemoteFileOutput out{sizeof out};
    struct Case {
        off_t size;
        unsigned int error;
    } cases[] = {{0x80000000LL, 0x80000007u}, {0x100000000LL, 0x80000007u}, {0x7FFFFFFFLL, 0x80000017u}};
    for (const Case& t : cases) {
        const std::string path = sparseFile("upload-limit", t.size);
        UploadRemoteFileInput in{sizeof in, path.c_str(), "big.bin", nullptr, 4096};
        EXPECT_EQ(0, c.control->StartUploadRemoteFile(c.login(), &in, &out, nullptr, 0)) << t.size;
        // Unrefused, the begin request reaches the storage family, not registered here.
        EXPECT_EQ(t.error, c.manager.GetLastError()) << t.size;
        std::remove(path.c_str());
    }
    EXPECT_EQ(0u, c.control->UploadRemoteFileCount());
}
