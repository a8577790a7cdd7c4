// Channels against the stand-in device over a real main link: live view and
// preview, record search, playback with pause, speed and seek, the download
// end codes, and a firmware upload that must back off while the link is full.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrdevice/dvrupgradechannel.h"

using devsdktest::at;
using devsdktest::ChannelLog;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {


afk_media_channel_param_s mediaParam(ChannelLog& log, int channel, int stream)
{
    afk_media_channel_param_s p{};
    p.fnCallback = &ChannelLog::onData;
    p.pUser = &log;
    p.nChannelID = channel;
    p.nStreamType = stream;
    return p;
}

NET_TIME day(uint32_t hour, uint32_t minute) { return NET_TIME{2024, 5, 17, hour, minute, 30}; }

// A plain 24-byte record of a record search reply.
std::string deviceRecord(unsigned char typeByte, uint32_t start, uint32_t end, uint32_t size, uint32_t cluster)
{
    std::string r(24, '\0');
    r[0] = static_cast<char>(typeByte);
    for (int i = 0; i < 4; ++i) {
        r[4 + i] = static_cast<char>(start >> (8 * i));
        r[8 + i] = static_cast<char>(end >> (8 * i));
        r[12 + i] = static_cast<char>(size >> (8 * i));
        r[16 + i] = static_cast<char>(cluster >> (8 * i));
    }
    r[20] = 2; // drive
    r[21] = 7; // hint
    return r;
}

} // namespace

TEST(DvrChannels, LiveViewStreamsToItsOpenerUntilClosed)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog view;
    afk_media_channel_param_s param = mediaParam(view, 2, 1);
    afk_channel_s* channel = d.open(1, &param);
    ASSERT_NE(nullptr, channel);

    const std::string start = d.fake.readPacket();
    ASSERT_EQ(48u, start.size());
    EXPECT_EQ(0x11, at(start, 0));
    EXPECT_EQ(1, at(start, 3));
    EXPECT_EQ(16, at(start, 4));
    EXPECT_EQ(1, at(start, 8 + 2));
    EXPECT_EQ(1, at(start, 32 + 2));
    EXPECT_EQ(0, at(start, 8 + 1));

    // A second live view of the same channel is refused.
    int error = 0;
    EXPECT_EQ(nullptr, d.open(1, &param, &error));
    EXPECT_EQ(static_cast<int>(0x90001003), error);

    const std::string frame = makePacket(0xBC, std::string(3000, 'v'), {{8, 2}});
    const std::string other = makePacket(0xBC, "x", {{8, 3}}); // no live view on channel 3
    const std::string flagged = makePacket(0xBC, "f", {{8, 2}, {16, 7}});
    // The stream arrives in pieces of any size; each packet reaches the opener whole.
    const std::string stream = frame + other + flagged;
    for (size_t i = 0; i < stream.size(); i += 700) d.fake.sendBytes(stream.substr(i, 700));
    ASSERT_TRUE(waitFor([&] { return view.count() == 2; }));
    EXPECT_EQ(frame, view.at(0).data);
    EXPECT_EQ(flagged, view.at(1).data);
    EXPECT_EQ(std::make_pair(9, 7), d.events.snapshot().at(0));

    EXPECT_EQ(1, channel->close(channel));
    const std::string stop = d.fake.readPacket();
    ASSERT_EQ(48u, stop.size());
    EXPECT_EQ(0, at(stop, 8 + 2));

    // Media after the close reaches nobody; a preview opened later still works.
    ChannelLog preview;
    afk_media_channel_param_s previewParam = mediaParam(preview, 4, 0);
    previewParam.nExtra = 4; // four-way split
    d.fake.sendBytes(frame);
    afk_channel_s* split = d.open(5, &previewParam);
    ASSERT_NE(nullptr, split);
    const std::string previewStart = d.fake.readPacket();
    ASSERT_EQ(32u, previewStart.size());
    EXPECT_EQ(2, at(previewStart, 8));
    EXPECT_EQ(2, at(previewStart, 23));
    EXPECT_EQ(4, at(previewStart, 24));
    EXPECT_EQ(1, at(previewStart, 25));
    const std::string previewFrame = makePacket(0xBC, "p", {{8, 4}});
    d.fake.sendBytes(previewFrame);
    ASSERT_TRUE(waitFor([&] { return preview.count() == 1; }));
    EXPECT_EQ(previewFrame, preview.at(0).data);
    EXPECT_EQ(2u, view.count());
    split->close(split);
}

TEST(DvrChannels, RecordSearchHandsOnParsedRecords)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog found;
    afk_search_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &found;
    param.nSearchType = 0;
    param.query.nChannel = 1;
    param.query.nRecordType = 0;
    param.query.stStartTime = day(8, 0);
    param.query.stEndTime = day(9, 0);
    afk_channel_s* search = d.open(2, &param);
    ASSERT_NE(nullptr, search);

    const std::string query = d.fake.readPacket();
    ASSERT_EQ(32u, query.size());
    EXPECT_EQ(0xA5, at(query, 0));
    EXPECT_EQ(2, at(query, 8));
    EXPECT_EQ(0, at(query, 2));
    EXPECT_EQ(2024, at(query, 9) | at(query, 10) << 8);
    EXPECT_EQ(5, at(query, 11));
    EXPECT_EQ(17, at(query, 12));
    EXPECT_EQ(8, at(query, 13));

    const uint32_t start = packDeviceTime(day(8, 10));
    const uint32_t end = packDeviceTime(day(8, 40));
    const std::string records = deviceRecord(0x91, start, end, 4096, 77) + deviceRecord(0x01, start, end, 10, 78);
    // An empty reply (96 bytes whose last 64 are zero) is passed over.
    d.fake.sendBytes(makePacket(0xB6, std::string(96, '\0')));
    d.fake.sendBytes(makePacket(0xB6, records));
    ASSERT_TRUE(waitFor([&] { return found.count() == 1; }));
    const ChannelLog::Call call = found.at(0);
    ASSERT_EQ(2 * 196, call.length);
    afk_record_file_info_s files[2];
    memcpy(files, call.data.data(), sizeof files);
    EXPECT_EQ(1u, files[0].ch);
    EXPECT_EQ(2, files[0].nRecordFileType);
    EXPECT_EQ(4096u, files[0].size);
    EXPECT_EQ(77u, files[0].startcluster);
    EXPECT_EQ(2u, files[0].driveno);
    EXPECT_EQ(7, files[0].bHint);
    EXPECT_EQ(8u, files[0].starttime.dwHour);
    EXPECT_EQ(40u, files[0].endtime.dwMinute);
    EXPECT_EQ(2024u, files[0].endtime.dwYear);
    EXPECT_EQ(4, files[1].nRecordFileType); // a picture
    search->close(search);

    // Channel 255 is a valid "all channels" query on a four-channel device.
    param.query.nChannel = 255;
    afk_channel_s* all = d.open(2, &param);
    ASSERT_NE(nullptr, all);
    EXPECT_EQ(0xFF, at(d.fake.readPacket(), 8));
    all->close(all);
}

TEST(DvrChannels, PlaybackWithPauseSpeedSeekAndEnd)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog played;
    afk_download_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &played;
    param.nMode = kDownloadRecord;
    param.info.ch = 1;
    param.info.starttime = day(8, 10);
    param.info.endtime = day(8, 40);
    param.info.driveno = 0x0102;
    param.info.startcluster = 0x11223344;
    param.info.nRecordFileType = 1;
    param.byIFrames = 3;
    afk_channel_s* playback = d.open(3, &param);
    ASSERT_NE(nullptr, playback);

    const auto opening = d.fake.readPackets(2);
    ASSERT_EQ(2u, opening.size());
    EXPECT_EQ(0xC9, at(opening[0], 0)); // the stop form goes first
    const std::string& start = opening[1];
    EXPECT_EQ(0xC2, at(start, 0));
    EXPECT_EQ(2, at(start, 8));
    EXPECT_EQ(0, at(start, 2));
    EXPECT_EQ(2024, at(start, 9) | at(start, 10) << 8);
    EXPECT_EQ(0x02, at(start, 16));
    EXPECT_EQ(0x11223344u, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(start.data()) + 17));
    EXPECT_EQ(3, at(start, 24));
    EXPECT_EQ(0x01, at(start, 26));

    EXPECT_EQ(1, playback->pause(playback, 1));
    std::string packet = d.fake.readPacket();
    EXPECT_EQ(0xCC, at(packet, 0));
    EXPECT_EQ(0, at(packet, 1)); // paused
    EXPECT_EQ(1, playback->pause(playback, 0));
    EXPECT_EQ(1, at(d.fake.readPacket(), 1)); // resumed

    afk_playspeed_control_param_s speed{1, 2, 4, 1, 9, 0};
    EXPECT_EQ(1, playback->set_info(playback, 2, &speed));
    packet = d.fake.readPacket();
    EXPECT_EQ(0xCE, at(packet, 0));
    EXPECT_EQ(9, at(packet, 11));
    EXPECT_EQ(1, at(packet, 12));
    EXPECT_EQ(2, at(packet, 13));
    EXPECT_EQ(4, at(packet, 14));

    int seek[2] = {5000, 700};
    EXPECT_EQ(1, playback->set_info(playback, 0, seek));
    packet = d.fake.readPacket();
    EXPECT_EQ(0xCA, at(packet, 0));
    EXPECT_EQ(5000u, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(packet.data()) + 9));
    EXPECT_EQ(700u, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(packet.data()) + 16));

    // Data, then a last piece whose header announces the end (18 at offset 15).
    d.fake.sendBytes(makePacket(0xBB, "first", {{8, 2}, {1, 52}}));
    d.fake.sendBytes(makePacket(0xBB, "last", {{8, 2}, {15, 18}}));
    ASSERT_TRUE(waitFor([&] { return played.count() == 3; }));
    EXPECT_EQ("first", played.at(0).data);
    EXPECT_EQ(1, played.at(0).status); // frame-rate code 52: one frame a second
    EXPECT_EQ("last", played.at(1).data);
    EXPECT_EQ(-1, played.at(2).length);

    // An error code with no data ends the download with -2 and an event.
    d.fake.sendBytes(makePacket(0xBB, "", {{8, 2}, {14, 3}}));
    ASSERT_TRUE(waitFor([&] { return played.count() == 4; }));
    EXPECT_EQ(-2, played.at(3).length);
    EXPECT_EQ(std::make_pair(10, 3), d.events.snapshot().back());

    EXPECT_EQ(1, playback->close(playback));
    EXPECT_EQ(0xC9, at(d.fake.readPacket(), 0));
}

TEST(DvrChannels, DownloadEndCodesByMode)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    // Header-only packets and their ends, as the download channel reports them.
    struct Case {
        int mode;
        std::string packet;
        int length;
        intptr_t status;
    };
    const Case cases[] = {
        {kDownloadRecord, makePacket(0xBB, "", {{8, 1}}), 0, 0},
        {kDownloadConfig, makePacket(0xF3, "", {{8, 0xFF}}), -1, 0},
        {kDownloadConfig, makePacket(0xF3, "cfg", {{8, 2}}), 3, 0},
        {kDownloadConfig, makePacket(0xF3, "cfg", {{8, 2}, {12, 2}}), static_cast<int>(0x9009000B), 0},
        {kDownloadList, makePacket(0xD2, "list", {{8, 3}}), 36, 3},
    };
    for (const Case& c : cases) {
        ChannelLog log;
        afk_download_channel_param_s param{};
        param.fnCallback = &ChannelLog::onData;
        param.pUser = &log;
        param.nMode = c.mode;
        CDvrDownLoadChannel channel(d.device, 3, param);
        channel.OnRespond(reinterpret_cast<unsigned char*>(const_cast<char*>(c.packet.data())),
                          static_cast<int>(c.packet.size()));
        ASSERT_EQ(1u, log.count()) << c.mode;
        EXPECT_EQ(c.length, log.at(0).length) << c.mode;
        EXPECT_EQ(c.status, log.at(0).status) << c.mode;
    }
}

namespace {

struct UpgradeLog {
    std::mutex mutex;
    std::vector<std::array<intptr_t, 3>> calls;
    static int onUpgrade(void*, intptr_t a, intptr_t b, int status, void* user)
    {
        auto* self = static_cast<UpgradeLog*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->calls.push_back({a, b, status});
        return 0;
    }
    bool has(intptr_t a, intptr_t b, int status)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& c : calls)
            if (c[0] == a && c[1] == b && c[2] == status) return true;
        return false;
    }
};


} // namespace

TEST(DvrChannels, FirmwareUploadBacksOffWhileTheLinkIsFull)
{
    LinkedDevice d(5, devsdktest::deviceInfo(), &devsdktest::narrowLink<2>);
    ASSERT_TRUE(d.connected);
    std::string firmware(256 * 1024 + 100, '\0');
    for (size_t i = 0; i < firmware.size(); ++i) firmware[i] = static_cast<char>(i * 7 + i / 1024);
    char path[] = "/tmp/strovin-firmware-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_NE(-1, fd);
    ASSERT_EQ(static_cast<ssize_t>(firmware.size()), write(fd, firmware.data(), firmware.size()));
    ::close(fd);

    UpgradeLog progress;
    afk_upgrade_channel_param_s param{};
    param.cbUpgrade = &UpgradeLog::onUpgrade;
    param.pUser = &progress;
    snprintf(param.szFilePath, sizeof param.szFilePath, "%s", path);
    param.nFileSize = static_cast<uint32_t>(firmware.size());
    param.byUpgradeType = 1;
    param.bFirstPacket = 1;
    param.nPacketValue = 0x55;
    afk_channel_s* upgrade = d.open(4, &param);
    ASSERT_NE(nullptr, upgrade);

    const std::string control = d.fake.readPacket();
    EXPECT_EQ(0xC7, at(control, 0));
    EXPECT_EQ(1, at(control, 8));
    EXPECT_EQ("start", control.substr(10, 5));
    EXPECT_EQ(1, at(control, 24));
    EXPECT_EQ(firmware.size(), dvrproto::getLe32(reinterpret_cast<const unsigned char*>(control.data()) + 28));

    d.fake.sendBytes(makePacket(0xBA, "", {{9, 's'}, {10, 't'}, {11, 'a'}, {12, 'r'}, {13, 't'}}));
    ASSERT_TRUE(waitFor([&] { return progress.has(0, 0, 1); }));
    EXPECT_EQ(1, upgrade->set_info(upgrade, 0, nullptr));

    // Far more than the narrowed link and its two-packet queue can hold
    // waits in the worker until the device reads again.
    ASSERT_TRUE(waitFor([&] { return progress.has(static_cast<intptr_t>(firmware.size()), 2048, 0); }));
    usleep(200 * 1000);
    // Not all of it went: the worker is holding back, not dropping blocks.
    EXPECT_FALSE(progress.has(static_cast<intptr_t>(firmware.size()), static_cast<intptr_t>(firmware.size()), 0));
    const size_t blocks = (firmware.size() + 1023) / 1024;
    std::string received;
    for (size_t i = 0; i < blocks; ++i) {
        const std::string block = d.fake.readPacket();
        ASSERT_EQ(0xC7, at(block, 0)) << i;
        ASSERT_EQ(i, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(block.data()) + 10)) << i;
        ASSERT_EQ(i == 0 ? 4 : 3, at(block, 24)) << i;
        received += block.substr(32);
    }
    EXPECT_TRUE(received == firmware);
    const std::string end = d.fake.readPacket();
    EXPECT_EQ(2, at(end, 24));
    EXPECT_EQ(std::string("End", 4), end.substr(10, 4));
    EXPECT_EQ(0x55, at(end, 9));
    EXPECT_TRUE(progress.has(static_cast<intptr_t>(firmware.size()), static_cast<intptr_t>(firmware.size()), 0));
    EXPECT_FALSE(progress.has(0, 0, 3));

    d.fake.sendBytes(makePacket(0xBA, "", {{9, 'r'}, {10, 'i'}, {11, 'g'}, {12, 'h'}, {13, 't'}}));
    ASSERT_TRUE(waitFor([&] { return progress.has(0, 0, 2); }));
    upgrade->close(upgrade);
    unlink(path);
}

TEST(DvrChannels, ClosingWaitsForACallbackInUse)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    struct Blocking {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool release = false;
        int calls = 0;
        static int onData(void*, unsigned char*, unsigned int, void*, void* user)
        {
            auto* self = static_cast<Blocking*>(user);
            std::unique_lock<std::mutex> lock(self->mutex);
            ++self->calls;
            self->entered = true;
            self->changed.notify_all();
            self->changed.wait(lock, [&] { return self->release; });
            return 0;
        }
    } blocking;
    afk_media_channel_param_s param{};
    param.fnCallback = &Blocking::onData;
    param.pUser = &blocking;
    param.nChannelID = 0;
    afk_channel_s* channel = d.open(1, &param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();
    d.fake.sendBytes(makePacket(0xBC, "frame", {{8, 0}}));
    {
        std::unique_lock<std::mutex> lock(blocking.mutex);
        ASSERT_TRUE(blocking.changed.wait_for(lock, std::chrono::seconds(10), [&] { return blocking.entered; }));
    }
    // The module logs out while the frame is still in its callback: the
    // close waits for the callback, and the device outlives the channel.
    d.device->dev_addref(d.device);
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        channel->close(channel);
        d.device->close(d.device);
        d.device->dev_decref(d.device);
        closed = true;
    });
    usleep(100 * 1000);
    EXPECT_FALSE(closed.load());
    {
        std::lock_guard<std::mutex> lock(blocking.mutex);
        blocking.release = true;
        blocking.changed.notify_all();
    }
    closer.join();
    EXPECT_TRUE(closed.load());
    EXPECT_EQ(1, blocking.calls);
}
