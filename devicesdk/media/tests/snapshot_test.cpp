// Snapshots against the stand-in device: the request it reads, the picture
// it sends back in pieces, and where the picture ends up.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "ManagerTestSupport.h"
#include "MediaTestSupport.h"
#include "SizedCallerRecord.h"
#include "TakenUnderLock.h"
#include "manager/Manager.h"
#include "media/SnapPicture.h"
#include "qxdvr/dvrinterface.h"

namespace {

using devsdktest::readSnapRequest;
using devsdktest::sendPicture;

// A 320x240 JPEG made by ffmpeg once per build.
const std::string& Jpeg()
{
    static const std::string picture = [] {
        const std::string path = mediatest::BuildDir() + "/snapshot.jpg";
        if (mediatest::ReadFile(path).empty())
            mediatest::Run("mkdir -p '" + mediatest::BuildDir() + "' && ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                           "testsrc=size=320x240 -frames:v 1 -f image2 '" + path + ".part.'$$ && mv '" + path +
                           ".part.'$$ '" + path + "'");
        return mediatest::ReadFile(path);
    }();
    return picture;
}

uint32_t le32(const std::string& packet, size_t at)
{
    uint32_t value;
    memcpy(&value, packet.data() + at, sizeof value);
    return value;
}

struct Snapper : mgrtest::LoggedIn {
    Snapper()
    {
        manager.ReplaceModule(ModuleSlot::SnapPicture, std::make_unique<CSnapPicture>(&manager));
    }
    CSnapPicture& snap() { return *dynamic_cast<CSnapPicture*>(manager.Module(ModuleSlot::SnapPicture)); }
    long login() const { return reinterpret_cast<long>(device); }
};

struct Seen {
    long login = 0;
    std::string bytes;
    unsigned int encode = 0, serial = 0, calls = 0;
};

// Written on the link's thread, read by the test: under its lock.
using Picture = devsdktest::TakenUnderLock<Seen>;

void remember(long login, unsigned char* buf, unsigned int length, unsigned int encode, unsigned int serial, long user)
{
    auto* picture = reinterpret_cast<Picture*>(user);
    std::lock_guard<std::mutex> guard(picture->lock);
    Seen& seen = picture->seen;
    seen.login = login;
    seen.bytes.assign(reinterpret_cast<char*>(buf), length);
    seen.encode = encode;
    seen.serial = serial;
    ++seen.calls;
}

_snap_param request(uint32_t channel, uint32_t mode, uint32_t serial)
{
    _snap_param par{};
    par.Channel = channel;
    par.Quality = 3;
    par.mode = mode;
    par.CmdSerial = serial;
    return par;
}

TEST(Snapshot, ToFileFillsBufferAndFileAndTheJpegDecodes)
{
    ASSERT_FALSE(Jpeg().empty()) << "ffmpeg made no picture";
    // A roomy buffer holds the whole picture; a short one its first part,
    // while the returned length and the file still cover all of it.
    for (const size_t room : {Jpeg().size() + 100, size_t{1000}}) {
        Snapper s;
        ASSERT_NE(nullptr, s.device);
        const std::string path = mediatest::BuildDir() + "/snap_out_" + std::to_string(room) + ".jpg";
        remove(path.c_str());
        tagNET_IN_SNAP_PIC_TO_FILE_PARAM in{};
        in.dwSize = sizeof in;
        in.stuParam = request(2, 0, 0x1234);
        strcpy(in.szFilePath, path.c_str());
        std::vector<char> buffer(room);
        tagNET_OUT_SNAP_PIC_TO_FILE_PARAM out{};
        out.dwSize = sizeof out;
        out.szPicBuf = buffer.data();
        out.dwPicBufLen = static_cast<int32_t>(room);
        auto call = std::async(std::launch::async, [&] { return s.snap().SnapPictureToFile(s.login(), &in, &out, 10000); });
        const std::string asked = readSnapRequest(s.fake);
        ASSERT_EQ(72u, asked.size());
        EXPECT_EQ(40u, le32(asked, 4));
        EXPECT_EQ(2u, le32(asked, 32));     // channel
        EXPECT_EQ(0u, le32(asked, 44));     // mode
        EXPECT_EQ(0x1234u, le32(asked, 52)); // command serial
        EXPECT_EQ(1, asked[56]);
        ASSERT_TRUE(sendPicture(s.fake, 2, Jpeg(), 0, 0x1234));
        ASSERT_EQ(0, call.get());
        EXPECT_EQ(static_cast<int32_t>(Jpeg().size()), out.dwPicBufRetLen);
        const size_t kept = std::min(room, Jpeg().size());
        EXPECT_EQ(Jpeg().substr(0, kept), std::string(buffer.data(), kept));
        EXPECT_EQ(Jpeg(), mediatest::ReadFile(path));
        EXPECT_EQ("JPEG 320x240\n", mediatest::Run("identify -format '%m %wx%h\\n' '" + path + "' 2>&1"));
        EXPECT_EQ("0\n", mediatest::Run("djpeg '" + path + "' >/dev/null 2>&1; echo $?"));
    }
}

TEST(Snapshot, QueryHandsThePictureToTheCallbackAndAStopAwaitsNone)
{
    Snapper s;
    ASSERT_NE(nullptr, s.device);
    Picture picture;
    s.snap().SetSnapRevCallBack(&remember, reinterpret_cast<long>(&picture));
    ASSERT_EQ(1, s.snap().SnapPictureQuery(s.login(), request(1, 0, 7)));
    ASSERT_FALSE(readSnapRequest(s.fake).empty());
    // A second request for the channel replaces the first one's channel.
    ASSERT_EQ(1, s.snap().SnapPictureQuery(s.login(), request(1, 0, 8)));
    ASSERT_EQ(8u, le32(readSnapRequest(s.fake), 52));
    ASSERT_TRUE(sendPicture(s.fake, 1, Jpeg(), 3, 8));
    ASSERT_TRUE(devsdktest::waitFor([&] { return picture.taken().calls > 0; }));
    const Seen seen = picture.taken();
    EXPECT_EQ(s.login(), seen.login);
    EXPECT_EQ(Jpeg(), seen.bytes);
    EXPECT_EQ(3u, seen.encode);
    EXPECT_EQ(8u, seen.serial);

    // A stop closes its channel at once: a picture after it reaches nobody.
    ASSERT_EQ(1, s.snap().SnapPictureQuery(s.login(), request(1, 0xFFFFFFFF, 9)));
    const std::string stop = readSnapRequest(s.fake);
    ASSERT_FALSE(stop.empty());
    EXPECT_EQ(0, stop[56]);
    EXPECT_EQ(nullptr, s.device->get_channel(s.device, 17, 1, 0));
    ASSERT_TRUE(sendPicture(s.fake, 1, "late", 0, 9));
    ASSERT_TRUE(sendPicture(s.fake, 0, "other", 0, 9)); // nothing open there either
    EXPECT_EQ(1, s.snap().SnapPictureQuery(s.login(), request(3, 0, 10))); // link still serves
    ASSERT_FALSE(readSnapRequest(s.fake).empty());
    EXPECT_EQ(1u, picture.taken().calls);
    s.snap().SetSnapRevCallBack(nullptr, 0);
}

TEST(Snapshot, RefusalsAndTimeout)
{
    Snapper s;
    ASSERT_NE(nullptr, s.device);
    char buffer[64];
    tagNET_IN_SNAP_PIC_TO_FILE_PARAM in{};
    in.dwSize = sizeof in;
    tagNET_OUT_SNAP_PIC_TO_FILE_PARAM out{};
    out.dwSize = sizeof out;
    out.szPicBuf = buffer;
    out.dwPicBufLen = sizeof buffer;
    tagNET_OUT_SNAP_PIC_TO_FILE_PARAM noBuffer = out;
    noBuffer.szPicBuf = nullptr;
    tagNET_IN_SNAP_PIC_TO_FILE_PARAM unsized = in;
    unsized.dwSize = 0;
    struct Case {
        const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* in;
        tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* out;
        unsigned int code;
    } cases[] = {{nullptr, &out, 0x80000007}, {&in, nullptr, 0x80000007}, {&in, &noBuffer, 0x80000007},
                 {&unsized, &out, 0x800001A7}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.code), s.snap().SnapPictureToFile(s.login(), c.in, c.out, 100));
    // An output whose declared size does not hold the buffer and its length
    // whole gives them as absent, and nothing past that size is read.
    using Out = tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;
    for (uint32_t size : {4u, static_cast<uint32_t>(offsetof(Out, szPicBuf) + 4),
                          static_cast<uint32_t>(offsetof(Out, dwPicBufLen) + 3)}) {
        devsdktest::SizedCallerRecord<Out> cut(out, size);
        EXPECT_EQ(static_cast<int>(0x80000007), s.snap().SnapPictureToFile(s.login(), &in, cut.get(), 100)) << size;
    }

    EXPECT_EQ(0, s.snap().SnapPictureToFile(12345, &in, &out, 100));
    EXPECT_EQ(0x80000004u, s.manager.GetLastError());
    EXPECT_EQ(0, s.snap().SnapPictureQuery(12345, request(0, 0, 0)));
    EXPECT_EQ(0x80000004u, s.manager.GetLastError());
    // A channel the device does not have fails at the open.
    EXPECT_EQ(static_cast<int>(0x80000005), s.snap().SnapPictureToFile(s.login(), [&] {
        static tagNET_IN_SNAP_PIC_TO_FILE_PARAM far{};
        far = in;
        far.stuParam.Channel = 99;
        return &far;
    }(), &out, 100));
    // The device never answers: timed out, and the channel is closed; an
    // older output one byte short still holds all the call needs.
    EXPECT_EQ(static_cast<int>(0x80000002), s.snap().SnapPictureToFile(s.login(), &in, &out, 200));
    devsdktest::SizedCallerRecord<Out> older(out, sizeof(Out) - 1);
    EXPECT_EQ(static_cast<int>(0x80000002), s.snap().SnapPictureToFile(s.login(), &in, older.get(), 200));
    EXPECT_EQ(nullptr, s.device->get_channel(s.device, 17, 0, 0));
}

TEST(Snapshot, ClosingTheDeviceClosesItsCaptures)
{
    Snapper s;
    ASSERT_NE(nullptr, s.device);
    ASSERT_EQ(1, s.snap().SnapPictureQuery(s.login(), request(0, 0, 1)));
    afk_channel_s* open = s.device->get_channel(s.device, 17, 0, 0);
    ASSERT_NE(nullptr, open);
    open->decRef(open);
    s.snap().CloseChannelOfDevice(s.device);
    EXPECT_EQ(nullptr, s.device->get_channel(s.device, 17, 0, 0));
}

} // namespace
