// The frame index queue over a real index: an H.264 + AAC file made by
// ffmpeg, indexed by the stream parser's file scan; seeks and key-frame
// searches must land on the key frames ffprobe reports.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "play/FrameQueue.h"
#include "play/PlayRecords.h"
#include "StreamParser/StreamParserApi.h"

using qxplay::CFrameQueue;

namespace {

// Checks the frame index queue against a second opinion on the same MP4. The fixture is made once,
// ffprobe lists its packets, and the stream parser then scans the file, with each report turned
// into a queue entry. Set-up waits for the end of that scan before a test touches the queue. Tests
// tie the two sides together by file offset: an entry is translated into the number of the video
// packet at the same position, and expectations are worked out on those numbers.
struct ProbedPacket {
    bool video;
    long long pos;
    bool key;
};

// Answers the path of the cached file, or an empty string when ffmpeg fails, which set-up turns
// into a failure. Four seconds at 25 frames a second give nominally 100 pictures, with key frames
// at 0, 12, 24 and so on up to 96.
std::string MakeFixture()
{
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    const std::string dir = std::string(bin ? bin : "/tmp") + "/framequeue_fixtures";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/gop12_h264_aac.mp4";
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && st.st_size > 0) return path;
    // Groups of 12 frames plus scene-cut key frames switched off, no B frames
    // (so file order is display order), sound interleaved with the pictures.
    const std::string tmp = path + ".part" + std::to_string(::getpid()) + ".mp4";
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=25 "
        "-f lavfi -i sine=frequency=440:sample_rate=8000 -t 4 -c:v libx264 -g 12 -keyint_min 12 "
        "-sc_threshold 0 -bf 0 -pix_fmt yuv420p -c:a aac -shortest '" +
        tmp + "'";
    if (std::system(cmd.c_str()) != 0) return std::string();
    // The final name appears only after ffmpeg has succeeded, so a half-written file is not taken
    // for a finished fixture. The process id keeps parallel runs off each other's temporary file.
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

// Reads one comma-separated line per packet, in the order type, position, flags; a K among the
// flags marks a key frame. If ffprobe cannot be run the list stays empty and set-up fails on its
// size.
std::vector<ProbedPacket> Probe(const std::string& path)
{
    std::vector<ProbedPacket> out;
    const std::string cmd = "ffprobe -v error -show_packets -show_entries packet=codec_type,pos,flags -of csv=p=0 '" +
                            path + "'";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    char line[256];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::stringstream ss(line);
        std::string type, pos, flags;
        std::getline(ss, type, ',');
        std::getline(ss, pos, ',');
        std::getline(ss, flags, ',');
        if (type != "video" && type != "audio") continue;
        out.push_back({type == "video", std::atoll(pos.c_str()), flags.find('K') != std::string::npos});
    }
    ::pclose(pipe);
    return out;
}

// Builds index entries from the parser's frame reports the way the file
// source's parser does: a running video frame number and 40 ms per frame.
struct Indexer : qxplay::IFileSeek {
    CFrameQueue queue{this};
    int64_t fileSize = 0;
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    int videoFrames = 0;

    int OnFileSeek() override { return 0; }
    // Seeks by file offset depend on this size, so set-up stores it before the scan starts.
    int GetFileSize(int64_t* size) override
    {
        *size = fileSize;
        return fileSize > 0 ? 1 : 0;
    }

    static int OnIndex(void*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index, int, void* user)
    {
        Indexer* self = static_cast<Indexer*>(user);
        // A report without a frame or index marks the end of the scan; the flag is set under the
        // lock so that the waiting set-up cannot miss it.
        if (frame == nullptr || index == nullptr) {
            std::lock_guard<std::mutex> guard(self->lock);
            self->finished = true;
            self->done.notify_all();
            return 0;
        }
        __SF_AVINDEX_INFO entry;
        // Fields not filled below stay zero. That includes nTime, so this index does not serve
        // seeks by date.
        std::memset(&entry, 0, sizeof(entry));
        qxplay::ConvertToSFFrameInfo(frame, ext, &entry.stFrameInfo);
        entry.nFileOffset = index->frameOffset;
        entry.nFileIndex = index->index;
        if (entry.stFrameInfo.nFrameType == SF_FRAME_TYPE_VIDEO) {
            entry.nVideoFrameNum = self->videoFrames;
            entry.nFrameTime = self->videoFrames * 40;
            ++self->videoFrames;
        } else {
            // Sound takes the number and time of the last picture: after the third picture that is
            // 2 and 80 ms. Sound ahead of the first picture gets 0.
            entry.nVideoFrameNum = self->videoFrames > 0 ? self->videoFrames - 1 : 0;
            entry.nFrameTime = entry.nVideoFrameNum * 40;
        }
        self->queue.PushBack(&entry);
        return 0;
    }
};

class FrameQueueFile : public testing::Test {
protected:
    void SetUp() override
    {
        path = MakeFixture();
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the fixture";
        for (const ProbedPacket& p : Probe(path))
            if (p.video) video.push_back(p);
        // The seek test uses fixed targets up to picture 47, so the list must reach beyond them.
        ASSERT_GT(video.size(), 50u);
        ASSERT_TRUE(video.front().key);

        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        indexer.fileSize = st.st_size;
        const intptr_t handle = SP_CreateFileParserEx2(0, path.c_str(), &Indexer::OnIndex, nullptr, &indexer);
        ASSERT_NE(handle, 0);
        {
            std::unique_lock<std::mutex> guard(indexer.lock);
            indexer.done.wait_for(guard, std::chrono::seconds(120), [this] { return indexer.finished; });
        }
        // Destroyed before the result is asserted, so a scan that timed out releases its parser
        // too.
        SP_Destroy(handle);
        ASSERT_TRUE(indexer.finished);
        ASSERT_EQ(indexer.queue.GetVideoFrames(), video.size());
    }

    // Video packet number of the entry, by its file offset.
    int FrameOf(const __SF_AVINDEX_INFO* e) const
    {
        if (e == nullptr || e->stFrameInfo.nFrameType != SF_FRAME_TYPE_VIDEO) return -1;
        for (size_t i = 0; i < video.size(); ++i)
            if (video[i].pos == e->nFileOffset) return static_cast<int>(i);
        return -1;
    }

    // Expects n to be a valid packet number. The walk ends at 0 at the latest, which set-up has
    // checked to be a key frame; 30 gives 24, and 11 gives 0.
    int KeyAtOrBefore(int n) const
    {
        while (n > 0 && !video[n].key) --n;
        return n;
    }

    std::string path;
    std::vector<ProbedPacket> video;
    Indexer indexer;
};

}  // namespace

TEST_F(FrameQueueFile, IndexMatchesProbedKeyFrames)
{
    CFrameQueue& q = indexer.queue;
    int keys = 0;
    std::vector<int> seen;
    for (unsigned i = 0; i < q.GetSize(); ++i) {
        const __SF_AVINDEX_INFO* e = q.GetAt(i);
        const int n = FrameOf(e);
        // Sound has no video packet number, so it is passed over before the check that the offset
        // was found.
        if (e->stFrameInfo.nFrameType != SF_FRAME_TYPE_VIDEO) continue;
        ASSERT_GE(n, 0) << "video entry at offset " << e->nFileOffset << " is no packet ffprobe reports";
        EXPECT_EQ(qxplay::CJudgeFrame::IsKeyFrame(&e->stFrameInfo), video[n].key) << n;
        keys += video[n].key;
        seen.push_back(n);
    }
    EXPECT_EQ(seen.size(), video.size());
    EXPECT_EQ(q.GetIVideoFrames(), static_cast<unsigned>(keys));
}

TEST_F(FrameQueueFile, SeeksStartAtProbedKeyFrameAndStopAtTarget)
{
    CFrameQueue& q = indexer.queue;
    // The targets cover both ends and the edges of a group: 11, 12 and 13 surround the key frame
    // at 12, and 47 is the last picture before the one at 48.
    for (int target : {0, 1, 11, 12, 13, 30, 47, static_cast<int>(video.size()) - 1}) {
        SCOPED_TRACE(target);
        struct {
            SEEK_KEY key;
            long long value;
        } seeks[] = {
            {SEEK_KEY_FRAMENUM, target},
            {SEEK_KEY_TIME, target * 40LL},
            {SEEK_KEY_FILEOFFSET, video[target].pos},
        };
        for (const auto& s : seeks) {
            SCOPED_TRACE(s.key);
            ASSERT_EQ(q.SetPosition(s.value, s.key), 1);
            int mode = -1;
            const __SF_AVINDEX_INFO* e = q.Read(mode);
            // For target 30 the first read is picture 24 in mode 1; the loop then runs through 29,
            // sound included, and stops at 30 in mode 2. A target that is itself a key frame comes
            // at once in mode 2.
            EXPECT_EQ(FrameOf(e), KeyAtOrBefore(target));
            // Decode-only frames up to the target, which is shown first.
            while (e != nullptr && mode == 1) e = q.Read(mode);
            EXPECT_EQ(mode, 2);
            // Had the queue run out during the loop, the entry would be null and its number -1,
            // which fails here.
            EXPECT_EQ(FrameOf(e), target);
        }

        __SF_AVINDEX_INFO found;
        ASSERT_EQ(q.GetKeyFramePos(static_cast<unsigned>(target), 1, found), 1);
        EXPECT_EQ(FrameOf(&found), KeyAtOrBefore(target));
    }
}

TEST_F(FrameQueueFile, ReversePlayVisitsEveryGroupLastFirst)
{
    CFrameQueue& q = indexer.queue;
    q.SetDirection(SF_PLAY_BACKWARD);
    const int last = static_cast<int>(video.size()) - 1;
    // Reading backwards hands out nothing until a seek has been made.
    ASSERT_EQ(q.SetPosition(last, SEEK_KEY_FRAMENUM), 1);
    std::vector<int> groupStarts;
    int mode = -1;
    int previous = -1;
    while (const __SF_AVINDEX_INFO* e = q.Read(mode)) {
        const int n = FrameOf(e);
        if (n < 0) continue;
        // Pictures inside a group come in rising order, so a falling number marks the next group.
        // With 100 pictures, 96 to 99 are followed by 84, which is recorded as a start.
        if (previous < 0 || n < previous) groupStarts.push_back(n);
        previous = n;
    }
    std::vector<int> expected;
    for (int n = last; n >= 0; --n)
        if (video[n].key) expected.push_back(n);
    EXPECT_EQ(groupStarts, expected);
}
