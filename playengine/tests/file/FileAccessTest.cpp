// Local files through the engine's file object, the stdio wrapper's
// file-system operations and the memory blocks.
#include <fcntl.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstring>

#include "FileTestSupport.h"
#include "play/file/FileEX.h"
#include "play/file/SFFile.h"
#include "play/file/SFFileMemory.h"

using namespace qxplay;
using filetest::ScratchDir;

namespace {

// The step of 7 is odd, so the values repeat only after 256 bytes: a read from a slightly wrong
// offset can't match by chance.
std::vector<uint8_t> Sequence(size_t length)
{
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

}  // namespace

TEST(FileEX, WritesThenReadsLocalFileWithStatusAndSeeks)
{
    ScratchDir dir;
    const std::string path = dir / "clip.kav";
    const std::vector<uint8_t> data = Sequence(10000);

    CFileEX writer;
    ASSERT_EQ(writer.Open(path.c_str(), FILE_MODE_WRITE, nullptr), 1);
    EXPECT_EQ(writer.GetFileStatus(), 1);
    EXPECT_EQ(writer.GetFileType(), CFileEX::FILE_TYPE_LOCAL);
    EXPECT_EQ(writer.Write(data.data(), static_cast<unsigned>(data.size())), data.size());
    writer.Close();
    EXPECT_EQ(writer.GetFileStatus(), 0);

    CFileEX reader;
    ASSERT_EQ(reader.Open(path.c_str(), FILE_MODE_READ, nullptr), 1);
    // The expected times come from the system's own stat, so the test depends on no clock reading
    // of its own.
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    __FileStat st = {};
    ASSERT_EQ(reader.GetStat(st), 1);
    EXPECT_EQ(st.nSize, 10000);
    EXPECT_EQ(st.nModifyTime, info.st_mtime);
    EXPECT_EQ(st.nChangeTime, info.st_ctime);

    // Each seek is followed by a read of 4 bytes that must start at the target.
    struct Case {
        unsigned long long offset;
        __FileLocation location;
        size_t expectedPosition;
    } cases[] = {
        {100, FILE_LOCATION_BEGIN, 100},
        {50, FILE_LOCATION_CURRENT, 154},                                        // 104 after the read + 50
        {static_cast<unsigned long long>(-20), FILE_LOCATION_CURRENT, 138},      // backwards: 158 - 20
        {16, FILE_LOCATION_END, 9984},                                           // counts back from the end
        {0, FILE_LOCATION_BEGIN, 0},
    };
    // The order of the cases matters. The relative seeks start where the previous read of 4 bytes
    // stopped: 100 + 4 + 50 = 154, then 154 + 4 - 20 = 138. Moving or adding a case changes the
    // targets after it.
    for (const Case& c : cases) {
        ASSERT_EQ(reader.Seek(c.offset, c.location), 1) << c.expectedPosition;
        unsigned char got[4];
        ASSERT_EQ(reader.Read(got, 4), 4u);
        EXPECT_EQ(0, std::memcmp(got, data.data() + c.expectedPosition, 4)) << c.expectedPosition;
    }
    // Position 9996 of 10000, so a request for 16 bytes can yield only 4, and the next one
    // nothing.
    ASSERT_EQ(reader.Seek(4, FILE_LOCATION_END), 1);
    unsigned char tail[16];
    EXPECT_EQ(reader.Read(tail, sizeof tail), 4u) << "a read past the end returns what is left";
    EXPECT_EQ(reader.Read(tail, sizeof tail), 0u);
    EXPECT_EQ(reader.Write(data.data(), 10), 0u) << "a file opened for reading takes no bytes";
}

TEST(FileEX, RefusedOpensKeepTheObjectClosedUntilClose)
{
    ScratchDir dir;
    const std::string missing = dir / "missing.kav";
    struct Case {
        const char* what;
        std::string path;
        int mode;
    } cases[] = {
        {"missing file", missing, FILE_MODE_READ},
        {"directory", dir.path(), FILE_MODE_READ},
        {"directory for writing", dir.path(), FILE_MODE_WRITE},
        {"unknown mode", missing, 3},
        {"file in a missing directory", dir / "no/such/file", FILE_MODE_WRITE},
    };
    // A new object for each case, because a refused open leaves state behind that would make the
    // next open fail for the wrong reason.
    for (const Case& c : cases) {
        CFileEX file;
        EXPECT_EQ(file.Open(c.path.c_str(), static_cast<__FileMode>(c.mode), nullptr), 0) << c.what;
        EXPECT_EQ(file.GetFileStatus(), 0) << c.what;
        unsigned char byte;
        EXPECT_EQ(file.Read(&byte, 1), 0u) << c.what;
    }

    // The failed open leaves its implementation: a retry is refused until Close.
    CFileEX file;
    ASSERT_EQ(file.Open(missing.c_str(), FILE_MODE_READ, nullptr), 0);
    // Filled with non-zero values so the zeros checked below prove that GetStat wrote to the
    // struct.
    __FileStat st = {1, 2, 3};
    EXPECT_EQ(file.GetStat(st), 1) << "the status cached at open is given even when it could not be read";
    EXPECT_EQ(st.nSize, 0);
    EXPECT_EQ(st.nModifyTime, 0);
    // The path is valid from here on, so the refusal that follows can come only from the object's
    // state; after Close the very same call succeeds.
    filetest::WriteBytes(missing, Sequence(10));
    EXPECT_EQ(file.Open(missing.c_str(), FILE_MODE_READ, nullptr), 0);
    file.Close();
    EXPECT_EQ(file.Open(missing.c_str(), FILE_MODE_READ, nullptr), 1);
    EXPECT_EQ(file.Open(missing.c_str(), FILE_MODE_READ, nullptr), 0) << "already open";

    // A null path leaves the object without a type, and GetStat then gives 0, unlike the 1 it gave
    // after the failed open above.
    CFileEX none;
    EXPECT_EQ(none.Open(nullptr, FILE_MODE_READ, nullptr), 0);
    EXPECT_EQ(none.GetFileType(), CFileEX::FILE_TYPE_NONE);
    EXPECT_EQ(none.Seek(0, FILE_LOCATION_BEGIN), 0);
    EXPECT_EQ(none.GetStat(st), 0);
}

TEST(FileEX, WriteModeTruncatesAnExistingFile)
{
    ScratchDir dir;
    const std::string path = dir / "old.bin";
    // 5000 old bytes against 3 new ones: comparing the whole file at the end shows that no old
    // tail is left behind the new data.
    filetest::WriteBytes(path, Sequence(5000));
    CFileEX file;
    ASSERT_EQ(file.Open(path.c_str(), FILE_MODE_WRITE, nullptr), 1);
    const unsigned char fresh[3] = {1, 2, 3};
    EXPECT_EQ(file.Write(fresh, 3), 3u);
    file.Close();
    EXPECT_EQ(filetest::ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SFFile, OpenModesStatusAndSizes)
{
    ScratchDir dir;
    const std::string path = dir / "big.bin";
    CSFFile closed;
    // The meaning is the reverse of CFileEX: here 1 stands for closed and 0 for open.
    EXPECT_EQ(closed.GetFileStatus(), 1);
    EXPECT_EQ(closed.SeekFile(10, 0), 1) << "a closed object reports a seek as done";
    unsigned first = 77, second = 0;
    EXPECT_EQ(closed.SFGetFileSize(&first, &second), 0);
    EXPECT_EQ(closed.ReadFile(&first, 1), 0u);

    // Neither read nor write access nor "always create": append and read.
    CSFFile append;
    ASSERT_EQ(append.SFCreateFile(path.c_str(), 0xC0000000u, 0, 4, 128), 1);
    EXPECT_EQ(append.GetFileStatus(), 0);
    EXPECT_EQ(append.WriteFile("abc", 3), 3u);
    // Opening again without CloseFile: the first stream is closed, not lost
    // (the leak checker of the sanitizer build would see it).
    ASSERT_EQ(append.SFCreateFile(path.c_str(), 0xC0000000u, 0, 4, 128), 1);
    // Lands behind "abc" because the second open with these arguments appends instead of
    // truncating; the file content below depends on it.
    EXPECT_EQ(append.WriteFile("def", 3), 3u);
    append.CloseFile();
    EXPECT_EQ(filetest::ReadBytes(path), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f'}));

    // A sparse file of 5,000,000,000 bytes: only the low 32 bits of the length are given.
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // Extending with ftruncate makes a hole that reads as zeros, so the length costs almost no
    // disk space where the file system supports sparse files.
    ASSERT_EQ(ftruncate(fd, 5000000000LL), 0);
    ::close(fd);
    CSFFile big;
    ASSERT_EQ(big.SFCreateFile(path.c_str(), 0x80000000u, 1, 3, 128), 1);
    // A marker for the high half of the size: it must still be 12345 afterwards, as that half is
    // not written.
    first = 12345;
    second = 0;
    ASSERT_EQ(big.SFGetFileSize(&first, &second), 1);
    // 5,000,000,000 - 4,294,967,296 = 705,032,704, the length with everything above 32 bits cut
    // off.
    EXPECT_EQ(second, 705032704u);
    EXPECT_EQ(first, 12345u);
    char byte = 1;
    EXPECT_EQ(big.ReadFile(&byte, 1), 0u) << "the position stays at the end";
    // 4,500,000,000 is above 2^32 yet inside the file, so the one-byte read succeeds only if the
    // full offset was used. An offset cut to 32 bits would also find a byte, so the seek's result
    // is what the message is about.
    ASSERT_EQ(big.SeekFile(4500000000ULL, 0), 1) << "offsets beyond 32 bits";
    EXPECT_EQ(big.ReadFile(&byte, 1), 1u);
    EXPECT_EQ(big.SeekFile(1, 9), 0) << "no such origin";
}

TEST(SFFile, FileSystemOperations)
{
    ScratchDir dir;
    const std::string tree = dir / "tree";
    EXPECT_EQ(CSFFile::SFCreateDirectory(tree.c_str()), 1);
    EXPECT_EQ(CSFFile::SFCreateDirectory(tree.c_str()), 1) << "already there";
    EXPECT_EQ(CSFFile::SFCreateDirectory((dir / "a/b/c").c_str()), 1) << "one level only, the result says nothing";
    // Since the creation above returns 1 even though its parents don't exist, the access check is
    // what shows that nothing was made. SFAccess gives 1 for accessible, the reverse of POSIX
    // access().
    EXPECT_EQ(CSFFile::SFAccess((dir / "a").c_str(), F_OK), 0);
    EXPECT_EQ(CSFFile::SFAccess(tree.c_str(), F_OK), 1);

    // Something outside the tree, reached through a link inside it, survives.
    const std::string outside = dir / "keep.txt";
    filetest::WriteBytes(outside, {1});
    ASSERT_EQ(CSFFile::SFCreateDirectory((tree + "/sub").c_str()), 1);
    filetest::WriteBytes(tree + "/sub/file.bin", {1, 2});
    filetest::WriteBytes(tree + "/top.bin", {3});
    ASSERT_EQ(::symlink(outside.c_str(), (tree + "/sub/link").c_str()), 0);
    // This link points at the scratch directory, the parent of the tree. A removal that followed
    // links would leave the tree through it and take keep.txt along, so DestroyDirectory has to
    // unlink the link itself.
    ASSERT_EQ(::symlink(dir.path().c_str(), (tree + "/dirlink").c_str()), 0);
    EXPECT_EQ(CSFFile::DestroyDirectory(tree.c_str()), 1);
    EXPECT_EQ(CSFFile::SFAccess(tree.c_str(), F_OK), 0);
    EXPECT_EQ(CSFFile::SFAccess(outside.c_str(), R_OK), 1);
    EXPECT_EQ(CSFFile::DestroyDirectory(tree.c_str()), 1) << "already gone";

    struct stat info;
    // Follows the convention of stat, 0 for success and -1 for failure, while the neighbouring
    // operations return 1 for success.
    EXPECT_EQ(CSFFile::SFGetFileStateInfo(outside.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 1);
    EXPECT_EQ(CSFFile::SFDeleteFile(outside.c_str()), 1);
    EXPECT_EQ(CSFFile::SFGetFileStateInfo(outside.c_str(), &info), -1);
    EXPECT_EQ(CSFFile::SFDeleteFile(outside.c_str()), 1) << "1 also when there was nothing to delete";
    char buffer[8] = "x";
    EXPECT_EQ(CSFFile::SFGetCurrentDirectory(sizeof buffer, buffer), 0);
}

TEST(SFFile, DiskFreeSpaceOfThePathsDirectoryAgreesWithDf)
{
    ScratchDir dir;
    // Taken before the two system readings, with a second one after them, so that the pair
    // brackets whatever the free space did in between.
    unsigned long long before = 0;
    // The file need not exist: the directory part is asked.
    ASSERT_EQ(CSFFile::SFGetDiskFreeSpace((dir / "not-yet-written.kav").c_str(), before), 1);
    struct statvfs info;
    ASSERT_EQ(statvfs(dir.path().c_str(), &info), 0);
    // f_bavail is what unprivileged users may still take, counted in blocks of f_frsize; df prints
    // the same quantity as "avail".
    const long double direct = static_cast<long double>(info.f_bavail) * info.f_frsize;
    // tail drops the heading line. The number may keep leading blanks and a line end, which
    // std::stold skips or stops at.
    const std::string df = filetest::Capture("df -B1 --output=avail '" + dir.path() + "' | tail -n 1");
    ASSERT_FALSE(df.empty());
    unsigned long long after = 0;
    ASSERT_EQ(CSFFile::SFGetDiskFreeSpace((dir / "not-yet-written.kav").c_str(), after), 1);
    // Other programs write and delete on the same file system meanwhile (a
    // deletion of 35 GB moved it by 212 MB while df started): what the system
    // says must lie within what we said just before and just after it.
    const long double slack = 64.0L * 1024 * 1024;
    // min and max are needed because free space can move either way between the two calls; the
    // slack of 64 MiB then widens both ends.
    const long double low = static_cast<long double>(std::min(before, after)) - slack;
    const long double high = static_cast<long double>(std::max(before, after)) + slack;
    for (const long double system : {direct, std::stold(df)}) {
        EXPECT_GE(system, low);
        EXPECT_LE(system, high);
    }

    // An unlikely value, to show that a failed query leaves the caller's variable alone.
    unsigned long long untouched = 42;
    EXPECT_EQ(CSFFile::SFGetDiskFreeSpace((dir / "missing/dir/file").c_str(), untouched), 0);
    EXPECT_EQ(untouched, 42u);
}

TEST(SFFileMemory, HeapBlockIsMadeOnceByTheFirstView)
{
    CSFFileMemory memory;
    EXPECT_EQ(memory.MapViewOfFile(0, 16), nullptr) << "no mapping yet";
    // The last argument picks the kind of mapping: with 1 no path or size is needed and the block
    // lives on the heap, with 0 the views come from a backing file.
    ASSERT_EQ(memory.CreateMapping(0, nullptr, 1), 1);
    unsigned char* first = memory.MapViewOfFile(0, 1024);
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5A, 1024);  // the sanitizer checks the block really is this long
    unsigned char* second = memory.MapViewOfFile(65536, 4096);
    EXPECT_EQ(second, first) << "the heap block is handed out whatever offset and length say";
    // Reading through `first` after this is valid only for heap blocks; a view of a backing file
    // must not be touched once unmapped.
    memory.UnmapViewOfFile(first, 1024);
    EXPECT_EQ(first[1023], 0x5A) << "heap blocks stay until DestroyMapping";
    memory.DestroyMapping();
    ASSERT_EQ(memory.CreateMapping(0, nullptr, 1), 1);
    // After DestroyMapping the first view sets the block anew, so its length may differ from the
    // earlier 1024.
    unsigned char* fresh = memory.MapViewOfFile(0, 64);
    ASSERT_NE(fresh, nullptr);
    fresh[63] = 1;
    EXPECT_EQ(CSFFileMemory::GetGranularity(), 65536u);
}

TEST(SFFileMemory, FileBackedViewsShareTheZeroFilledBackingFile)
{
    ScratchDir dir;
    std::string path = dir / "backing.mem";
    // 196708 bytes, chosen not to be a multiple of the 65536 granularity, so the last view ends in
    // a partial unit.
    const unsigned size = 3 * 65536 + 100;
    CSFFileMemory memory;
    ASSERT_EQ(memory.CreateMapping(size, &path[0], 0), 1);
    std::vector<uint8_t> content = filetest::ReadBytes(path);
    ASSERT_EQ(content.size(), size);
    EXPECT_EQ(std::count(content.begin(), content.end(), 0), static_cast<long>(size));

    // Starts one unit in and runs 131172 bytes, which ends exactly at the file's end: 65536 +
    // 131172 = 196708.
    unsigned char* view = memory.MapViewOfFile(65536, 2 * 65536 + 100);
    ASSERT_NE(view, nullptr);
    view[0] = 0x11;
    view[2 * 65536 + 99] = 0x22;  // the last byte of the file
    memory.UnmapViewOfFile(view, 2 * 65536 + 100);
    unsigned char* again = memory.MapViewOfFile(65536, 65536);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 0x11) << "views share the backing file";
    memory.UnmapViewOfFile(again, 65536);
    // Read with ordinary file access this time: view[0] must appear at offset 65536 and
    // view[131171] at 196707, the last byte.
    content = filetest::ReadBytes(path);
    EXPECT_EQ(content[65536], 0x11);
    EXPECT_EQ(content[size - 1], 0x22);
    EXPECT_EQ(memory.MapViewOfFile(100, 4096), nullptr) << "views start at the granularity";

    memory.DestroyMapping();
    EXPECT_EQ(CSFFile::SFAccess(path.c_str(), F_OK), 0) << "the backing file is removed";
    EXPECT_EQ(memory.MapViewOfFile(0, 4096), nullptr);

    // The same object is used again after DestroyMapping; each of these three requests has to fail
    // without a mapping.
    std::string unreachable = dir / "missing/backing.mem";
    EXPECT_EQ(memory.CreateMapping(4096, &unreachable[0], 0), 0);
    // The name alone is 300 bytes, so the path is over the 255 limit however short the scratch
    // directory's path is.
    std::string tooLong = dir.path() + "/" + std::string(300, 'x');
    EXPECT_EQ(memory.CreateMapping(4096, &tooLong[0], 0), 0) << "the record holds at most 255 bytes of path";
    EXPECT_EQ(memory.CreateMapping(4096, nullptr, 0), 0);
}
