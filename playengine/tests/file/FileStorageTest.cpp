// Storage-service files ("efs://" addresses): the address form, the refusal
// without the adapter library, and the road through a stand-in adapter.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "FileTestSupport.h"
#include "play/file/FileEFS.h"
#include "play/file/FileEX.h"

using namespace qxplay;
using filetest::ScratchDir;

TEST(StorageAddress, PartsAreSplitAtTheirSeparators)
{
    struct Case {
        const char* url;
        const char* user;
        const char* password;
        const char* host;
        unsigned port;
        const char* file;
    } accepted[] = {
        {"efs://alice:s3cret@store.local:9000/records/2024/a.kav", "alice", "s3cret", "store.local", 9000,
         "records/2024/a.kav"},
        {"efs://bob:p:a@s@w:d@10.0.0.7:80/x.kav", "bob", "p:a@s@w:d", "10.0.0.7", 80, "x.kav"},
        {"efs://u:p@h:70000/f", "u", "p", "h", 4464, "f"},
        {"efs://u:p@h:12ab/f", "u", "p", "h", 12, "f"},
        {"efs://u:p@h:99999999999999999999/f", "u", "p", "h", 65535, "f"},  // (10^20 - 1) mod 65536
    };
    for (const Case& c : accepted) {
        URLInfo info;
        ASSERT_TRUE(CFileEFS::ParseUrl(c.url, info)) << c.url;
        EXPECT_EQ(info.user, c.user) << c.url;
        EXPECT_EQ(info.password, c.password) << c.url;
        EXPECT_EQ(info.host, c.host) << c.url;
        EXPECT_EQ(info.port, c.port) << c.url;
        EXPECT_EQ(info.file, c.file) << c.url;
    }

    const char* refused[] = {
        "efs://:p@h:1/f",     // no user
        "efs://u:@h:1/f",     // no password
        "efs://u:p@:1/f",     // no host
        "efs://u:p@h:/f",     // no port
        "efs://u:p@h:1/",     // no file
        "efs://u:p@h:1",      // no '/' after the port
        "efs://u:p@h/f",      // no ':' after the host
        "efs://up@h:1/f",     // no ':' before the '@'
        "/data/efs://u:p@h:1/f",  // the prefix must open the address
        "EFS://u:p@h:1/f",
        "efs://u:p@h:1/f:g",  // the file may hold no ':'
        "",
    };
    for (const char* url : refused) {
        URLInfo info;
        info.host = "unchanged";
        EXPECT_FALSE(CFileEFS::ParseUrl(url, info)) << url;
        EXPECT_EQ(info.host, "unchanged") << url;
    }
    URLInfo info;
    EXPECT_FALSE(CFileEFS::ParseUrl(nullptr, info));
}

TEST(StorageAddress, LoggedAddressHidesThePassword)
{
    EXPECT_EQ(CFileEFS::MaskPassword("efs://bob:p:a@ss@h:80/x.kav"), "efs://bob:***@h:80/x.kav");
    EXPECT_EQ(CFileEFS::MaskPassword("/local/file.kav"), "/local/file.kav");
}

TEST(StorageFile, WithoutTheAdapterEveryStorageOpenFailsAndLocalFilesStillWork)
{
    ScratchDir dir;
    CFileEX file;
    EXPECT_EQ(file.Open("efs://u:p@h:80/a.kav", FILE_MODE_READ, nullptr), 0);
    EXPECT_EQ(file.GetFileType(), CFileEX::FILE_TYPE_EFS);
    unsigned char byte;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    __FileStat st;
    EXPECT_EQ(file.GetStat(st), 0);
    EXPECT_EQ(file.Seek(0, FILE_LOCATION_BEGIN), 0);
    file.Close();

    // "efs://" anywhere picks the storage side, which then refuses the address.
    const std::string odd = dir / "efs://u:p@h:80/a.kav";
    EXPECT_EQ(file.Open(odd.c_str(), FILE_MODE_READ, nullptr), 0);
    EXPECT_EQ(file.GetFileType(), CFileEX::FILE_TYPE_EFS);
    file.Close();

    filetest::WriteBytes(dir / "local.kav", {1, 2, 3});
    EXPECT_EQ(file.Open((dir / "local.kav").c_str(), FILE_MODE_READ, nullptr), 1);
    EXPECT_EQ(file.Read(&byte, 1), 1u);
}

namespace {

const char* const kChildRootVariable = "QXEFS_FAKE_ROOT";

// The engine looks for its adapter only beside its own code, which for this
// test program is the program's folder. The adapter test therefore runs in a
// child started under a name in a scratch folder that holds the stand-in
// adapter under the engine's adapter file name.
int RunAdapterChild(const ScratchDir& dir)
{
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return -1;
    const std::string binaryDir = std::string(self).substr(0, std::string(self).rfind('/'));
    const std::string adapter = dir / CEFSGlobal::AdapterFileName();
    if (symlink((binaryDir + "/libqxefs_fake.so").c_str(), adapter.c_str()) != 0) return -1;
    const std::string childName = dir / "adapter-child";
    // Everything the child needs is made before the fork: between fork and
    // exec only async-signal-safe calls are allowed.
    const std::string rootSetting = std::string(kChildRootVariable) + "=" + dir.path();
    std::vector<const char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
    environment.push_back(rootSetting.c_str());
    environment.push_back(nullptr);
    const char* argv[] = {childName.c_str(), "--gtest_filter=StorageFileChild.DISABLED_*",
                          "--gtest_also_run_disabled_tests", nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        execve(self, const_cast<char* const*>(argv), const_cast<char* const*>(environment.data()));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <typename T>
T FakeSymbol(const char* name)
{
    // Reach the stand-in adapter the engine has loaded.
    std::string adapter = std::string(std::getenv(kChildRootVariable)) + "/" + CEFSGlobal::AdapterFileName();
    void* library = dlopen(adapter.c_str(), RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<T>(dlsym(library, name)) : nullptr;
}

}  // namespace

TEST(StorageFile, StandInAdapterIsReachedThroughTheStorageAddress)
{
    ScratchDir dir;
    ASSERT_EQ(RunAdapterChild(dir), 0) << "see the child's output above";
}

TEST(StorageFileChild, DISABLED_ReadSeekStatAndCloseGoThroughTheAdapter)
{
    ASSERT_NE(std::getenv(kChildRootVariable), nullptr);
    const std::string root = std::getenv(kChildRootVariable);
    std::vector<uint8_t> data(70000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i % 251);
    ASSERT_EQ(::mkdir((root + "/dir").c_str(), 0700), 0);
    filetest::WriteBytes(root + "/dir/clip.kav", data);

    CFileEX file;
    ASSERT_EQ(file.Open("efs://alice:pa:ss@word@127.0.0.1:70000/dir/clip.kav", FILE_MODE_READ, nullptr), 1);
    EXPECT_EQ(CEFSGlobal::Instance()->IsSymbolOK(), 1);
    auto text = FakeSymbol<const char* (*)(const char*)>("qxefsFakeText");
    auto number = FakeSymbol<long long (*)(const char*)>("qxefsFakeNumber");
    ASSERT_TRUE(text && number);
    EXPECT_STREQ(text("host"), "127.0.0.1");
    EXPECT_EQ(number("port"), 4464);
    EXPECT_STREQ(text("user"), "alice");
    EXPECT_STREQ(text("password"), "pa:ss@word");
    EXPECT_STREQ(text("file"), "dir/clip.kav");
    EXPECT_EQ(number("mode"), 1);

    // The adapter answers "nothing yet" before every piece: the engine asks again.
    std::vector<uint8_t> read;
    unsigned char buffer[30000];
    unsigned got;
    while ((got = file.Read(buffer, sizeof buffer)) > 0) read.insert(read.end(), buffer, buffer + got);
    EXPECT_EQ(read, data) << "the end of the file (-1 from the adapter) reads as 0 bytes";
    EXPECT_GE(number("notYet"), 3);

    ASSERT_EQ(file.Seek(10, FILE_LOCATION_END), 1);
    EXPECT_EQ(number("seekOffset"), -10) << "counted back from the end: the offset goes negated";
    EXPECT_EQ(number("seekOrigin"), 2);
    ASSERT_EQ(file.Read(buffer, sizeof buffer), 10u);
    EXPECT_EQ(0, std::memcmp(buffer, data.data() + data.size() - 10, 10));
    ASSERT_EQ(file.Seek(5, FILE_LOCATION_BEGIN), 1);
    ASSERT_EQ(file.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], data[5]);

    struct stat info;
    ASSERT_EQ(::stat((root + "/dir/clip.kav").c_str(), &info), 0);
    __FileStat st = {};
    ASSERT_EQ(file.GetStat(st), 1);
    EXPECT_EQ(st.nSize, 70000);
    EXPECT_EQ(st.nModifyTime, info.st_mtime);
    EXPECT_EQ(st.nChangeTime, info.st_ctime);
    EXPECT_EQ(file.Write(buffer, 4), 0u) << "storage files are read-only";

    file.Close();
    EXPECT_EQ(number("fileCloses"), 1);
    EXPECT_EQ(number("closes"), 1);

    // A file the service does not have: the service handle is closed, no file handle is.
    ASSERT_EQ(file.Open("efs://alice:pw@127.0.0.1:80/dir/none.kav", FILE_MODE_READ, nullptr), 0);
    file.Close();
    EXPECT_EQ(number("fileCloses"), 1);
    EXPECT_EQ(number("closes"), 2);
    // A refused service: nothing to close.
    ASSERT_EQ(file.Open("efs://refused:pw@127.0.0.1:80/dir/clip.kav", FILE_MODE_READ, nullptr), 0);
    file.Close();
    EXPECT_EQ(number("closes"), 2);
}
