/*
 * Tests the two file classes, the default file system beneath them and the table of hooks that
 * sends paths with a given prefix to another file system. Behaviour common to both classes is
 * written once as typed tests; where they differ, as in short reads and direct I/O, separate tests
 * follow. Many tests hook a recording file system onto a temporary directory or file, then judge
 * the classes by the calls that reach it. The hook table is shared by the whole process, so a test
 * has to take its hooks out again before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Infra/File.h"
#include "CoreTestSupport.h"
#include "Infra/FileSystem.h"
#include "ToolOutput.h"

using namespace Velkor::Infra;
namespace fs = std::filesystem;

namespace {

// A fresh directory in the build tree for each test.
class TempDir {
public:
    // mkdtemp replaces the X characters in place and creates the directory. If it fails, the path
    // stays empty and the destructor removes nothing.
    TempDir()
    {
        const char* base = getenv("STROVIN_BINARY_DIR");
        std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/file_test_XXXXXX";
        if (mkdtemp(&pattern[0]) != nullptr)
            m_path = pattern;
    }
    ~TempDir()
    {
        // The overload with an error code reports failure through it, so a failed removal does not
        // throw out of the destructor.
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void writeFile(const std::string& path, const std::string& content)
{
    // The temporary stream is closed at the end of the statement, so the content has reached the
    // file when the function returns.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The default file system, with counted calls, the last open mode, reads cut
// to a maximum per call, and an optional prefix that is cut off paths (so
// "efs://name" can map onto a real directory).
class RecordingFs : public FileDefaultOpt {
public:
    // Without arguments paths pass through unchanged, and the object only counts calls and limits
    // reads.
    explicit RecordingFs(std::string strip = {}, std::string root = {})
        : m_strip(std::move(strip)), m_root(std::move(root))
    {
    }

    // Counts the call and keeps the mode before opening, so a failed open is recorded too.
    void* fopen(const char* path, const char* mode) override
    {
        ++opens;
        lastMode = mode;
        return FileDefaultOpt::fopen(mapped(path).c_str(), mode);
    }
    size_t fread(void* buf, size_t size, size_t count, void* stream) override
    {
        ++reads;
        // The limit applies to the element count of one call. A limit of 0 makes the stream
        // deliver nothing, and the default of SIZE_MAX cuts nothing.
        return FileDefaultOpt::fread(buf, size, std::min(count, maxRead), stream);
    }
    int fseek(void* stream, long offset, int whence) override
    {
        ++seeks;
        return FileDefaultOpt::fseek(stream, offset, whence);
    }
    // Shares its counter with fseek, so a test need not know which of the two a file class calls.
    int fseek64(void* stream, long long offset, int whence) override
    {
        ++seeks;
        return FileDefaultOpt::fseek64(stream, offset, whence);
    }
    int access(const char* path, int mode) override
    {
        ++pathCalls;
        return FileDefaultOpt::access(mapped(path).c_str(), mode);
    }
    int stat(const char* path, FileInfo& info) override
    {
        return FileDefaultOpt::stat(mapped(path).c_str(), info);
    }
    // Gathered writes straight to the descriptor.
    long writev(int fd, const io_vec* vec, int count) override
    {
        // writev of the system takes its own iovec type, so each part is copied over; the data
        // itself stays where it is.
        std::vector<iovec> parts;
        for (int i = 0; i < count; ++i)
            parts.push_back({vec[i].iov_base, vec[i].iov_len});
        return ::writev(fd, parts.data(), count);
    }

    int opens = 0;
    int reads = 0;
    int seeks = 0;
    int pathCalls = 0;
    size_t maxRead = SIZE_MAX;
    std::string lastMode;

private:
    std::string mapped(const char* path) const
    {
        const std::string text = path;
        if (!m_strip.empty() && text.compare(0, m_strip.size(), m_strip) == 0)
            return m_root + "/" + text.substr(m_strip.size());
        return text;
    }

    std::string m_strip;
    std::string m_root;
};

// Keeps a prefix hooked for the lifetime of the object; hooking null for the same prefix takes the
// entry out again. The table is given a bare pointer, so declare the file system before the hook,
// which makes the hook go first on the way out.
class ScopedHook {
public:
    ScopedHook(const std::string& prefix, IFileSystem* fs) : m_prefix(prefix) { hookFileSystem(prefix.c_str(), fs); }
    ~ScopedHook() { hookFileSystem(m_prefix.c_str(), nullptr); }

private:
    std::string m_prefix;
};

} // namespace

// Both file classes share these behaviours.
template <class File>
class FileObjectTest : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so each one gets an empty directory. The tests
    // reach it through this-> because the base class depends on the template parameter.
    TempDir dir;
};

using FileClasses = ::testing::Types<CFile, CLfsFile>;
// Each typed test below runs twice, once with CFile and once with CLfsFile as TypeParam.
TYPED_TEST_SUITE(FileObjectTest, FileClasses);

TYPED_TEST(FileObjectTest, CreateTruncatesAndKeepContentAppends)
{
    const std::string path = this->dir.file("data.bin");
    writeFile(path, "hello world");
    TypeParam file;
    // Create without keep-content empties the existing file, so the old 11 bytes are gone before
    // the first write.
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessWrite | CFileCommon::flagCreate));
    EXPECT_EQ(file.getLength(), 0u);
    EXPECT_EQ(file.write("0123456789", 10), 10);
    file.close();
    EXPECT_EQ(readFile(path), "0123456789");

    ASSERT_TRUE(file.open(path.c_str(),
                          CFileCommon::accessWrite | CFileCommon::flagCreate | CFileCommon::flagKeepContent));
    EXPECT_EQ(file.getLength(), 10u);
    // Writing starts behind the kept 10 bytes, so two more bring both position and length to 12.
    EXPECT_EQ(file.write("ab", 2), 2);
    EXPECT_EQ(file.getPosition(), 12u);
    EXPECT_EQ(file.getLength(), 12u);
    file.close();
    EXPECT_EQ(readFile(path), "0123456789ab");

    // Read-write without create keeps the content and starts at 0.
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessReadWrite));
    EXPECT_EQ(file.getLength(), 12u);
    EXPECT_EQ(file.getPosition(), 0u);
    char head[4] = {};
    EXPECT_EQ(file.read(head, 3), 3);
    EXPECT_STREQ(head, "012");
}

TYPED_TEST(FileObjectTest, WritePastTheEndRaisesTheLength)
{
    const std::string path = this->dir.file("grow.bin");
    TypeParam file;
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessReadWrite | CFileCommon::flagCreate));
    const std::string block(100, 'x');
    EXPECT_EQ(file.write(block.data(), 100), 100);
    // Seeking past the end moves the position alone. The length stays 100 until the byte written
    // at offset 200 makes it 201.
    EXPECT_EQ(file.seek(200, CFileCommon::begin), 200u);
    EXPECT_EQ(file.getLength(), 100u);
    EXPECT_EQ(file.write("y", 1), 1);
    EXPECT_EQ(file.getPosition(), 201u);
    EXPECT_EQ(file.getLength(), 201u);
    // flush reaches the file without closing it.
    file.flush();
    // The size is asked of the file system while the object is still open, so buffered bytes that
    // flush had not passed on would be missing from it.
    EXPECT_EQ(fs::file_size(path), 201u);
}

TYPED_TEST(FileObjectTest, SeekToTheCachedPositionSkipsTheFileSystem)
{
    const std::string path = this->dir.file("seek.bin");
    writeFile(path, "0123456789");
    RecordingFs recording;
    // The directory serves as prefix, so the files in it go through the recording file system.
    ScopedHook hook(this->dir.path(), &recording);
    TypeParam file;
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessRead));
    char bytes[5];
    ASSERT_EQ(file.read(bytes, 5), 5);
    // Taken after the open and the read, so seeks made by those do not count.
    const int seeks = recording.seeks;
    EXPECT_EQ(file.seek(0, CFileCommon::current), 5u);
    EXPECT_EQ(file.seek(5, CFileCommon::begin), 5u);
    EXPECT_EQ(recording.seeks, seeks);

    // From position 5 this goes back to 2. The next seek lands on 9, the last of ten bytes, so a
    // read of five returns one.
    EXPECT_EQ(file.seek(-3, CFileCommon::current), 2u);
    EXPECT_EQ(file.seek(-1, CFileCommon::end), 9u);
    EXPECT_EQ(file.read(bytes, 5), 1);
    EXPECT_EQ(bytes[0], '9');
    EXPECT_EQ(file.seek(-100, CFileCommon::begin), 0u);  // refused by the stream
    EXPECT_GT(recording.seeks, seeks);
}

TYPED_TEST(FileObjectTest, LoadReadsWholeFilesAndRefusesEmptyOnes)
{
    const auto data = base_test::generatedBytes(70000, 3);
    base_test::TempFile source(data);
    TypeParam file;
    const uint8_t* loaded = file.load(source.path().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(0, std::memcmp(loaded, data.data(), data.size()));
    EXPECT_EQ(file.getLength(), data.size());
    file.unload();
    // unload leaves the object closed as well, ready for the next load.
    EXPECT_FALSE(file.isOpen());

    writeFile(this->dir.file("empty"), "");
    EXPECT_EQ(file.load(this->dir.file("empty").c_str()), nullptr);
    EXPECT_EQ(file.load(this->dir.file("missing").c_str()), nullptr);

    // A stream that delivers nothing: the load fails and leaves nothing loaded.
    RecordingFs starving;
    starving.maxRead = 0;
    // A prefix may be the complete path of one file, which limits the hook to that file.
    ScopedHook hook(source.path(), &starving);
    EXPECT_EQ(file.load(source.path().c_str()), nullptr);
    EXPECT_FALSE(file.isOpen());
}

TYPED_TEST(FileObjectTest, TextLinesMoveThePosition)
{
    const std::string path = this->dir.file("text.txt");
    TypeParam file;
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessReadWrite | CFileCommon::flagCreate));
    EXPECT_GE(file.puts("line one\n"), 0);
    EXPECT_GE(file.puts("two\n"), 0);
    // Nine characters and four, newlines included.
    EXPECT_EQ(file.getPosition(), 13u);
    EXPECT_EQ(file.getLength(), 13u);
    // Standard C requires a seek or flush between writing to a stream and reading from it; this
    // seek also returns to the first line.
    EXPECT_EQ(file.seek(0, CFileCommon::begin), 0u);
    char line[32];
    ASSERT_NE(file.gets(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "line one\n");
    EXPECT_EQ(file.getPosition(), 9u);
    // A size of 3 leaves room for two characters and the terminator, so the position moves from 9
    // to 11 and the rest of the line remains unread.
    ASSERT_NE(file.gets(line, 3), nullptr);  // cut to the buffer
    EXPECT_STREQ(line, "tw");
    EXPECT_EQ(file.getPosition(), 11u);
}

TYPED_TEST(FileObjectTest, ClosedObjectsRefuseEveryOperation)
{
    // Refusal looks different from call to call: read, write and writev return -1, seek and puts
    // return 0, and gets returns null. Callers cannot test for one common value.
    TypeParam file;
    char buf[8] = {};
    io_vec part = {buf, sizeof buf};
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.read(buf, 8), -1);
    EXPECT_EQ(file.write(buf, 8), -1);
    EXPECT_EQ(file.writev(&part, 1), -1);
    EXPECT_EQ(file.seek(4, CFileCommon::begin), 0u);
    EXPECT_EQ(file.getPosition(), 0u);
    EXPECT_EQ(file.getLength(), 0u);
    EXPECT_EQ(file.puts("x"), 0);
    EXPECT_EQ(file.gets(buf, 8), nullptr);
    EXPECT_FALSE(file.setvbuf(nullptr, CFileCommon::ioFull, 4096));
    file.flush();
    file.close();
    // Unknown access values and missing files do not open.
    EXPECT_FALSE(file.open(this->dir.file("x").c_str(), 3 | CFileCommon::flagCreate));
    EXPECT_FALSE(file.open(this->dir.file("missing").c_str(), CFileCommon::accessRead));
    EXPECT_FALSE(file.open(nullptr, CFileCommon::accessRead));
}

TYPED_TEST(FileObjectTest, GatheredWritesGoThroughTheFileSystem)
{
    const std::string path = this->dir.file("gather.bin");
    TypeParam file;
    char first[] = "abc";
    char second[] = "defg";
    const io_vec parts[] = {{first, 3}, {second, 4}};
    // The default file system does not gather.
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessWrite | CFileCommon::flagCreate));
    // The default file system answers -1, which the file class hands on without moving its
    // position.
    EXPECT_EQ(file.writev(parts, 2), -1);
    EXPECT_EQ(file.getPosition(), 0u);
    // Standard C allows a change of buffering only before other operations on a stream, and
    // nothing has been transferred on this one.
    EXPECT_TRUE(file.setvbuf(nullptr, CFileCommon::ioNone, 0));
    file.close();

    RecordingFs gathering;
    ScopedHook hook(this->dir.path(), &gathering);
    // The file is opened anew because the hook must be in place when the path is looked up; the
    // stream opened earlier belonged to the default file system.
    ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessWrite | CFileCommon::flagCreate));
    // Three bytes and four, counted once in the result and once in position and length.
    EXPECT_EQ(file.writev(parts, 2), 7);
    EXPECT_EQ(file.getPosition(), 7u);
    EXPECT_EQ(file.getLength(), 7u);
    file.close();
    EXPECT_EQ(readFile(path), "abcdefg");
}

TEST(FileTest, OpenFlagsBecomeStreamModes)
{
    TempDir dir;
    const std::string path = dir.file("mode.bin");
    writeFile(path, "x");
    RecordingFs recording;
    ScopedHook hook(dir.path(), &recording);
    const struct {
        unsigned flags;
        const char* mode;      // CFile
        const char* lfsMode;   // CLfsFile: no direct I/O
    } cases[] = {
        {CFileCommon::accessRead, "rb", "rb"},
        {CFileCommon::accessWrite, "wb", "wb"},
        {CFileCommon::accessWrite | CFileCommon::flagKeepContent, "ab", "ab"},
        {CFileCommon::accessReadWrite, "rb+", "rb+"},
        {CFileCommon::accessReadWrite | CFileCommon::flagKeepContent, "rb+", "rb+"},
        {CFileCommon::accessReadWrite | CFileCommon::flagCreate, "wb+", "wb+"},
        {CFileCommon::accessReadWrite | CFileCommon::flagCreate | CFileCommon::flagKeepContent, "ab+", "ab+"},
        {CFileCommon::accessRead | CFileCommon::flagCloseOnExec, "rbe", "rbe"},
        {CFileCommon::accessRead | CFileCommon::flagCloseOnExec | CFileCommon::flagDirect, "rbed", "rbe"},
    };
    // The file exists throughout, so the modes that do not create can open it in any row. What is
    // compared is the mode string handed to the file system, recorded at the open, and not its
    // effect.
    for (const auto& c : cases) {
        CFile file;
        EXPECT_TRUE(file.open(path.c_str(), c.flags)) << c.mode;
        EXPECT_EQ(recording.lastMode, c.mode);
        CLfsFile lfs;
        EXPECT_TRUE(lfs.open(path.c_str(), c.flags)) << c.lfsMode;
        EXPECT_EQ(recording.lastMode, c.lfsMode);
    }
}

TEST(FileTest, DefaultOpenFollowsTheModeLetters)
{
    TempDir dir;
    FileDefaultOpt* opt = FileDefaultOpt::instance();
    const std::string path = dir.file("letters.txt");
    // The file does not exist yet, so this must come before the "w" open that creates it.
    EXPECT_EQ(opt->fopen(path.c_str(), "rb"), nullptr);  // "r": no create

    void* stream = opt->fopen(path.c_str(), "wbe");
    ASSERT_NE(stream, nullptr);
    // The letter "e" shows up as the close-on-exec flag of the descriptor.
    EXPECT_NE(fcntl(fileno(static_cast<FILE*>(stream)), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(opt->fwrite("abc", 1, 3, stream), 3u);
    EXPECT_EQ(opt->fflush(stream), 0);
    EXPECT_EQ(opt->fclose(stream), 0);

    stream = opt->fopen(path.c_str(), "ab");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(opt->fputs("de", stream), 1);
    opt->fclose(stream);
    EXPECT_EQ(readFile(path), "abcde");

    stream = opt->fopen(path.c_str(), "rbd+");  // the "d" is not a stream letter
    ASSERT_NE(stream, nullptr);
    // The "+" behind the ignored letter still counts, since the write succeeds. An "r" mode keeps
    // the content and starts at 0, so "abcde" becomes "Xbcde".
    EXPECT_EQ(opt->fwrite("X", 1, 1, stream), 1u);
    opt->fclose(stream);
    EXPECT_EQ(readFile(path), "Xbcde");

    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // umask can be read only by setting it, so the second call puts the old value back. A mask of
    // 022, for example, leaves 0666 as 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask);
}

TEST(FileTest, PrefixHookClaimsItsPathsUntilUnhooked)
{
    TempDir dir;
    RecordingFs efs("efs://", dir.path());
    {
        ScopedHook hook("efs://", &efs);
        CLfsFile file;
        ASSERT_TRUE(file.open("efs://clip.dav", CFileCommon::accessWrite | CFileCommon::flagCreate));
        EXPECT_EQ(file.write("abc", 3), 3);
        file.close();
        EXPECT_EQ(efs.opens, 1);
        EXPECT_EQ(readFile(dir.file("clip.dav")), "abc");
        EXPECT_TRUE(CFile::access("efs://clip.dav", F_OK));
        EXPECT_EQ(efs.pathCalls, 1);

        // Other paths stay with the default file system.
        CFile local;
        EXPECT_TRUE(local.open(dir.file("clip.dav").c_str(), CFileCommon::accessRead));
        EXPECT_TRUE(CFile::access(dir.file("clip.dav").c_str(), F_OK));
        EXPECT_EQ(efs.opens, 1);
        EXPECT_EQ(efs.pathCalls, 1);
    }
    CFile file;
    // The hook ended with the block above, so the name now goes to the default file system, which
    // finds no such file. The counters below confirm that the recording one was not asked.
    EXPECT_FALSE(file.open("efs://clip.dav", CFileCommon::accessRead));
    EXPECT_FALSE(CFile::access("efs://clip.dav", F_OK));
    EXPECT_EQ(efs.opens, 1);
    EXPECT_EQ(efs.pathCalls, 1);
}

TEST(FileTest, HookTableHoldsThirtyOneEntries)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    RecordingFs recording;
    std::vector<std::string> prefixes;
    // These names fill the table without matching a path used here. The count works out only if
    // the tests run before this one have left the table empty.
    for (int i = 0; i < 31; ++i)
        prefixes.push_back("fill" + std::to_string(i) + "://");
    for (const auto& prefix : prefixes)
        hookFileSystem(prefix.c_str(), &recording);
    hookFileSystem(dir.path().c_str(), &recording);  // no room: ignored
    CFile file;
    EXPECT_TRUE(file.open(dir.file("f").c_str(), CFileCommon::accessRead));
    // The open succeeded through the default file system, which shows that the 32nd hook was
    // dropped and did not displace another.
    EXPECT_EQ(recording.opens, 0);

    // A freed entry takes the next hook.
    hookFileSystem(prefixes[7].c_str(), nullptr);
    hookFileSystem(dir.path().c_str(), &recording);
    EXPECT_TRUE(file.open(dir.file("f").c_str(), CFileCommon::accessRead));
    EXPECT_EQ(recording.opens, 1);
    file.close();
    hookFileSystem(dir.path().c_str(), nullptr);
    // Empties the table for later tests. The entry with index 7, freed above, is simply passed
    // once more.
    for (const auto& prefix : prefixes)
        hookFileSystem(prefix.c_str(), nullptr);
}

TEST(FileTest, LfsReadFillsTheBufferAcrossShortReads)
{
    const size_t size = 10 << 20;
    const auto data = base_test::generatedBytes(size, 10);
    base_test::TempFile source(data);
    RecordingFs partial;
    // Ten reads of 1048573 bytes deliver 10485730 of the 10485760 wanted, so an eleventh has to
    // fetch the last 30. That is why more than ten reads are expected below.
    partial.maxRead = (1 << 20) - 3;
    ScopedHook hook(source.path(), &partial);

    CLfsFile file;
    ASSERT_TRUE(file.open(source.path().c_str(), CFileCommon::accessRead));
    std::vector<unsigned char> buffer(size);
    EXPECT_EQ(file.read(buffer.data(), static_cast<long long>(size)), static_cast<long long>(size));
    EXPECT_GT(partial.reads, 10);
    EXPECT_TRUE(buffer == data);
    EXPECT_EQ(file.getPosition(), static_cast<long long>(size));
    // At the end the count read so far comes back.
    EXPECT_EQ(file.read(buffer.data(), 10), 0);

    // CFile makes a single read.
    CFile single;
    ASSERT_TRUE(single.open(source.path().c_str(), CFileCommon::accessRead));
    // The caller gets the first short count back and has to loop itself if it wants the rest.
    EXPECT_EQ(single.read(buffer.data(), size), static_cast<long>(partial.maxRead));
}

// A second reader of an open file reads that file at a position of its own,
// even after its name was moved to another file; a hooked file system is
// asked for the name again, and one that no longer claims it gets nothing.
TEST(FileTest, LfsOpenSameReadsTheOpenedFileAtItsOwnPosition)
{
    TempDir dir;
    const std::string path = dir.file("recording");
    writeFile(path, "opened file bytes");
    writeFile(dir.file("incoming"), "another file");
    CLfsFile first;
    ASSERT_TRUE(first.open(path.c_str(), CFileCommon::accessRead));
    // The path now names the other file, while the open stream still refers to the old one.
    ASSERT_EQ(std::rename(dir.file("incoming").c_str(), path.c_str()), 0);

    char head[7] = {};
    ASSERT_EQ(first.read(head, 6), 6);
    CLfsFile second;
    // The length of 17 and the text read next belong to the file opened first, though its path
    // leads elsewhere by now.
    ASSERT_TRUE(second.openSame(first, path.c_str()));
    EXPECT_EQ(second.getLength(), 17);
    char all[18] = {};
    EXPECT_EQ(second.read(all, 17), 17);
    EXPECT_STREQ(all, "opened file bytes");
    char rest[12] = {};
    // The first reader goes on at offset 6, where its own read stopped, although the second has
    // read to the end in between.
    EXPECT_EQ(first.read(rest, 11), 11);
    EXPECT_STREQ(rest, " file bytes");

    CLfsFile closed;
    // The second object was open before this call; a refused openSame leaves it closed and does
    // not keep the earlier file.
    EXPECT_FALSE(second.openSame(closed, path.c_str()));
    EXPECT_FALSE(second.isOpen());

    RecordingFs recording;
    {
        ScopedHook hook(dir.path(), &recording);
        CLfsFile hooked;
        ASSERT_TRUE(hooked.open(path.c_str(), CFileCommon::accessRead));
        ASSERT_TRUE(second.openSame(hooked, path.c_str()));
        // One open for the first object and one for openSame, which asks a hooked file system by
        // name. It therefore reads the 12 bytes of the file now at that path.
        EXPECT_EQ(recording.opens, 2);
        EXPECT_EQ(second.read(all, 12), 12);
        EXPECT_EQ(std::string(all, 12), "another file");
        second.close();
        hookFileSystem(dir.path().c_str(), nullptr);
        // The object is still open on the hooked file system, but the name no longer leads there,
        // so there is nothing to open.
        EXPECT_FALSE(second.openSame(hooked, path.c_str()));
        hookFileSystem(dir.path().c_str(), &recording);
    }
}

// A read by position gives the bytes at its offset and leaves the position
// alone, on the default file system (unwritten bytes included) and on a
// hooked one, which still sees the read.
TEST(FileTest, LfsReadAtLeavesThePositionAndGoesThroughTheHook)
{
    TempDir dir;
    const std::string path = dir.file("positions");
    writeFile(path, "0123456789abcdef");
    RecordingFs recording;
    // The null entry stands for a pass without a hook, on the default file system; the second pass
    // repeats the same steps through the recording one.
    for (IFileSystem* fs : {static_cast<IFileSystem*>(nullptr), static_cast<IFileSystem*>(&recording)}) {
        SCOPED_TRACE(fs ? "hooked" : "default");
        // Holds a hook only in the second pass, and releases it at the end of that pass.
        std::unique_ptr<ScopedHook> hook(fs ? new ScopedHook(dir.path(), fs) : nullptr);
        CLfsFile file;
        ASSERT_TRUE(file.open(path.c_str(), CFileCommon::accessReadWrite));
        char head[4] = {};
        // Puts the position at 3. The ordinary read after the loop must go on with "345", whatever
        // offsets were read in between.
        ASSERT_EQ(file.read(head, 3), 3);
        const int readsBefore = recording.reads;
        struct Case {
            long long offset, length, expected;
            const char* bytes;
        };
        // The file has 16 bytes: 8 asked at offset 14 give 2, and an offset at or behind the end
        // gives 0, which is not an error.
        const Case cases[] = {{10, 4, 4, "abcd"}, {0, 2, 2, "01"}, {14, 8, 2, "ef"}, {16, 4, 0, ""}, {99, 1, 0, ""}};
        for (const Case& c : cases) {
            char out[8] = {};
            EXPECT_EQ(file.readAt(c.offset, out, c.length), c.expected) << c.offset;
            EXPECT_EQ(std::string(out, static_cast<size_t>(c.expected)), c.bytes);
        }
        if (fs) {
            EXPECT_GT(recording.reads, readsBefore);
        }
        char next[4] = {};
        ASSERT_EQ(file.read(next, 3), 3);
        EXPECT_STREQ(next, "345");
        // Six bytes have been read, so this replaces the "67" at offset 6. No flush follows, yet
        // the read by position below must already see the new bytes.
        ASSERT_EQ(file.write("XY", 2), 2);
        char written[3] = {};
        EXPECT_EQ(file.readAt(6, written, 2), 2);
        EXPECT_STREQ(written, "XY");
        // A negative offset is refused with -1, the same answer a closed file gives.
        EXPECT_EQ(file.readAt(-1, written, 2), -1);
        file.close();
        EXPECT_EQ(file.readAt(0, written, 2), -1);
        // Undoes the "XY" so the second pass starts from the same content.
        writeFile(path, "0123456789abcdef");
    }
}

TEST(FileTest, LfsReadWarnsOnlyWhenItStopsBeforeTheEnd)
{
    const auto data = base_test::generatedBytes(1000, 11);
    base_test::TempFile source(data);
    struct Case {
        const char* what;
        size_t maxRead;
        long long offset;
        long long ask;
        long long got;
        bool warned;
    };
    // The data is 1000 bytes long, so 400 asked at offset 900 give 100. Reaching the end is normal
    // and stays silent; getting nothing while bytes are left is reported.
    const Case cases[] = {
        {"a read running into the end", SIZE_MAX, 900, 400, 100, false},
        {"a read at the end", SIZE_MAX, 1000, 10, 0, false},
        {"a file system delivering nothing", 0, 0, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFs fs;
        // Set before the file is opened, so the limit holds for each read made through this file
        // system.
        fs.maxRead = c.maxRead;
        ScopedHook hook(source.path(), &fs);
        CLfsFile file;
        ASSERT_TRUE(file.open(source.path().c_str(), CFileCommon::accessRead));
        ASSERT_EQ(file.seek(c.offset, CFileCommon::begin), c.offset);
        std::vector<unsigned char> buffer(static_cast<size_t>(c.ask));
        // Created after the open and the seek, directly before the read whose message is tested.
        core_test::LogCapture log(6);
        EXPECT_EQ(file.read(buffer.data(), c.ask), c.got);
        EXPECT_EQ(log.contains("fread get error"), c.warned);
    }
}

TEST(FileTest, LfsGetsRefusesSizesBeyondInt)
{
    TempDir dir;
    writeFile(dir.file("t"), "line\n");
    CLfsFile file;
    ASSERT_TRUE(file.open(dir.file("t").c_str(), CFileCommon::accessRead));
    char line[8];
    // The size is one above the largest int, 2147483647, and fgets takes an int. The refusal comes
    // before anything is read, so the position stays 0 and the next call still gets the line.
    EXPECT_EQ(file.gets(line, 0x80000000LL), nullptr);
    EXPECT_EQ(file.getPosition(), 0);
    EXPECT_NE(file.gets(line, sizeof line), nullptr);
}

TEST(FileTest, PathOperationsAndListing)
{
    TempDir dir;
    const std::string sub = dir.file("sub");
    ASSERT_TRUE(CFile::makeDirectory(sub.c_str()));
    EXPECT_FALSE(CFile::makeDirectory(sub.c_str()));
    writeFile(dir.file("plain"), "12345");
    writeFile(dir.file("locked"), "1");
    // Without write permission the file must be listed with the read-only attribute.
    chmod(dir.file("locked").c_str(), 0444);

    FileInfo info;
    ASSERT_TRUE(CLfsFile::stat(dir.file("plain").c_str(), info));
    // stat gives the full path as name and the system's mode bits as attributes. The listing below
    // fills the same structure differently, with bare entry names and its own attribute bits.
    EXPECT_STREQ(info.name, dir.file("plain").c_str());
    EXPECT_TRUE(S_ISREG(info.attrib));
    EXPECT_EQ(info.size, 5);
    EXPECT_GT(info.modifyTime, 0);
    EXPECT_FALSE(CFile::stat(dir.file("none").c_str(), info));

    // The listing: trailing "*" dropped, attributes as directory/read-only bits.
    FileDefaultOpt* opt = FileDefaultOpt::instance();
    // Directory entries come in no fixed order, so they are collected by name.
    std::map<std::string, FileInfo> entries;
    const long handle = opt->findfirst((dir.path() + "/*").c_str(), info);
    ASSERT_NE(handle, -1);
    // findfirst has already filled in the first entry, so it must be stored before findnext
    // overwrites it. findnext returns 0 as long as it delivers another one.
    do
        entries[info.name] = info;
    while (opt->findnext(handle, info) == 0);
    EXPECT_EQ(opt->findclose(handle), 0);
    EXPECT_THAT(entries, ::testing::SizeIs(5));  // ".", "..", sub, plain, locked
    EXPECT_EQ(entries["sub"].attrib, 0x10);
    EXPECT_EQ(entries["plain"].attrib, 0);
    EXPECT_EQ(entries["plain"].size, 5);
    EXPECT_EQ(entries["locked"].attrib, 0x01);
    EXPECT_EQ(opt->findfirst(dir.file("none").c_str(), info), -1);

    unsigned long long avail = 1, total = 1, free = 1;
    ASSERT_TRUE(CFile::statFS(dir.path().c_str(), avail, total, free));
    EXPECT_GT(total, 0u);
    // Blocks that a file system reserves for the superuser count as free but not as available, so
    // the two may differ.
    EXPECT_LE(avail, free);
    EXPECT_LE(free, total);
    EXPECT_FALSE(CFile::statFS(dir.file("none").c_str(), avail, total, free));
    // The successful call left a value above 0 here, so the zero shows that the failed call
    // cleared it.
    EXPECT_EQ(total, 0u);

    // Moves the file into the subdirectory, which also makes the first attempt to remove that
    // directory fail.
    EXPECT_TRUE(CFile::rename(dir.file("plain").c_str(), (sub + "/moved").c_str()));
    EXPECT_TRUE(CFile::access((sub + "/moved").c_str(), R_OK));
    EXPECT_FALSE(CFile::access(dir.file("plain").c_str(), F_OK));
    EXPECT_FALSE(CFile::removeDirectory(sub.c_str()));  // not empty
    EXPECT_TRUE(CFile::remove((sub + "/moved").c_str()));
    EXPECT_TRUE(CFile::removeDirectory(sub.c_str()));
    EXPECT_FALSE(CFile::remove(nullptr));
}

TEST(FileDeathTest, BrokenPreconditionsEndTheProcess)
{
    EXPECT_DEATH(FileDefaultOpt::instance()->fopen("/dev/null", ""), "len > 0");
    EXPECT_DEATH(FileDefaultOpt::instance()->fopen("/dev/null", nullptr), "mode != NULL");
    // Three bytes are enough for the first load to succeed, since an empty file would be refused.
    base_test::TempFile source({1, 2, 3});
    // A loaded object must be unloaded before it loads again; the second call finds the buffer
    // still held and ends the process. The braces keep both loads in one statement, run in the
    // child.
    EXPECT_DEATH(
        {
            CFile file;
            file.load(source.path().c_str());
            file.load(source.path().c_str());
        },
        "!m_internal->m_buffer");
}
