// Playlist parsing, keypoint tags, live-list positions and seeking.
#include <gtest/gtest.h>

#include "KQHLS/M3uParser.h"

using Velkor::KQHLS::CM3uParser;

namespace {

// Builds a parser from one playlist that must be accepted; `start` is the time of its first slice.
CM3uParser parsed(const std::string& text, float start = 0) {
    CM3uParser parser;
    CM3uParser::IndexErrorNum err;
    EXPECT_TRUE(parser.AddIndex(text.c_str(), start, err));
    return parser;
}

// Reads through the caller's own parser, so its position moves to the end and a second drain finds
// nothing new.
std::vector<std::string> drain(CM3uParser& parser) {
    std::vector<std::string> urls;
    CM3uParser::Slice slice;
    while (parser.NextSlice(slice))
        urls.push_back(slice.url);
    return urls;
}

// A live playlist whose slice names carry their sequence numbers: live(10, 5) lists s10.ts to
// s14.ts.
std::string live(int sequence, int count) {
    std::string text = "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:" + std::to_string(sequence) + "\n";
    for (int i = sequence; i < sequence + count; ++i)
        text += "#EXTINF:4,\ns" + std::to_string(i) + ".ts\n";
    return text;
}

}  // namespace

TEST(M3uParser, LinesTagsAndStarts) {
    const std::string crlf = "#EXTM3U\r\n#EXT-X-TARGETDURATION:5\r\n\r\n#EXTINF:4.8,\r\na.ts\r\n#EXTINF: 4.8, title\r\n"
                             "b.ts\r\n#EXT-X-KEY:METHOD=NONE\r\n#EXTINF:9.96,\r\nhttp://h/c.ts\r\n";
    std::string lf = crlf;
    // Erasing the carriage return leaves `at` on the line feed, so the next search goes on from
    // there without skipping anything.
    for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
        lf.erase(at, 1);
    // Both line endings must give the same result, also with a blank line, a space before the
    // duration, a title behind it and an unrelated tag in between.
    for (const std::string& text : {crlf, lf}) {
        CM3uParser parser = parsed(text, 100);
        EXPECT_EQ(parser.getTargetDuration(), 5);
        ASSERT_EQ(parser.GetSliceSize(), 3);
        CM3uParser::Slice s;
        std::vector<double> starts;
        while (parser.NextSlice(s))
            starts.push_back(s.epoch_time);
        EXPECT_EQ(starts, std::vector<double>({100, 104, 108}));  // whole seconds advance the start
        // `s` is read after the call that ended the loop, so a failing NextSlice() must leave the
        // last slice in it.
        EXPECT_EQ(s.url, "http://h/c.ts");
        EXPECT_FLOAT_EQ(s.duration, 9.96f);
        EXPECT_FALSE(parser.isEnd());
    }
    CM3uParser one = parsed("seg0.ts");  // a URI before any "#EXTINF" completes nothing
    EXPECT_EQ(one.GetSliceSize(), 0);
    // Nothing after the end tag counts, so late.ts is dropped.
    CM3uParser ended = parsed("#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST\n#EXTINF:10,\nlate.ts\n");
    EXPECT_TRUE(ended.isEnd());
    EXPECT_EQ(drain(ended), std::vector<std::string>{"seg0.ts"});
    // The end tag is matched as a whole line: with a blank behind it the list stays open.
    CM3uParser blankEnd = parsed("#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST \n");
    EXPECT_FALSE(blankEnd.isEnd());
    CM3uParser::IndexErrorNum err;
    EXPECT_FALSE(CM3uParser().AddIndex(nullptr, 0, err));
    EXPECT_EQ(err, CM3uParser::INDEX_NO_DATA);
}

TEST(M3uParser, KeypointTags) {
    // Keypoint tags belong to the slice before them, so the first one, ahead of any slice, is
    // dropped. So are the tag with no offset and the longer tag name that merely begins alike,
    // which leaves two of the five.
    CM3uParser parser = parsed("#EXT-X-IF:1 2 3\n#EXTINF:10,\na.ts\n#EXT-X-IF:12.5 1024\n#EXT-X-PF:12.5\n"
                               "#EXT-X-PF: 13.25 2048 96\n#EXT-X-IFRAME:1 2 3\n");
    CM3uParser::Slice s;
    ASSERT_TRUE(parser.NextSlice(s));
    ASSERT_EQ(s.kps.size(), 2u);
    EXPECT_EQ(s.kps[0].epoch_time, 12.5);
    EXPECT_EQ(s.kps[0].offset, 1024);
    EXPECT_EQ(s.kps[0].type, 0);
    // The length is optional and reads -1 when the tag doesn't give it.
    EXPECT_EQ(s.kps[0].length, -1);
    EXPECT_EQ(s.kps[1].type, 1);
    EXPECT_EQ(s.kps[1].offset, 2048);
    EXPECT_EQ(s.kps[1].length, 96);
}

TEST(M3uParser, DurationsAndSplit) {
    CM3uParser parser = parsed("#EXTINF:4.8,\na.ts\n#EXTINF:4.8,\nb.ts\n");
    // The total keeps the fractions until the end, 4.8 + 4.8 = 9.6, cut to 9. The remaining time
    // counts whole seconds per slice, 4 + 4 = 8.
    EXPECT_EQ(parser.GetDuration(), 9);
    EXPECT_EQ(parser.GetRemainDuration(), 8);
    EXPECT_EQ(parsed("#EXTINF:10,\na\n#EXTINF:10,\nb\n#EXTINF:9.6,\nc\n").GetDuration(), 29);
    // An empty piece between two separators is kept, while the one after a trailing separator is
    // not.
    EXPECT_EQ(CM3uParser::str_split("a\n\nb\n", "\n"), std::vector<std::string>({"a", "", "b"}));
}

// Two slices of the list from 10 to 14 are read, so 12 is next. A list from 12 continues there,
// one from 20 has moved past it and starts at its first slice, and one from 3 has gone back and
// also starts at its first.
TEST(M3uParser, LivePositionFollowsTheMediaSequence) {
    const struct {
        int sequence;
        std::string next;
    } cases[] = {{12, "s12.ts"}, {20, "s20.ts"}, {3, "s3.ts"}};
    for (const auto& c : cases) {
        CM3uParser parser = parsed(live(10, 5));
        CM3uParser::Slice s;
        parser.NextSlice(s);
        parser.NextSlice(s);
        CM3uParser::IndexErrorNum err;
        ASSERT_TRUE(parser.AddIndex(live(c.sequence, 5).c_str(), 0, err));
        ASSERT_TRUE(parser.NextSlice(s));
        EXPECT_EQ(s.url, c.next) << c.sequence;
    }
    CM3uParser parser = parsed(live(10, 5));
    CM3uParser::IndexErrorNum err;
    // The sequence number alone decides: with 10 again the list is refused although it is one
    // slice longer. Afterwards nothing is left to read, not even the five slices of the first
    // list.
    EXPECT_FALSE(parser.AddIndex(live(10, 6).c_str(), 0, err));
    EXPECT_EQ(err, CM3uParser::INDEX_NOT_REFRESHED);
    EXPECT_EQ(drain(parser), std::vector<std::string>());
}

TEST(M3uParser, LongListsAreNotCutAt32768) {
    std::string text;
    // 33000 is just above 32768, so a fixed limit of that size would show as a smaller count.
    for (int i = 0; i < 33000; ++i)
        text += "#EXTINF:1,\nx" + std::to_string(i) + ".ts\n";
    CM3uParser parser = parsed(text);
    EXPECT_EQ(drain(parser).size(), 33000u);
}

TEST(M3uParser, Seek) {
    // With a start of 100 and 4 seconds each, the slices begin at 100, 104, 108 and 112. The
    // keypoint times are absolute on the same scale.
    const std::string text =
        "#EXTINF:4,\na.ts\n#EXT-X-IF:100.0 0 500\n#EXT-X-PF:101.0 500 100\n"
        "#EXTINF:4,\nb.ts\n#EXT-X-PF:105.0 40 60\n#EXT-X-IF:106.0 100 300\n#EXT-X-PF:107.0 400\n"
        "#EXTINF:4,\nc.ts\n#EXTINF:4,\nd.ts\n#EXT-X-PF:113.0 8 8\n";
    const struct {
        float time;
        std::vector<std::string> slices;
        std::vector<int> offsets;
        bool found;
    } cases[] = {
        {99.0f, {"a.ts"}, {0}, true},             // before the list: its first slice
        {101.0f, {"a.ts", "a.ts"}, {500, 0}, true},  // P frame, I frame in the same slice
        {104.5f, {"b.ts"}, {0}, true},            // before the slice's first keypoint
        {105.5f, {"b.ts", "a.ts"}, {40, 0}, true},  // I frame only in an earlier slice
        {106.0f, {"b.ts"}, {100}, true},          // equal to a keypoint's time
        {107.9f, {"b.ts", "b.ts"}, {400, 100}, true},
        {109.0f, {"c.ts"}, {0}, true},            // no keypoints: the slice start
        {113.5f, {"d.ts", "b.ts"}, {8, 100}, true},  // slices without keypoints are passed over
        {116.0f, {}, {}, false},                  // past the end
    };
    for (const auto& c : cases) {
        CM3uParser parser = parsed(text, 100);
        std::vector<CM3uParser::Slice> slices;
        std::vector<CM3uParser::KeyPoint> points;
        EXPECT_EQ(parser.SeekSlice(c.time, slices, points), c.found) << c.time;
        std::vector<std::string> urls;
        std::vector<int> offsets;
        for (size_t i = 0; i < slices.size(); ++i) {
            urls.push_back(slices[i].url);
            offsets.push_back(points[i].offset);
        }
        EXPECT_EQ(urls, c.slices) << c.time;
        EXPECT_EQ(offsets, c.offsets) << c.time;
        if (c.found) {
            CM3uParser::Slice next;
            std::string expectedNext = c.slices[0] == "d.ts" ? "" : std::string(1, char(c.slices[0][0] + 1)) + ".ts";
            EXPECT_EQ(parser.NextSlice(next) ? next.url : "", expectedNext) << "play goes on after the seek slice";
        }
    }
    // A P frame with no I frame anywhere before it.
    CM3uParser noI = parsed("#EXTINF:4,\na.ts\n#EXT-X-PF:1.0 10 10\n");
    std::vector<CM3uParser::Slice> slices;
    std::vector<CM3uParser::KeyPoint> points;
    EXPECT_FALSE(noI.SeekSlice(2.0f, slices, points));
    EXPECT_TRUE(slices.empty() && points.empty());
    EXPECT_FALSE(CM3uParser().SeekSlice(0.0f, slices, points));
    // The single-result seek takes the last keypoint strictly before the time.
    CM3uParser single = parsed(text, 100);
    CM3uParser::Slice slice;
    CM3uParser::KeyPoint point;
    point.type = 1;
    ASSERT_TRUE(single.SeekSlice(106.0f, slice, point));
    EXPECT_EQ(point.offset, 40);
    CM3uParser::KeyPoint start;
    // c.ts has no keypoints, so the result is the slice's start, 108, and the type set here still
    // reads 1 afterwards.
    start.type = 1;
    ASSERT_TRUE(single.SeekSlice(109.0f, slice, start));
    EXPECT_EQ(start.epoch_time, 108.0);
    EXPECT_EQ(start.type, 1);
}
