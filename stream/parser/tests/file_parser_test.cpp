#include "FileAnalyzer.h"
#include "FileObjects.h"
#include "ParserTestUtil.h"
#include "QxavBuilder.h"
#include "SPConvert.h"
#include "SPSystem.h"
#include "formats/FLVFile.h"
#include "StreamParser/StreamParserApi.h"

#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

using namespace ParserTest;
using namespace Velkor::StreamParser;

namespace {

const Bytes kKey = Pattern(16, 42);

// About 3 MiB of frames: every chunk border of the scan cuts a frame, and
// the index grows past its first 1,024 entries.
const Bytes& RecordingBytes()
{
    static Bytes out;
    if (!out.empty())
        return out;
    uint32_t videoSeq = 0;
    for (int i = 0; i < 3000; ++i) {
        QxavFrame f;
        const int kind = i % 10;
        if (kind == 0) {
            f.type = 0xFD;
            f.seq = ++videoSeq;
            f.heads = Concat({HeadSize(1, 640, 480), HeadVideo(8, 25), HeadSignature(7, {9, 8, 7})});
            f.body = Pattern(1500 + i % 7, static_cast<uint8_t>(i));
        } else if (kind < 7) {
            f.type = 0xFC;
            f.seq = ++videoSeq;
            f.body = Pattern(900 + i % 13, static_cast<uint8_t>(i));
            if (i % 100 == 3) { // enciphered body
                Bytes plain = f.body;
                Bytes cipher = OpensslEncrypt(kKey, Bytes(plain.begin(), plain.begin() + 64));
                std::copy(cipher.begin(), cipher.end(), f.body.begin());
                f.heads = HeadCipher(0, 0, 64);
            }
        } else if (kind == 7) {
            f.type = 0xF1;
            f.sub = 6;
            f.body = Watermark("TEXT", Pattern(20, static_cast<uint8_t>(i)));
        } else {
            f.type = 0xF0;
            f.heads = HeadAudio(1, 14, 0);
            f.body = Pattern(320, static_cast<uint8_t>(i));
        }
        Bytes frame = BuildFrame(f);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

struct ScanLog {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool infoBeforeEnd = false;
    SP_FILE_INFO info{};
    std::vector<int> progress;
    int indexed = 0;

    void WaitDone()
    {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(done.wait_for(guard, std::chrono::seconds(60), [this] { return finished; }));
    }
};

int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user)
{
    ScanLog* log = static_cast<ScanLog*>(user);
    std::lock_guard<std::mutex> guard(log->lock);
    log->progress.push_back(progress);
    if (!frame && !index) {
        log->finished = true;
        log->done.notify_all();
    } else {
        ++log->indexed;
    }
    return 0;
}

int OnFileInfo(void*, SP_FILE_INFO* info, void* user)
{
    ScanLog* log = static_cast<ScanLog*>(user);
    std::lock_guard<std::mutex> guard(log->lock);
    log->info = *info;
    log->infoBeforeEnd = !log->finished;
    return 0;
}

std::vector<PulledFrame> StreamPass(const Bytes& bytes)
{
    intptr_t h = SP_CreateStreamParser(0x100000);
    SP_StreamEncryptKey(h, 1, const_cast<uint8_t*>(kKey.data()), 16);
    Bytes copy = bytes;
    SP_ParseData(h, copy.data(), static_cast<int>(copy.size()));
    std::vector<PulledFrame> frames;
    PullAll(h, frames);
    SP_Destroy(h);
    return frames;
}

} // namespace

TEST(FileParser, ScanBuildsIndexAndFramesReadBackEqualTheStreamPass)
{
    const Bytes bytes = RecordingBytes();
    const std::string path = WriteTemp("parser-recording.kav", bytes);
    // The key must reach the reader before it is created, as the file
    // component does; the flat interface creates it at once.
    ScanLog log;
    CFileAnalyzer analyzer;
    analyzer.SetExtInfo(1, kKey.data(), 16);
    ASSERT_EQ(analyzer.Init(0, path.c_str(), OnIndex, OnFileInfo, nullptr, &log), 0);
    log.WaitDone();

    EXPECT_TRUE(log.infoBeforeEnd);
    EXPECT_EQ(log.progress.back(), 100);
    for (size_t i = 1; i < log.progress.size(); ++i)
        EXPECT_LE(log.progress[i - 1], log.progress[i]);
    EXPECT_EQ(log.info.fileLength, bytes.size());
    EXPECT_EQ(log.info.frameCount, 3000u);
    EXPECT_EQ(log.info.videoCount, 2100u);
    EXPECT_EQ(log.info.audioCount, 600u);
    EXPECT_EQ(log.info.keyFrameCount, 300u);
    EXPECT_EQ(log.info.fileDuration, 2100u * 40 / 1000);

    const std::vector<PulledFrame> streamFrames = StreamPass(bytes);
    ASSERT_EQ(streamFrames.size(), 3000u);
    int count = 0;
    EXPECT_EQ(analyzer.GetIndexCount(-1, &count), 0);
    ASSERT_EQ(count, 3000);
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        ASSERT_EQ(analyzer.GetOneIndex(i, &index, &frame, &ext), 0);
        EXPECT_EQ(index.index, static_cast<uint32_t>(i));
        EXPECT_TRUE(SameFrame(Own(frame, ext), streamFrames[static_cast<size_t>(i)])) << "entry " << i;
    }

    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
    EXPECT_EQ(analyzer.GetOneIndex(0, &index, &frame, nullptr), SP_ERR_NULL_PARAM);
    EXPECT_EQ(analyzer.GetOneIndex(3000, &index, &frame, nullptr), SP_ERR_INDEX_RANGE);

    SP_INDEX_INFO audio[2];
    int copied = 0;
    EXPECT_EQ(analyzer.GetAllIndex(0x08, audio, nullptr, 2, &copied), 0);
    EXPECT_EQ(copied, 2);
    EXPECT_EQ(audio[0].index, 8u);
    EXPECT_EQ(audio[1].index, 9u);
    EXPECT_EQ(analyzer.GetIndexCount(0x01 | 0x10, &count), 0);
    EXPECT_EQ(count, 600);
    std::remove(path.c_str());
}

// The scan thread waits at a gate until Init has made its reader. An
// analyzer started again (the file component's second start) must find the
// gate closed: a thread let through at once would scan with a reader that
// is not there yet, or not there at all when the file does not open.
TEST(FileParser, EveryStartOfAnAnalyzerWaitsForItsOwnReader)
{
    const std::string path = WriteTemp("parser-restart.kav", RecordingBytes());
    // Bytes of no known type: the reader is looked for over all of them, so
    // a thread let through would run long before the start has failed.
    const std::string junk = WriteTemp("parser-restart-junk.bin", Bytes(3 << 20, 0x11));
    CFileAnalyzer analyzer;
    for (int round = 0; round < 2; ++round) {
        ScanLog scanned;
        ASSERT_EQ(analyzer.Init(0, path.c_str(), OnIndex, OnFileInfo, nullptr, &scanned), 0) << round;
        scanned.WaitDone();
        EXPECT_EQ(scanned.indexed, 3000) << round;
        analyzer.Uninit();

        ScanLog refused;
        EXPECT_EQ(analyzer.Init(0, junk.c_str(), OnIndex, OnFileInfo, nullptr, &refused), SP_ERR_STREAM_TYPE);
        EXPECT_TRUE(refused.progress.empty()) << "a start that failed scans nothing";
        analyzer.Uninit();
    }
    std::remove(junk.c_str());
    std::remove(path.c_str());
}

TEST(FileParser, FlatInterfaceScanSliceAndFailures)
{
    const Bytes bytes = RecordingBytes();
    const std::string path = WriteTemp("parser-flat.kav", bytes);

    ScanLog log;
    intptr_t h = SP_CreateFileParserEx1(8, path.c_str(), OnIndex, OnFileInfo, &log);
    ASSERT_NE(h, 0);
    log.WaitDone();
    int percent = 0;
    EXPECT_EQ(SP_GetProcess(h, &percent), 0);
    EXPECT_EQ(percent, 100);
    int count = 0;
    EXPECT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    EXPECT_EQ(count, 3000);
    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
    std::memset(&index, 0, sizeof(index));
    index.index = 10;
    ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0);
    EXPECT_EQ(Bytes(frame.frameData, frame.frameData + 4), (Bytes{'Q', 'X', 'A', 'V'}));
    EXPECT_EQ(frame.frameSubType, 0);
    EXPECT_EQ(SP_ParseData(h, nullptr, 0), 1) << "a stream call on a file handle";
    EXPECT_EQ(SP_Destroy(h), 0);

    ScanLog empty;
    h = SP_CreateSliceParser(path.c_str(), OnIndex, &empty, 100, 0);
    ASSERT_NE(h, 0);
    empty.WaitDone();
    EXPECT_EQ(empty.indexed, 0);
    EXPECT_EQ(empty.progress.back(), 100);
    SP_Destroy(h);

    ScanLog slice;
    h = SP_CreateSliceParser(path.c_str(), OnIndex, &slice, 0, 100000);
    ASSERT_NE(h, 0);
    slice.WaitDone();
    EXPECT_GT(slice.indexed, 50);
    EXPECT_LT(slice.indexed, 150);
    SP_Destroy(h);

    // A refused file starts no scan: its callback is never called.
    const std::string junk = WriteTemp("parser-junk.bin", Bytes(3 << 20, 0x11));
    ScanLog refused;
    EXPECT_EQ(SP_CreateFileParser(junk.c_str(), OnIndex, &refused), 0);
    EXPECT_EQ(SP_CreateFileParser((testing::TempDir() + "does-not-exist.kav").c_str(), OnIndex, &refused), 0);
    EXPECT_TRUE(refused.progress.empty());
    std::remove(junk.c_str());
    std::remove(path.c_str());
}

// A key given through the flat interface after the handle exists reaches
// the frames read back; a key the reader cannot use is refused.
TEST(FileParser, FlatInterfaceKeyReachesTheCreatedReader)
{
    const Bytes bytes = RecordingBytes();
    const std::string path = WriteTemp("parser-key.kav", bytes);
    const std::vector<PulledFrame> plain = StreamPass(bytes);
    ASSERT_EQ(plain.size(), 3000u);
    ScanLog log;
    const intptr_t h = SP_CreateFileParserEx1(0, path.c_str(), OnIndex, OnFileInfo, &log);
    ASSERT_NE(h, 0);
    Bytes wrong(5, 1);
    EXPECT_NE(SP_FileEncryptKey(h, 1, wrong.data(), static_cast<unsigned>(wrong.size())), 0);
    Bytes key = kKey;
    EXPECT_EQ(SP_FileEncryptKey(h, 1, key.data(), static_cast<unsigned>(key.size())), 0);
    log.WaitDone();
    int checked = 0;
    for (int i = 3; i < 3000; i += 100) { // the enciphered frames
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        index.index = static_cast<uint32_t>(i);
        ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0);
        const PulledFrame& want = plain[static_cast<size_t>(i)];
        EXPECT_EQ(Bytes(frame.frameBody, frame.frameBody + frame.frameBodyLen), want.body) << "frame " << i;
        ++checked;
    }
    EXPECT_EQ(checked, 30);
    SP_Destroy(h);
    std::remove(path.c_str());
}

// What is not a regular file is refused at once (a FIFO would block the
// open, a device read for ever); a large file of bytes that say nothing is
// given up after the detection budget instead of being read whole.
TEST(FileParser, OnlyRegularFilesAndABoundedDetection)
{
    const std::string fifo = testing::TempDir() + "parser-fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SP_CreateFileParser(fifo.c_str(), OnIndex, nullptr), 0);
    std::remove(fifo.c_str());
    EXPECT_EQ(SP_CreateFileParser("/dev/zero", OnIndex, nullptr), 0);
    EXPECT_EQ(SP_CreateFileParser(testing::TempDir().c_str(), OnIndex, nullptr), 0);

    // Recordings found only after 20 MiB of zeros are past the 16 MiB
    // budget: detection gives up there (it used to read on to the end).
    const std::string late = testing::TempDir() + "parser-late.kav";
    {
        std::ofstream out(late, std::ios::binary | std::ios::trunc);
    }
    ASSERT_EQ(::truncate(late.c_str(), 20LL << 20), 0);
    {
        std::ofstream out(late, std::ios::binary | std::ios::app);
        const Bytes& bytes = RecordingBytes();
        out.write(reinterpret_cast<const char*>(bytes.data()), 1 << 20);
    }
    EXPECT_EQ(SP_CreateFileParser(late.c_str(), OnIndex, nullptr), 0);
    std::remove(late.c_str());

    // A named type is checked the same way.
    EXPECT_EQ(SP_CreateFileParserEx(8, "/dev/zero", OnIndex, nullptr), 0);
}

std::string g_log;

bool CollectLog(const char* line)
{
    g_log += line;
    return true;
}

// Storage addresses carry the store's password; log lines show the address
// with the password masked.
TEST(FileParser, LogLinesMaskStoragePasswords)
{
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"efs://user:s3cret@host:8080/rec/a.kav", "efs://user:***@host:8080/rec/a.kav"},
        {"efs://user:p@ss:w/rd@host:1/a", "efs://user:***@host:1/a"},
        {"efs://user@host:1/a", "efs://user@host:1/a"},
        {"/var/rec/user:x@y.kav", "/var/rec/user:x@y.kav"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSPConvert::MaskPassword(c.path), c.shown) << c.path;

    g_log.clear();
    Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&CollectLog));
    // Without the storage adapter the file cannot be opened, which is logged
    // at debug (the caller is told by the answer).
    Velkor::Infra::setPrintLogLevel(6);
    EXPECT_EQ(SP_CreateFileParser("efs://user:s3cret@host:8080/rec/a.kav", OnIndex, nullptr), 0);
    Velkor::Infra::setPrintLogLevel(Velkor::Infra::consoleLogLevel());
    Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&CollectLog));
    EXPECT_NE(g_log.find("efs://user:***@host:8080/rec/a.kav"), std::string::npos) << g_log;
    EXPECT_EQ(g_log.find("s3cret"), std::string::npos) << g_log;
}

TEST(FileParser, FileObjects)
{
    CSPSmartPtr<IFileManipulate> efs = CFileFactory::createFileManipObj("efs://u:p@host:80/a/b.kav", OPEN_WRITE);
    EXPECT_EQ(efs->GetSize(), 1);
    EXPECT_EQ(efs->GetFileName(), "Null");
    // Without a store that holds them (or an adapter library) such files cannot be opened.
    CSPSmartPtr<IFileManipulate> read = CFileFactory::createFileManipObj("efs://u:p@host:80/a/b.kav", OPEN_READ);
    EXPECT_FALSE(read->IsOpen());
}

namespace {

// An FLV file of a few A-law tags.
Bytes SmallFlv()
{
    Bytes flv = {'F', 'L', 'V', 1, 4, 0, 0, 0, 9, 0, 0, 0, 0};
    for (uint32_t i = 0; i < 20; ++i) {
        const uint32_t size = 161, ts = i * 20;
        const Bytes head = {8, 0, 0, uint8_t(size), uint8_t(ts >> 16), uint8_t(ts >> 8), uint8_t(ts), 0, 0, 0, 0, 0x72};
        flv.insert(flv.end(), head.begin(), head.end());
        flv.insert(flv.end(), size - 1, uint8_t(i));
        const uint32_t previous = size + 11;
        flv.insert(flv.end(), {0, 0, uint8_t(previous >> 8), uint8_t(previous)});
    }
    return flv;
}

// Counts the frames a scan indexes.
struct ScanCollector : IIndexCallBack {
    int OnIndex(SP_INDEX_INFO*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        frames += frame != nullptr;
        return 0;
    }
    int OnFileInfo(SP_FILE_INFO*) override { return 0; }
    int frames = 0;
};

} // namespace

// A storage adapter whose read answers 0 at the end of a file (the stand-in
// gives up with -1 only after a thousand such answers in a row): 0 is taken
// as the end, by a read past the end and by the scan of an FLV file, which
// asks past the size the file had when opened.
TEST(FileParser, StorageAdapterReadAnswering0EndsTheRead)
{
    char root[] = "/tmp/strovin_efs_XXXXXX";
    ASSERT_NE(::mkdtemp(root), nullptr);
    const Bytes flv = SmallFlv();
    const std::string path = std::string(root) + "/rec.flv";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(flv.data()), flv.size());
    ::setenv("STROVIN_EFS_FAKE_ROOT", root, 1);
    void* adapter = CSPSystem::Load(CEFSFile::AdapterLibraryName());
    ASSERT_NE(adapter, nullptr);
    auto zeroAnswers = reinterpret_cast<long long (*)()>(CSPSystem::GetProcAddress(adapter, "strovinEfsFakeZeroAnswers"));
    ASSERT_NE(zeroAnswers, nullptr);

    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj("efs://u:p@host:80/rec.flv", OPEN_READ);
    ASSERT_TRUE(file->IsOpen());
    Bytes buffer(flv.size() + 100);
    long long before = zeroAnswers();
    EXPECT_EQ(file->ReadFile(buffer.data(), static_cast<long long>(buffer.size())),
              static_cast<long long>(flv.size()));
    EXPECT_EQ(zeroAnswers() - before, 1);

    before = zeroAnswers();
    CFLVFile reader;
    ScanCollector collector;
    CSPSmartPtr<IFileManipulate> scanned = CFileFactory::createFileManipObj("efs://u:p@host:80/rec.flv", OPEN_READ);
    reader.ParseFile(scanned, &collector);
    EXPECT_EQ(collector.frames, 20);
    EXPECT_LE(zeroAnswers() - before, 2);

    ::unsetenv("STROVIN_EFS_FAKE_ROOT");
    CSPSystem::FreeLibrary(adapter);
    std::remove(path.c_str());
    ::rmdir(root);
}
