// A file reader reads its frames back from the file it was given, even when
// that file's name has come to name another file since it was opened (a
// recording replaced by another under the same name): the frames are the
// opened file's, never a mix of two files. Every read, the read-back's too,
// goes through the file system that claims the path.
#include "MediaFixtures.h"
#include "formats/AVIStream.h"
#include "formats/FLVFile.h"
#include "formats/MKVFile.h"
#include "formats/MP4File.h"

#include "Infra/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

struct ReplacedCase {
    const char* format; // ffmpeg's name of the container, and the files' extension
    const char* args;   // further output arguments
    std::function<CFileParseBase*()> make;
};

class ReplacedFile : public ::testing::TestWithParam<ReplacedCase> {};

// Over 8 MiB (lossless pictures of noise), so that a reader's read-back is
// far from what its scan's first reads hold.
std::string Clip(const ReplacedCase& c, const char* name, const char* source)
{
    return Fixture(std::string("replaced_large_") + name + "." + c.format,
                   std::string("-f lavfi -i ") + source +
                       " -f lavfi -i sine=frequency=440:sample_rate=48000 -t 1.4 -vf noise=alls=30:allf=t "
                       "-c:v libx264 -preset ultrafast -qp 0 -g 25 -pix_fmt yuv420p -c:a aac " + c.args + " -f " +
                       c.format);
}

bool Copy(const std::string& from, const std::string& to)
{
    const Bytes bytes = ReadAll(from);
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

TEST_P(ReplacedFile, FramesReadBackAreTheOpenedFiles)
{
    const ReplacedCase& c = GetParam();
    const std::string opened = Clip(c, "opened", "testsrc=size=640x360:rate=25");
    const std::string other = Clip(c, "other", "testsrc2=size=640x360:rate=25");
    ASSERT_FALSE(opened.empty());
    ASSERT_FALSE(other.empty());

    std::unique_ptr<CFileParseBase> reference(c.make());
    const ScanResult expected = ScanFile(reference.get(), opened);
    const std::vector<OwnedFrame> expectedBack = ReadBack(reference.get(), expected.frames.size());
    ASSERT_GT(expectedBack.size(), 50u);
    ASSERT_GT(ReadAll(opened).size(), 8u << 20);

    // The name is moved to another file between the open and the scan.
    const std::string path = FixtureDir() + "/replaced_" + std::to_string(::getpid()) + "." + c.format;
    const std::string incoming = path + ".new";
    ASSERT_TRUE(Copy(opened, path));
    ASSERT_TRUE(Copy(other, incoming));
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(path.c_str(), OPEN_READ);
    ASSERT_TRUE(file->IsOpen());
    ASSERT_EQ(std::rename(incoming.c_str(), path.c_str()), 0);

    std::unique_ptr<CFileParseBase> reader(c.make());
    ScanResult scan;
    Collector collector(scan);
    reader->ParseFile(file, &collector);
    // The scan's own file is closed at its end, as the file analyzer does.
    file->CloseFile();
    const std::vector<OwnedFrame> back = ReadBack(reader.get(), scan.frames.size());
    std::remove(path.c_str());

    ASSERT_EQ(scan.frames.size(), expected.frames.size());
    ASSERT_EQ(back.size(), expectedBack.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(scan.frames[i].body, expected.frames[i].body) << "scanned " << i;
        EXPECT_EQ(back[i].body, expectedBack[i].body) << "read back " << i;
    }
}

// Paths beginning with "hooked://" name files of a real directory: only a
// reader that reads through the hooked file system finds them.
class MappedFileSystem : public Velkor::Infra::FileDefaultOpt {
public:
    explicit MappedFileSystem(std::string root) : m_root(std::move(root)) {}
    void* fopen(const char* path, const char* mode) override
    {
        ++opens;
        return FileDefaultOpt::fopen(Mapped(path).c_str(), mode);
    }
    int stat(const char* path, Velkor::Infra::FileInfo& info) override
    {
        return FileDefaultOpt::stat(Mapped(path).c_str(), info);
    }
    size_t fread(void* buf, size_t size, size_t count, void* stream) override
    {
        ++reads;
        return FileDefaultOpt::fread(buf, size, count, stream);
    }

    static constexpr const char* kPrefix = "hooked://";
    int opens = 0;
    int reads = 0;

private:
    std::string Mapped(const char* path) const { return m_root + "/" + (path + std::strlen(kPrefix)); }
    std::string m_root;
};

TEST_P(ReplacedFile, EveryReadGoesThroughTheHookedFileSystem)
{
    const ReplacedCase& c = GetParam();
    const std::string opened = Clip(c, "opened", "testsrc=size=640x360:rate=25");
    ASSERT_FALSE(opened.empty());
    std::unique_ptr<CFileParseBase> reference(c.make());
    const ScanResult expected = ScanFile(reference.get(), opened);
    const std::vector<OwnedFrame> expectedBack = ReadBack(reference.get(), expected.frames.size());
    ASSERT_GT(expectedBack.size(), 50u);

    MappedFileSystem mapped(FixtureDir());
    Velkor::Infra::hookFileSystem(MappedFileSystem::kPrefix, &mapped);
    const std::string name = opened.substr(opened.rfind('/') + 1);
    CSPSmartPtr<IFileManipulate> file =
        CFileFactory::createFileManipObj((std::string(MappedFileSystem::kPrefix) + name).c_str(), OPEN_READ);
    std::unique_ptr<CFileParseBase> reader(c.make());
    ScanResult scan;
    Collector collector(scan);
    if (file->IsOpen())
        reader->ParseFile(file, &collector);
    file->CloseFile();
    const std::vector<OwnedFrame> back = ReadBack(reader.get(), scan.frames.size());
    Velkor::Infra::hookFileSystem(MappedFileSystem::kPrefix, nullptr);

    // The scan's file and the read-back's, each opened by the hook.
    EXPECT_EQ(mapped.opens, 2);
    EXPECT_GT(mapped.reads, 0);
    ASSERT_EQ(back.size(), expectedBack.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].body, expectedBack[i].body) << "read back " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReplacedFile,
    ::testing::Values(ReplacedCase{"mp4", "", [] { return static_cast<CFileParseBase*>(new CMP4File()); }},
                      ReplacedCase{"matroska", "", [] { return static_cast<CFileParseBase*>(new CMKVFile()); }},
                      ReplacedCase{"flv", "", [] { return static_cast<CFileParseBase*>(new CFLVFile()); }},
                      ReplacedCase{"avi", "-bsf:v h264_mp4toannexb",
                                   [] { return static_cast<CFileParseBase*>(new CAVIFile()); }}),
    [](const ::testing::TestParamInfo<ReplacedCase>& info) { return std::string(info.param.format); });

} // namespace
