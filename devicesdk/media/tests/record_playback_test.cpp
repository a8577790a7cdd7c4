// Playback of the stand-in device's recordings made by ffmpeg: the data
// callback gets the files' bytes in order, positions run to the total and
// end once, pause, speed and seek reach the device, a slow consumer pauses
// the device, and a stop in the middle is clean.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RecordTestSupport.h"
#include "FakeDeviceMedia.h"
#include "manager/ModuleHooks.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"

using devsdktest::textValue;
using devsdktest::waitFor;
using recordtest::at;
using recordtest::Recorder;

namespace {

// What one playback delivered, filled by the callbacks and read by the test's thread. The lock
// guards bytes and positions, and the two counters are atomic so they can be read without it. It
// must outlive its playback, because the callbacks hold a bare pointer to it.
struct Played {
    std::mutex lock;
    std::string bytes;
    // Pairs of total and done, in the order reported. A done of 0xFFFFFFFF marks the end.
    std::vector<std::pair<uint32_t, uint32_t>> positions;
    std::atomic<int> dataCalls{0};
    std::atomic<int> refuseFirst{0}; // calls answered 0 (kept) before taking
    // Run by the first data call before it takes anything (the callback
    // thread alone touches it once the playback started).
    std::function<void()> beforeFirst;
    // Returns a copy made under the lock, so the caller can compare it while data still arrives.
    std::string text() {
        std::lock_guard<std::mutex> guard(lock);
        return bytes;
    }
    size_t size() {
        std::lock_guard<std::mutex> guard(lock);
        return bytes.size();
    }
    // Looks at the last position only, so it turns true once the end mark is the latest report. A
    // playback started without a position callback never gets there.
    bool ended() {
        std::lock_guard<std::mutex> guard(lock);
        return !positions.empty() && positions.back().second == 0xFFFFFFFF;
    }
};

// Data callback. An answer of 0 means the piece was not taken and is to be offered again, 1 that
// it was consumed. Refused calls are counted in dataCalls too, but store nothing.
int collectPlayed(long, uint32_t type, unsigned char* data, uint32_t length, long user)
{
    auto* p = reinterpret_cast<Played*>(user);
    ++p->dataCalls;
    if (p->refuseFirst > 0) {
        --p->refuseFirst;
        return 0;
    }
    if (p->beforeFirst) {
        // The hook is moved out and the member cleared before it runs, so it runs once; a
        // moved-from std::function is not guaranteed to be empty. It runs before the lock is
        // taken, so a long wait in it does not block size() or ended() on the test's thread.
        const std::function<void()> hook = std::move(p->beforeFirst);
        p->beforeFirst = nullptr;
        hook();
    }
    std::lock_guard<std::mutex> guard(p->lock);
    EXPECT_EQ(0u, type);
    EXPECT_LE(length, 1024u);
    p->bytes.append(reinterpret_cast<char*>(data), length);
    return 1;
}

// Position callback. It only records, and the tests judge the order and the end mark afterwards.
void onPosition(long, uint32_t total, uint32_t done, long user)
{
    auto* p = reinterpret_cast<Played*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->positions.emplace_back(total, done);
}

std::string concat(const std::vector<std::string>& parts)
{
    std::string all;
    for (const std::string& part : parts) all += part;
    return all;
}

// Plays channel 0 from 08:00:00 to 08:00:20 without a window, with both callbacks writing to the
// same Played. Returns the playback handle, or 0 on failure, when the reason is in the manager's
// last error.
long playDay(Recorder& d, Played& p, int direction = 0)
{
    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    return d.records().PlayBackByTimeEx(d.login(), 0, &from, &to, &onPosition, reinterpret_cast<long>(&p), nullptr,
                                        &collectPlayed, reinterpret_cast<long>(&p), direction, 0, nullptr, 0, 0, 5000,
                                        nullptr);
}

} // namespace

// Runs once for each container format, with a new device each time. The bytes are compared first,
// then the packet counts, then the positions, and last the life of the handle after the end.
TEST(RecordPlayback, ByTimeDeliversTheRecordingsBytesInOrder)
{
    for (bool programStream : {false, true}) {
        SCOPED_TRACE(programStream ? "program stream" : "transport stream");
        const std::vector<std::string> paths = recordtest::RecordingFiles(programStream);
        const std::vector<std::string> contents = recordtest::Contents(paths);
        for (const std::string& c : contents) ASSERT_FALSE(c.empty()) << "ffmpeg made no recording";
        Recorder d;
        ASSERT_NE(nullptr, d.device);
        d.serve(devsdktest::recordingsOf(contents, 2));
        Played p;
        // The first three calls answer 0 and store nothing. Were a refused piece skipped instead
        // of offered again, the bytes below would come up short.
        p.refuseFirst = 3; // the same piece comes again
        const long handle = playDay(d, p);
        ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
        ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
        const std::string all = concat(contents);
        // The sizes are compared before the contents, and the contents through a plain bool, so
        // that a mismatch does not print whole recordings.
        ASSERT_EQ(all.size(), p.size());
        EXPECT_TRUE(all == p.text());
        int sourcePackets = 0;
        for (size_t i = 0; i < contents.size(); ++i)
            sourcePackets += recordtest::PacketCount(contents[i], "source_" + std::to_string(i));
        // Guards the comparison after it: if no packets could be counted at all, 0 would equal 0
        // and prove nothing.
        EXPECT_GT(sourcePackets, 0);
        EXPECT_EQ(sourcePackets, recordtest::PacketCount(p.text(), programStream ? "played.ps" : "played.ts"));
        {
            // Seconds played out of six, never backwards, and one end.
            std::lock_guard<std::mutex> guard(p.lock);
            // Positions may repeat but not fall, so each is held against the one before.
            uint32_t last = 0;
            int ends = 0;
            for (const auto& position : p.positions) {
                EXPECT_EQ(6u, position.first);
                // The end mark is not a number of seconds. It is counted and skipped so that it
                // does not become the value later positions are measured against.
                if (position.second == 0xFFFFFFFF) {
                    ++ends;
                    continue;
                }
                EXPECT_GE(position.second, last);
                last = position.second;
            }
            EXPECT_EQ(1, ends);
        }
        // Finished, the handle still answers until it is stopped.
        EXPECT_EQ(0, d.records().PausePlayBack(handle, 1));
        EXPECT_EQ(0, d.records().StopPlayBack(handle));
        // The first stop used up the handle, so a second one gets 0x80000004, the same code as a
        // handle that never existed.
        EXPECT_EQ(static_cast<int>(0x80000004), d.records().StopPlayBack(handle));
        EXPECT_EQ(0u, d.records().PlayBackCount());
    }
}

// Queries the day's files and plays the middle one by its record. The bytes must match, and so
// must the checksums of the decoded frames.
TEST(RecordPlayback, ByFileDecodesLikeTheSource)
{
    const std::vector<std::string> paths = recordtest::RecordingFiles(false);
    const std::vector<std::string> contents = recordtest::Contents(paths);
    ASSERT_FALSE(contents[1].empty());
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    const auto recordings = devsdktest::recordingsOf(contents, 2);
    d.serve(recordings);
    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    // There is room for eight entries, more than the three expected. The length passed to the
    // query is in bytes, 196 for each entry.
    std::vector<NET_RECORDFILE_INFO> files(8);
    int count = 0;
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(), 8 * 196, &count, 5000,
                                            0, 0));
    ASSERT_EQ(3, count);
    Played p;
    const long handle = d.records().PlayBackByRecordFileEx(d.login(), &files[1], nullptr, &onPosition,
                                                           reinterpret_cast<long>(&p), &collectPlayed,
                                                           reinterpret_cast<long>(&p), 0, nullptr, 0, 1, 5000, nullptr);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
    ASSERT_TRUE(contents[1] == p.text());
    const std::string played = mediatest::BuildDir() + "/played_by_file.ts";
    {
        // The inner block closes the stream, so the file is completely written before it is
        // decoded below.
        std::ofstream out(played, std::ios::binary);
        out << p.text();
    }
    const auto digests = mediatest::FrameMd5(paths[1]);
    // Without this check two empty lists of checksums would also compare equal.
    EXPECT_EQ(50u, digests.size());
    EXPECT_EQ(digests, mediatest::FrameMd5(played));
    {
        std::lock_guard<std::mutex> guard(p.lock);
        ASSERT_FALSE(p.positions.empty());
        // Played by file, the total is the file's size from its record, not seconds as in a
        // playback by time.
        EXPECT_EQ(std::make_pair(files[1].size, 0xFFFFFFFFu), p.positions.back());
    }
    EXPECT_EQ(0, d.records().StopPlayBack(handle));
}

// Steers a running playback and reads back what the device was sent. The playback is held before
// its end, so the controls do not race against the stream running out.
TEST(RecordPlayback, PauseSpeedAndSeekReachTheDevice)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    d.recorder->setChunk(2048);
    d.recorder->holdBeforeEnd(true); // still running while it is steered
    Played p;
    const long handle = playDay(d, p);
    ASSERT_NE(0, handle);
    EXPECT_EQ(0, d.records().PausePlayBack(handle, 1));
    EXPECT_EQ(0, d.records().PausePlayBack(handle, 2)); // anything but 1 resumes
    // Each fast step doubles the speed and each slow step halves it: from 1 to 2, 4 and 8, back to
    // 4, and normal returns to 1. This gives the five speed requests compared below.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, d.records().FastPlayBack(handle));
    EXPECT_EQ(0, d.records().SlowPlayBack(handle));
    EXPECT_EQ(0, d.records().NormalPlayBack(handle));
    // The requests are waited for, since a control may return before the device has recorded its
    // text. The pauses were sent before the speeds, so they get no wait of their own.
    ASSERT_TRUE(waitFor([&] { return d.recorder->texts("PlayBack.CtlSpeed").size() == 5; }));
    // The device's numbers run opposite to the call's: PausePlayBack with 1 sends Pause:0, and
    // resuming sends Pause:1.
    const auto pauses = d.recorder->texts("PlayBack.Pause");
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ("0", textValue(pauses[0], "Pause:"));
    EXPECT_EQ("1", textValue(pauses[1], "Pause:"));
    std::vector<std::string> speeds, modes;
    for (const std::string& text : d.recorder->texts("PlayBack.CtlSpeed")) {
        speeds.push_back(textValue(text, "speed:"));
        modes.push_back(textValue(text, "speedMode:"));
    }
    EXPECT_EQ((std::vector<std::string>{"2", "4", "8", "4", "1"}), speeds);
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0", "0", "0"}), modes);

    // A gap between two files and the very first second are refused; one
    // second into the third file switches to it and seeks within it.
    EXPECT_EQ(static_cast<int>(0x80000007), d.records().SeekPlayBack(handle, 3, 0xFFFFFFFF));
    EXPECT_EQ(static_cast<int>(0x80000007), d.records().SeekPlayBack(handle, 0, 0xFFFFFFFF));
    EXPECT_EQ(static_cast<int>(0x80000007), d.records().SeekPlayBack(handle, 0xFFFFFFFF, 3));
    // Nine seconds after 08:00:00 is 08:00:09. The third file starts at 08:00:08, so the device is
    // sent that file's start and an offset of 1 within it.
    EXPECT_EQ(0, d.records().SeekPlayBack(handle, 9, 0xFFFFFFFF));
    ASSERT_TRUE(waitFor([&] { return !d.recorder->texts("PlayBack.Offset").empty(); }));
    const std::string seek = d.recorder->texts("PlayBack.Offset").back();
    EXPECT_EQ("1", textValue(seek, "OffsetType:"));
    EXPECT_EQ("1", textValue(seek, "Length:"));
    // The list also holds the requests from the start of the playback, so any one that begins at
    // 08:00:08 will do.
    bool switched = false;
    for (const std::string& text : d.recorder->texts("PlayBack.General"))
        switched = switched || textValue(text, "StartTime:") == "2026&12&17&8&0&8";
    EXPECT_TRUE(switched);
    // Lets the device finish. The hold has to go before the wait, which is for the end mark.
    d.recorder->holdBeforeEnd(false);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
    // After the seek the data ends with the third recording's tail.
    const std::string tail = contents[2].substr(contents[2].size() / 2);
    // Only the end of the data is compared, because how much had arrived before the seek depends
    // on timing. One second into a two-second file is taken as half its bytes.
    EXPECT_EQ(tail, p.text().substr(p.size() - tail.size()));
    EXPECT_EQ(0, d.records().StopPlayBack(handle));
}

// Sends more than the buffer can hold to a consumer that is stalled on purpose. The device must be
// told to pause and later to go on, and not a byte may be lost.
TEST(RecordPlayback, SlowConsumerPausesTheDeviceAtTheHighMark)
{
    const std::string big = mediatest::BuildDir() + "/record_big_cbr.ts";
    // The recording is made only if the build directory does not hold one yet. It is written under
    // a name with the shell's process number and then renamed, so another run at the same time
    // does not read half a file.
    if (mediatest::ReadFile(big).empty())
        mediatest::Run("mkdir -p '" + mediatest::BuildDir() + "' && ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                       "testsrc2=size=640x480:rate=25 -t 3 -c:v mpeg2video -b:v 24M -minrate 24M -maxrate 24M -bufsize 4M "
                       "-f mpegts '" + big +
                       ".part.'$$ && mv '" + big + ".part.'$$ '" + big + "'");
    const std::string content = mediatest::ReadFile(big);
    // At more than 6 MiB the recording cannot fit into the 4 MiB buffer, so a stalled consumer is
    // bound to fill it to the high mark.
    ASSERT_GT(content.size(), 6u << 20) << "ffmpeg made no large recording";
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf({content}, 3));
    // At about 2 MB/s: pausing takes effect within the buffer's headroom
    // above the high mark (a fifth of 4 MiB, some 400 ms of the stream).
    d.recorder->setChunk(32768);
    // 32768 bytes every 16 ms are 2,048,000 bytes a second. A fifth of 4 MiB is about 838,861
    // bytes, which that rate fills in some 0.41 s.
    d.recorder->setPaceMs(16);
    Played p;
    // The consumer takes nothing until the device was paused: the buffer
    // reaches the high mark whatever the speeds of the two sides.
    p.beforeFirst = [&] {
        // Runs on the callback's thread, so delivery stands still while the device goes on
        // sending. The limit turns a pause that never comes into a failed check instead of a hang.
        EXPECT_TRUE(waitFor([&] { return !d.recorder->texts("PlayBack.Pause").empty(); }, 120000));
    };
    // The hook above is set before the playback starts, because from then on the callback's thread
    // may use it.
    const long handle = playDay(d, p);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }, 120000));
    // Nothing lost: the 4 MiB buffer paused the device instead of growing.
    EXPECT_EQ(content.size(), p.size());
    EXPECT_TRUE(content == p.text());
    const auto pauses = d.recorder->texts("PlayBack.Pause");
    // At least one pause and one resume are needed for everything to arrive. More pairs may
    // follow, depending on how the two sides run, so only the first two are checked.
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ("0", textValue(pauses[0], "Pause:"));
    EXPECT_EQ("1", textValue(pauses[1], "Pause:"));
    EXPECT_EQ(0, d.records().StopPlayBack(handle));
}

// Stops three playbacks in the middle, one after another on the same login, then leaves a fourth
// to be ended by the logout.
TEST(RecordPlayback, StopInTheMiddleAndLogoutEndPlaybacks)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(true));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    d.recorder->setChunk(256);
    // Pieces of 256 bytes, 1 ms apart, keep the stream slow enough that it is still running when
    // the stop comes.
    d.recorder->setPaceMs(1);
    for (int round = 0; round < 3; ++round) {
        Played p;
        const long handle = playDay(d, p);
        ASSERT_NE(0, handle);
        ASSERT_TRUE(waitFor([&] { return p.size() > 4096; }));
        EXPECT_EQ(0, d.records().StopPlayBack(handle));
        // The count is taken after the stop has returned and must not move during the next 100 ms.
        // A later callback would write to p, which is gone at the end of the round.
        const int calls = p.dataCalls;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(calls, p.dataCalls.load()) << "a callback after the stop returned";
        // What arrived must be an unbroken beginning of the first recording, wherever the stop
        // fell.
        EXPECT_TRUE(contents[0].compare(0, p.size(), p.text()) == 0);
    }
    // This playback gets no stop of its own. left is destroyed before d, so the logout has to end
    // the playback while left still exists.
    Played left;
    ASSERT_NE(0, playDay(d, left));
    ASSERT_TRUE(waitFor([&] { return left.size() > 0; }));
    EXPECT_EQ(1u, d.records().PlayBackCount());
    d.manager.Logout_Dev(d.login());
    EXPECT_EQ(0u, d.records().PlayBackCount());
}

// Each start must return 0 with its own error code: 0x80000018 when no recording is found to play,
// 0x80000007 for bad arguments.
TEST(RecordPlayback, EmptyWindowAndArgumentsFailBeforeAnyChannel)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::minuteRecordings(2));
    Played p;
    // The device's two recordings cover the minutes from 08:00, so nothing lies between 10 and 11
    // o'clock.
    NET_TIME from = at(10, 0, 0), to = at(11, 0, 0);
    EXPECT_EQ(0, d.records().PlayBackByTimeEx(d.login(), 0, &from, &to, nullptr, 0, nullptr, &collectPlayed,
                                              reinterpret_cast<long>(&p), 0, 0, nullptr, 0, 0, 0, nullptr));
    EXPECT_EQ(0x80000018u, d.manager.GetLastError());
    // Backward with no wait allows no query at all.
    NET_TIME morning = at(8, 0, 0), noon = at(12, 0, 0);
    // The count is taken first, because the forward attempt above may already have queried the
    // device.
    const size_t queries = d.recorder->queryStarts().size();
    EXPECT_EQ(0, d.records().PlayBackByTimeEx(d.login(), 0, &morning, &noon, nullptr, 0, nullptr, &collectPlayed,
                                              reinterpret_cast<long>(&p), 1, 0, nullptr, 0, 0, 0, nullptr));
    EXPECT_EQ(0x80000018u, d.manager.GetLastError());
    EXPECT_EQ(queries, d.recorder->queryStarts().size());
    // With neither a window nor a data callback there is nowhere for the data to go, so the
    // arguments are refused although recordings exist.
    EXPECT_EQ(0, d.records().PlayBackByTimeEx(d.login(), 0, &morning, &noon, nullptr, 0, nullptr, nullptr, 0, 0, 0,
                                              nullptr, 0, 0, 0, nullptr));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    // 0x1234 was never given out as a handle. It is looked up and refused with 0x80000004.
    EXPECT_EQ(static_cast<int>(0x80000004), d.records().StopPlayBack(0x1234));
    EXPECT_EQ(static_cast<int>(0x80000004), d.records().PausePlayBack(0x1234, 1));
    // Nothing was asked to play.
    EXPECT_TRUE(d.recorder->texts("PlayBack.General").empty());
}

// Turns a byte position over several files into seconds played. The hole between the files does
// not count: only their own durations add up.
TEST(RecordPlayback, SecondsPlayedFollowTheFilesDurations)
{
    st_NetPlayBack_Info info;
    NET_RECORDFILE_INFO files[2] = {};
    files[0].starttime = at(8, 0, 0);
    files[0].endtime = at(8, 10, 0);
    files[0].size = 1000;
    files[1].starttime = at(9, 0, 0);
    files[1].endtime = at(9, 10, 0);
    files[1].size = 1000;
    info.pRecordFiles = files;
    info.nrflen = 2;
    // 1500 bytes are the whole first file, 600 s, and half of the second, 300 s, together 900. 500
    // bytes are half of the first, 300. 5000 bytes exceed both files and stop at their sum, 1200.
    EXPECT_EQ(900u, GetOffsetTimeByByte(info, 1500));
    EXPECT_EQ(300u, GetOffsetTimeByByte(info, 500));
    EXPECT_EQ(1200u, GetOffsetTimeByByte(info, 5000));
    files[0].size = 0; // a file of no size adds its time, never a share of it
    EXPECT_EQ(0u, GetOffsetTimeByByte(info, 0));
    // The first file's 600 s are added whole and the 500 bytes count against the second: 600 +
    // 500/1000 of 600 makes 900. At 0 bytes, just above, the first file's time is not added yet.
    EXPECT_EQ(900u, GetOffsetTimeByByte(info, 500));
    // nrflen still says 2, so the missing list itself has to be noticed before any entry is read.
    info.pRecordFiles = nullptr;
    EXPECT_EQ(0u, GetOffsetTimeByByte(info, 1500));
}

// Compares a playback with a window, whose calls reach a render, with one without, where the same
// calls get error codes. It ends with the connection id of the second.
TEST(RecordPlayback, RenderOperationsOfAWindowPlayback)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    Played p;
    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    // The address of this int serves as the window. What matters is that it is not null, so that a
    // render is created.
    int window = 0;
    // No position callback is passed, so p.ended() would stay false. The wait below counts bytes
    // instead.
    const long handle = d.records().PlayBackByTimeEx(d.login(), 0, &from, &to, nullptr, 0, &window, &collectPlayed,
                                                     reinterpret_cast<long>(&p), 0, 0, nullptr, 0, 0, 5000, nullptr);
    ASSERT_NE(0, handle);
    // The render passes the pieces on to the data callback as well.
    ASSERT_TRUE(waitFor([&] { return p.size() == contents[0].size() + contents[1].size() + contents[2].size(); }));
    auto& r = d.records();
    EXPECT_EQ(0, r.CapturePicture(handle, "/tmp/never-written.bmp", 0));
    EXPECT_EQ(static_cast<int>(0x80000080), r.SetDisplayRegion(handle, 0, nullptr, nullptr, 1));
    EXPECT_EQ(static_cast<int>(0x8000019E), r.PlayEnableLargePicAdjustment(handle, 1));
    EXPECT_EQ(0, r.StepPlayBack(handle, 0));
    EXPECT_EQ(0, r.SetFramePlayBack(handle, 12));
    int fileRate = 0, playRate = 0;
    EXPECT_EQ(0, r.GetFramePlayBack(handle, &fileRate, &playRate));
    // Closing takes no handle, so which playback has the sound is remembered between calls. With
    // none open the close returns -1, before the open as well as after the first close.
    EXPECT_EQ(static_cast<int>(0xFFFFFFFF), r.Decoder_CloseSound());
    EXPECT_EQ(0, r.Decoder_OpenSound(handle));
    EXPECT_EQ(0, r.Decoder_CloseSound());
    EXPECT_EQ(static_cast<int>(0xFFFFFFFF), r.Decoder_CloseSound());
    EXPECT_EQ(static_cast<int>(0x80000007), r.GetDecoderVideoEffect(handle, nullptr, nullptr, nullptr, nullptr));
    // The start and end come back as the window asked for, 08:00:00 and 08:00:20, not as the times
    // of the files found in it.
    NET_TIME osd{}, start{}, end{};
    EXPECT_EQ(0, r.GetPlayBackOsdTime(handle, &osd, &start, &end));
    EXPECT_EQ(8u, start.dwHour);
    EXPECT_EQ(20u, end.dwSecond);
    EXPECT_EQ(0, r.StopPlayBack(handle));

    // Without a window there is no render to ask.
    Played q;
    const long plain = playDay(d, q);
    ASSERT_NE(0, plain);
    // Both are set to 0 again, so the -1 found afterwards shows that the refused call wrote to its
    // outputs.
    fileRate = playRate = 0;
    EXPECT_EQ(static_cast<int>(0x80000004), r.GetFramePlayBack(plain, &fileRate, &playRate));
    EXPECT_EQ(-1, fileRate);
    EXPECT_EQ(-1, playRate);
    EXPECT_EQ(static_cast<int>(0x80000001), r.StepPlayBack(plain, 0));
    EXPECT_EQ(static_cast<int>(0x80000190), r.SetPlaybackYUVCallBack(plain, nullptr, 0));
    uint32_t id = 0;
    EXPECT_EQ(0, r.GetPlayBackConnectId(plain, id));
    // Two sessions, because the stopped window playback and this one each opened their own.
    EXPECT_EQ(2u, d.recorder->sessions());
    // Only the low 24 bits of the id are compared; the top byte is left out of the check.
    EXPECT_EQ(101u, id & 0xFFFFFF);
    // A replaced sub-connection: the old session goes, the new id stays.
    const size_t deletes = d.recorder->texts("ControlConnection.Passive").size();
    r.SetPlayBackConnectID(plain, 0x777);
    EXPECT_EQ(0, r.GetPlayBackConnectId(plain, id));
    EXPECT_EQ(0x777u, id);
    // Exactly one more deletion than before the replacement: the old session was closed, and
    // closed once.
    EXPECT_EQ(deletes + 1, d.recorder->texts("ControlConnection.Passive").size());
    EXPECT_EQ(0, r.StopPlayBack(plain));
}

// Asks for three channels in one stream and checks how the parameters are written into the
// request, then that controls meant for a single recording are refused.
TEST(RecordPlayback, SeveralChannelsAsOneStream)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    Played p;
    __NET_MULTI_PLAYBACK_PARAM in{};
    in.dwSize = sizeof in;
    in.nChannelNum = 3;
    // The caller counts channels from 0 and the request from 1, so 0, 4 and 15 go out as 1&5&16.
    in.nChannels[0] = 0;
    in.nChannels[1] = 4;
    in.nChannels[2] = 15;
    in.nType = 1;
    in.stStartTime = at(8, 0, 0);
    in.stEndTime = at(8, 0, 20);
    in.nFPS = 10;
    in.nBitRate = 2048;
    // The text has 25 characters, of which the request carries the first sixteen, ending in "wha".
    snprintf(in.szResolution, sizeof in.szResolution, "%s", "1280x720 and what follows");
    in.fDownLoadDataCallBack = &collectPlayed;
    in.dwDataUser = reinterpret_cast<long>(&p);
    const long handle = d.records().MultiPlayBack(d.login(), &in);
    ASSERT_NE(0, handle);
    // No position callback is set in the input, so the end is recognised by the size of the data,
    // here that of the first recording.
    ASSERT_TRUE(waitFor([&] { return p.size() == contents[0].size(); }));
    EXPECT_TRUE(contents[0] == p.text());
    const std::string request = d.recorder->texts("PlayBack.Compress").at(0);
    EXPECT_EQ("1&5&16", textValue(request, "SubChannels:"));
    EXPECT_EQ("1", textValue(request, "Type:"));
    EXPECT_EQ("10", textValue(request, "FPS:"));
    EXPECT_EQ("2048", textValue(request, "BitRate:"));
    EXPECT_EQ("1280x720 and wha", textValue(request, "Resolution:"));
    // Speed, seek and frame rate are not for a composite stream.
    EXPECT_EQ(static_cast<int>(0x8000004F), d.records().FastPlayBack(handle));
    EXPECT_EQ(static_cast<int>(0x8000004F), d.records().SeekPlayBack(handle, 1, 0xFFFFFFFF));
    EXPECT_EQ(0, d.records().StopPlayBack(handle));
}

// The device accepts the playback but never sends data. It must then end by itself and report the
// end mark like any other.
TEST(RecordPlayback, SilentDeviceEndsThePlaybackAfterTheLimit)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::minuteRecordings(1));
    // Set before the playback starts, and short so that the test need not sit through the limit in
    // normal use.
    d.records().SetSilentLimitMs(300); // 60 s in use
    // Filled in by hand instead of coming from a query, which would not list a recording the
    // device does not hold. Its size of 64 becomes the total in the positions.
    NET_RECORDFILE_INFO nowhere{};
    nowhere.ch = 3; // the device holds nothing there and sends nothing
    nowhere.starttime = at(8, 0, 0);
    nowhere.endtime = at(8, 0, 59);
    nowhere.size = 64;
    Played p;
    const long handle = d.records().PlayBackByRecordFileEx(d.login(), &nowhere, nullptr, &onPosition,
                                                           reinterpret_cast<long>(&p), &collectPlayed,
                                                           reinterpret_cast<long>(&p), 0, nullptr, 0, 0, 0, nullptr);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }));
    {
        std::lock_guard<std::mutex> guard(p.lock);
        EXPECT_EQ(std::make_pair(64u, 0xFFFFFFFFu), p.positions.back());
        // Positions reported while waiting must show no progress. The test is written i + 1 < size
        // because size - 1 would wrap round for an empty list.
        for (size_t i = 0; i + 1 < p.positions.size(); ++i) EXPECT_EQ(0u, p.positions[i].second);
    }
    EXPECT_EQ(0, p.dataCalls.load());
    EXPECT_EQ(0, d.records().StopPlayBack(handle));
}

// Goes through the manager's hooks instead of the records object and checks that both act on the
// same playback.
TEST(RecordPlayback, RecoveryReachesThePlaybackThroughTheManager)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    d.recorder->setChunk(2048);
    d.recorder->holdBeforeEnd(true); // still running while it is steered
    Played p;
    const long handle = playDay(d, p);
    ASSERT_NE(0, handle);
    ManagerModuleHooks& hooks = d.manager.ModuleHooks();
    EXPECT_EQ(0, d.records().PausePlayBack(handle, 1));
    EXPECT_EQ(1, hooks.IsPlayBackPaused(d.manager, handle));
    EXPECT_EQ(0, d.records().PausePlayBack(handle, 0));
    EXPECT_EQ(0, hooks.IsPlayBackPaused(d.manager, handle));
    EXPECT_EQ(d.records().GetPlayBackOffLength(handle), hooks.GetPlayBackOffLength(d.manager, handle));
    EXPECT_EQ(0, hooks.SetPlayBackConnectID(d.manager, handle, 0x5A0042));
    // The handle is the channel's address as a number. The dynamic_cast checks that it really is a
    // download channel, whose own parameters then show the id the hook passed down.
    auto* channel = dynamic_cast<CDvrDownLoadChannel*>(reinterpret_cast<afk_channel_s*>(handle));
    ASSERT_NE(nullptr, channel);
    EXPECT_EQ(0x5A0042u, channel->GetParam().conn.nConnectID);
    EXPECT_EQ(0, d.records().StopPlayBack(handle));

    // A manager whose slots hold no media modules answers as before.
    devsdktest::CoreManager bare;
    EXPECT_EQ(static_cast<int>(0x80000017), bare.ModuleHooks().SetPlayBackConnectID(bare, handle, 1));
    // Without a module the two hooks answer differently: setting an id reports an error code,
    // while asking about a pause simply says 0, not paused.
    EXPECT_EQ(0, bare.ModuleHooks().IsPlayBackPaused(bare, handle));
}
