/*
 * Checks the number and name translations behind the component interface, then drives the two
 * component objects from end to end with one small built stream. The stream parser is pushed the
 * bytes and pulled for frames, each a property map plus a data object. The file parser scans the
 * same bytes from a temporary file, reports through a callback, and then hands back one frame by
 * its index. Errors are read through Infra::getLastError right after the call that failed, as a
 * later call may change it.
 */
#include "ParamsAdapter.h"
#include "QxavBuilder.h"
#include "StreamParser/StreamParserComponent.h"

#include "Component/ComPtr.h"
#include "Infra/Error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace ParserTest;
using namespace Velkor;
using namespace Velkor::StreamParser;

namespace {

// Looks the key up with find, since operator[] would add the key and make a later Has answer true.
// A missing key gives -12345, which no check here expects, so it cannot pass for a real 0.
long long Get(ParserProperties& p, const char* key)
{
    auto it = p.find(Infra::CString(key));
    return it == p.end() ? -12345 : it->second;
}

bool Has(ParserProperties& p, const char* key)
{
    return p.find(Infra::CString(key)) != p.end();
}

// Builds one video frame, one audio frame and 48 bytes that belong to neither. The tests rely on
// this order: index 0 is the key frame, index 1 the audio frame, and the tail must yield no third
// frame.
Bytes SmallStream()
{
    QxavFrame key;
    key.type = 0xFD;
    key.seq = 1;
    key.packedTime = PackTime(2020, 1, 2, 3, 4, 5);
    key.heads = Concat({HeadSize(1, 320, 240), HeadVideo(8, 25), HeadSlices(2, 2, 640, 480)});
    key.body = Pattern(100, 1);
    QxavFrame audio;
    audio.type = 0xF0;
    audio.heads = HeadAudio(1, 14, 0);
    audio.body = Pattern(80, 2);
    return Concat({BuildFrame(key), BuildFrame(audio), Pattern(48, 3)});
}

// Collects what a file scan reports while the test thread polls. last and lastLength are plain
// fields, so they are written before done is set and may be read only once done is seen true.
// lastLength starts at 1 so that the expected 0 proves the callback wrote it.
struct FileScan {
    std::atomic<bool> done{false};
    std::atomic<int> frames{0};
    ParserProperties last;
    unsigned int lastLength = 1;

    bool OnIndex(ParserProperties& properties, IStreamParserData& data)
    {
        // A record without "frametype" is the closing one, which carries the totals. It ends the
        // scan and is not counted as a frame.
        if (!Has(properties, "frametype")) {
            last = properties;
            lastLength = data.getLen();
            done = true;
        } else {
            ++frames;
        }
        return true;
    }
};

} // namespace

TEST(ParamsAdapter, Translations)
{
    EXPECT_EQ(CParamsAdapter::RevTransStringStreamType("qxav"), 0);
    EXPECT_EQ(CParamsAdapter::RevTransStringStreamType("UNKNOWN"), 0);
    EXPECT_EQ(CParamsAdapter::RevTransStringStreamType("HEVC"), 23);
    EXPECT_EQ(CParamsAdapter::RevTransStringStreamType("QXSTD"), 8);
    EXPECT_EQ(CParamsAdapter::TransErrorID(17), 0);
    EXPECT_FALSE(CParamsAdapter::TransRetVal(17));
    EXPECT_EQ(CParamsAdapter::TransStreamType(13), 0);
    // The component numbers stream types differently from the parser: the parser's 8 is 6 here,
    // which is the "streamtype" the push test reads back.
    EXPECT_EQ(CParamsAdapter::TransStreamType(8), 6);
    EXPECT_EQ(CParamsAdapter::TransFrameSubType(12), 0);
    EXPECT_EQ(CParamsAdapter::TransFrameSubType(255), 22);
    EXPECT_EQ(CParamsAdapter::TransErrorFlags(11), 6);
    // The mapping cannot be reversed, as 6 and 12 both become 10.
    EXPECT_EQ(CParamsAdapter::TransErrorFlags(6), 10);
    EXPECT_EQ(CParamsAdapter::TransErrorFlags(12), 10);
    EXPECT_EQ(CParamsAdapter::TransEncodeType(1, 12), 5);
    EXPECT_EQ(CParamsAdapter::TransEncodeType(2, 22), 31);
    EXPECT_EQ(CParamsAdapter::TransEncodeType(3, 4), 0);

    SP_FRAME_INFO frame{};
    frame.frameType = 2;
    frame.timeStamp = 77;
    ParserProperties p;
    // The frame time is all zero, so no date keys are written, and an audio frame gets sample keys
    // but no picture size.
    CParamsAdapter::TransDataStruct(&frame, nullptr, nullptr, p);
    EXPECT_EQ(Get(p, "timestamp"), 77);
    EXPECT_FALSE(Has(p, "year"));
    EXPECT_EQ(Get(p, "headerlen"), 0);
    EXPECT_TRUE(Has(p, "samplespersec"));
    EXPECT_FALSE(Has(p, "width"));
    // One time field other than zero is enough for the whole time to be written: second becomes 1
    // and year appears with the value 0.
    frame.frameTime.second = 1;
    CParamsAdapter::TransDataStruct(&frame, nullptr, nullptr, p);
    EXPECT_EQ(Get(p, "year"), 0);
    EXPECT_EQ(Get(p, "second"), 1);
}

TEST(StreamParserComponent, PushPullAndProperties)
{
    // Each test makes this call itself so that it can run alone. When both run in one process it
    // is called twice.
    initStreamParserComponentLibrary();
    // "UNKNOWN" leaves the type to be recognised from the pushed bytes.
    Component::TComPtr<IStreamParser> parser = Component::createComponentObject<IStreamParser>("UNKNOWN");
    ASSERT_TRUE(parser);
    ParserProperties properties;
    Memory::TSharedPtr<IStreamParserData> data;
    EXPECT_FALSE(parser->get(properties, data));

    const Bytes key = Pattern(16, 9);
    EXPECT_TRUE(parser->setExtInfo("encryptkey_aes", key.data(), 16));
    // The stream parser refuses a name it does not know, while the file parser below accepts the
    // same one.
    EXPECT_FALSE(parser->setExtInfo("other", key.data(), 16));

    Bytes stream = SmallStream();
    ASSERT_TRUE(parser->put(stream.data(), static_cast<unsigned>(stream.size())));
    EXPECT_EQ(Infra::getLastError(), 0);
    long long type = 0;
    EXPECT_TRUE(parser->getParam("streamtype", type));
    EXPECT_EQ(type, 6);

    ASSERT_TRUE(parser->get(properties, data));
    EXPECT_EQ(Get(properties, "frametype"), 'V');
    EXPECT_EQ(Get(properties, "framesubtype"), 1);
    EXPECT_EQ(Get(properties, "encodetype"), 2);
    EXPECT_EQ(Get(properties, "valid"), 0);
    EXPECT_EQ(Get(properties, "year"), 2020);
    // 24 bytes come before the heads, then 8, 8 and 64 for the three heads, 104 in all.
    EXPECT_EQ(Get(properties, "headerlen"), 24 + 8 + 8 + 64);
    // The sliced picture's size replaces the frame's own.
    EXPECT_EQ(Get(properties, "width"), 640);
    EXPECT_EQ(Get(properties, "n_slice"), 2);
    EXPECT_EQ(Get(properties, "blockdata_offset_4"), 1003);
    EXPECT_EQ(Get(properties, "blockpos_right_2"), 31);
    // The data object holds the whole frame, not just its body: its length is framedatalen and its
    // first byte is the frame marker's 'Q'.
    EXPECT_EQ(data->getLen(), static_cast<unsigned>(Get(properties, "framedatalen")));
    EXPECT_EQ(data->getBuffer()[0], 'Q');

    ParserProperties audio;
    ASSERT_TRUE(parser->get(audio, data));
    EXPECT_EQ(Get(audio, "frametype"), 'A');
    EXPECT_EQ(Get(audio, "encodetype"), 28);
    EXPECT_FALSE(Has(audio, "width"));
    // Both frames are taken by now, and the 48 bytes after them do not make another.
    EXPECT_FALSE(parser->get(audio, data));

    EXPECT_FALSE(parser->rev_func7());
    EXPECT_EQ(Infra::getLastError(), 0x10030010);

    // The component error texts, GBK-encoded.
    EXPECT_EQ(Infra::getErrorMessage(0), std::string("\xb3\xc9\xb9\xa6"));
    EXPECT_EQ(Infra::getErrorMessage(1), std::string("\xce\xde\xd0\xa7\xbe\xe4\xb1\xfa"));
}

TEST(FileParserComponent, ScanAndReadBack)
{
    initStreamParserComponentLibrary();
    const std::string path = testing::TempDir() + "parser-component.kav";
    {
        Bytes stream = SmallStream();
        // The stream object closes at the end of this block, which flushes the bytes before the
        // parser opens the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    }
    Component::TComPtr<IFileParser> parser = Component::createComponentObject<IFileParser>("QXAV");
    ASSERT_TRUE(parser);
    EXPECT_FALSE(parser->open(nullptr));
    EXPECT_EQ(Infra::getLastError(), 1);
    // The two failed opens leave different codes, 1 for a null path and 5 for a missing file, and
    // the same object must still open a good path afterwards.
    EXPECT_FALSE(parser->open((testing::TempDir() + "missing.kav").c_str()));
    EXPECT_EQ(Infra::getLastError(), 5);
    const Bytes key = Pattern(16, 9);
    EXPECT_TRUE(parser->setExtInfo("encryptkey_aes", key.data(), 16));
    EXPECT_TRUE(parser->setExtInfo("other", key.data(), 16));

    ASSERT_TRUE(parser->open(path.c_str()));
    FileScan scan;
    // The callback holds the bare address of scan, so scan has to stay alive until the last call.
    // The results arrive while the test waits below.
    ASSERT_TRUE(parser->startParse(IFileParser::IndexCallback(&FileScan::OnIndex, &scan)));
    // Waits at most 6000 x 10 ms, one minute, and stops as soon as the closing record has arrived.
    for (int i = 0; i < 6000 && !scan.done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(scan.done);
    EXPECT_EQ(scan.frames, 2);
    EXPECT_EQ(Get(scan.last, "process"), 100);
    EXPECT_EQ(Get(scan.last, "framecount"), 2);
    EXPECT_EQ(Get(scan.last, "keyframecount"), 1);
    EXPECT_EQ(scan.lastLength, 0u);
    for (const char* k : {"filelength", "fileduration", "createtime", "framecount", "videocount", "audiocount",
                          "keyframecount", "maxframesize"})
        EXPECT_TRUE(Has(scan.last, k)) << k;

    ParserProperties request;
    // The map is both request and answer. Indexes count from 0, so 1 asks for the audio frame, and
    // the call adds that frame's properties to the same map. Its offset is above 0 because the key
    // frame lies before it.
    request[Infra::CString("fileindex")] = 1;
    Memory::TSharedPtr<IStreamParserData> data;
    ASSERT_TRUE(parser->getFrameDataByIndexInfo(request, data));
    EXPECT_EQ(Get(request, "frametype"), 'A');
    EXPECT_EQ(Get(request, "fileindex"), 1);
    EXPECT_GT(Get(request, "fileoffset"), 0);
    EXPECT_EQ(data->getBuffer()[0], 'Q');

    unsigned int percent = 0;
    EXPECT_TRUE(parser->getProcess(percent));
    EXPECT_EQ(percent, 100u);
    EXPECT_TRUE(parser->close());
    std::remove(path.c_str());
}
