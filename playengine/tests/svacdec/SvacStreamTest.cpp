// Units, parameter sets, SEI, slices, output order and the exports' records,
// each from a stream the test writer crafts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SvacTestDecoder.h"

using namespace svactest;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

std::vector<uint8_t> plain_stream(int w, int h) { return headers(w, h); }

TEST(SvacStream, TwoPicturesInOneBufferStopAtTheSecondStartCode)
{
    TestDecoder d;
    // The parameter sets and the first picture form one part, because the call is expected to
    // consume exactly that much.
    const auto first = concat({plain_stream(2, 2), intra_slice(0, 4, 0x40)});
    const auto second = intra_slice(1, 4, 0x50, false);
    const auto buffer = concat({first, second});
    // The returned length is where the next call has to resume. Decoding stops at the start code
    // of the second slice, whose new frame number begins another picture.
    ASSERT_EQ(d.decode(buffer), int(first.size()));
    ASSERT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(sample_of(d.picture, 1, 1), 0x40);
    EXPECT_EQ(d.decode(std::vector<uint8_t>(buffer.begin() + first.size(), buffer.end())), int(second.size()));
    ASSERT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(sample_of(d.picture, 0, 0), 0x50);
    // Two by two macroblocks of 16 samples make 32x32.
    EXPECT_EQ(d.picture.width, 32);
    EXPECT_EQ(d.picture.height, 32);
    EXPECT_EQ(d.picture.chroma_format, 1);
    EXPECT_EQ(d.picture.bit_depth, 8);
    EXPECT_EQ(d.picture.layer, 0);
}

TEST(SvacStream, SlicesBeforeTheFirstIdrAreSkippedWithoutError)
{
    TestDecoder d;
    ASSERT_EQ(d.decode(plain_stream(2, 2)), int(plain_stream(2, 2).size()));
    const auto p = skipped_p_slice(1, 4);
    const auto i_not_idr = intra_slice(2, 4, 0x30, false);
    EXPECT_EQ(d.decode(p), int(p.size()));
    EXPECT_EQ(d.picture.got_picture, 0);
    EXPECT_EQ(d.decode(i_not_idr), int(i_not_idr.size()));
    EXPECT_EQ(d.picture.got_picture, 0);
    EXPECT_TRUE(d.visits.empty());
    const auto idr = intra_slice(3, 4, 0x31);
    d.decode(idr);
    EXPECT_EQ(d.picture.got_picture, 1);
}

TEST(SvacStream, IAndPPicturesComeOutInDecodingOrder)
{
    TestDecoder d;
    d.decode(concat({plain_stream(2, 2), intra_slice(0, 4, 0x40)}));
    ASSERT_EQ(d.picture.got_picture, 1);  // an I picture right after opening is output at once
    EXPECT_EQ(sample_of(d.picture, 0, 0), 0x40);
    for (int n = 1; n <= 3; ++n) {
        d.decode(skipped_p_slice(n, 4));
        ASSERT_EQ(d.picture.got_picture, 1) << n;
        EXPECT_EQ(sample_of(d.picture, 0, 0), 0x11) << n;
        // The recorded output position advances by two per frame number, reaching 6 for n = 3.
        EXPECT_EQ(d.context()->layers[0].last_output_poc, 2 * n);
    }
}

TEST(SvacStream, SequenceSetChangesAreRefusedWithTheirLine)
{
    TestDecoder d;
    d.decode(plain_stream(4, 3));
    // Sending a set with the same size and format again is accepted and consumed whole. Only a
    // change is refused.
    EXPECT_EQ(d.decode(nal(kSps, sps(Sps{0, 1, 0, 0, 4, 3}))), 0 + int(nal(kSps, sps(Sps{0, 1, 0, 0, 4, 3})).size()));
    CaptureStderr();
    Sps wider;
    wider.mb_width = 5;
    wider.mb_height = 3;
    EXPECT_EQ(d.decode(nal(kSps, sps(wider))), -5);
    // The last two numbers in each bracket are the size in macroblocks, here 4x3 turning into 5x3.
    EXPECT_EQ(GetCapturedStderr(), "SVAC parameters change, must reinit. (0 0 4 3) -> (0 0 5 3)\n");
    // The refused set must not overwrite the stored one, since the slice that follows is decoded
    // with it and gives a width of 4 x 16 = 64.
    EXPECT_EQ(d.context()->sps_list[0].mb_width, 4);
    // The stored set still decodes.
    d.decode(intra_slice(0, 12, 0x21));
    EXPECT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(d.picture.width, 64);
}

TEST(SvacStream, SizeLimitsAndParameterSetIds)
{
    struct Case {
        std::vector<uint8_t> unit;
        int result;
        const char* line;
    };
    Sps widest;
    widest.mb_width = 512;
    widest.mb_height = 1;
    Sps too_wide = widest;
    too_wide.mb_width = 513;
    Sps id32;
    id32.sps_id = 32;
    Pps pps256;
    pps256.pps_id = 256;
    Pps names32;
    names32.sps_id = 32;
    Sps unequal;
    // Chroma becomes 10 bits while luma keeps its default depth. Such a set is refused with -5 but
    // prints nothing.
    unequal.chroma_minus8 = 2;
    const Case cases[] = {
        {nal(kSps, sps(too_wide)), -5, "svac decoder error: mb_width(513), mb_height(1)\n"},
        {nal(kSps, sps(id32)), -5, "svac decoder error: sps, sps_id(32)\n"},
        {nal(kPps, pps(pps256)), -6, "svac decoder error: pps,pps_id(256)\n"},
        {nal(kPps, pps(names32)), -6, "svac decoder error: pps,sps_id(32)\n"},
        {nal(kSps, sps(unequal)), -5, ""},
    };
    for (const Case& c : cases) {
        // A fresh decoder for each row keeps a set stored by an earlier row from changing the
        // result.
        TestDecoder d;
        CaptureStderr();
        EXPECT_EQ(d.decode(c.unit), c.result);
        EXPECT_EQ(GetCapturedStderr(), c.line);
    }
    // The largest accepted width is 512 macroblocks. The table above holds the first refused one,
    // 513, and likewise the first refused ids, 32 for sequence sets and 256 for picture sets.
    TestDecoder d;
    const auto unit = nal(kSps, sps(widest));
    EXPECT_EQ(d.decode(unit), int(unit.size()));
    EXPECT_EQ(d.context()->sps_list[0].mb_width, 512);
}

TEST(SvacStream, SlicesNamingUnsetSetsAreRejected)
{
    TestDecoder d;
    // No picture parameter set at all.
    EXPECT_EQ(d.decode(intra_slice(0, 4, 1)), -2);
    d.decode(plain_stream(2, 2));
    SliceHeader h;
    // Picture set 7 has never been sent, whereas the sets in the stream are valid.
    h.pps_id = 7;
    h.idr = true;
    EXPECT_EQ(d.decode(slice_unit(kIdr, h, [](BitWriter& w) { w.ue(0); })), -2);
    // After a completed picture, a new one is only started by its first slice.
    d.decode(intra_slice(0, 4, 1));
    ASSERT_EQ(d.picture.got_picture, 1);
    // The set id is made valid again, so that the starting macroblock is the only reason left for
    // the refusal.
    h.pps_id = 0;
    h.frame_num = 1;
    h.idr = false;
    // Macroblock 2 cannot open a picture, and the new frame number rules out continuing the
    // finished one.
    h.first_mb = 2;
    EXPECT_EQ(d.decode(slice_unit(kSlice, h, [](BitWriter& w) { w.ue(0); })), -2);
}

TEST(SvacStream, TenBitPicturesAndUnsupportedDepths)
{
    TestDecoder d;
    Sps ten;
    // The fields hold the depth minus 8, so 2 means 10 bits. Both are set together because unequal
    // depths are refused.
    ten.luma_minus8 = ten.chroma_minus8 = 2;
    Pps p;
    p.wide_qp = true;
    p.pic_qp = 100;
    d.decode(concat({nal(kSps, sps(ten)), nal(kPps, pps(p)), intra_slice(0, 4, 0x3F)}));
    ASSERT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(d.picture.bit_depth, 10);
    EXPECT_EQ(d.picture.stride[0], 128);  // 2 x 32 + 63, raised to 32
    EXPECT_EQ(sample_of(d.picture, 1, 1), 0x3F);
    // The picture set asks for 100, far above the range, and the context must hold the upper limit
    // instead.
    EXPECT_EQ(d.context()->qp, 63);  // confined to the quantiser range

    TestDecoder e;
    Sps one;
    one.luma_minus8 = one.chroma_minus8 = 1;
    CaptureStderr();
    // The result is -2, the code for a refused slice, not the -5 of a refused sequence set. So
    // 9-bit sets are stored and the depth is turned down only when a picture is to be decoded.
    EXPECT_EQ(e.decode(concat({nal(kSps, sps(one)), nal(kPps, pps(Pps{})), intra_slice(0, 4, 1)})), -2);
    EXPECT_EQ(GetCapturedStderr(), "unsupport bit depth format, luma 9, chroma 9\n");
}

TEST(SvacStream, LayerMaskChoosesTheLayersOfAScalableStream)
{
    Sps scalable;
    scalable.svc_flag = 1;
    // The base layer is a single macroblock. The enhancement layer is twice as wide and high,
    // which is why its slice below carries four.
    scalable.mb_width = scalable.mb_height = 1;
    const auto hdr = concat({nal(kSps, sps(scalable)), nal(kPps, pps(Pps{}))});
    const auto base = intra_slice(0, 1, 0x10, true, 0, kIdr);
    const auto enh = intra_slice(0, 4, 0x20, true, 0, kIdrEnh);
    // An expected result is the error code when decoding fails and got_picture otherwise, so 1
    // means a picture came out and -2 that the layer was refused.
    struct Case {
        int mask;
        int base_result, enh_result;
    };
    // Bit 0 of the mask selects the base layer and bit 1 the enhancement layer, and 0 behaves like
    // 3. With mask 2 the enhancement picture decodes although its base was refused.
    for (const Case c : {Case{1, 1, -2}, Case{2, -2, 1}, Case{3, 1, 1}, Case{0, 1, 1}}) {
        TestDecoder d;
        d.decode(hdr, c.mask);
        const int b = d.decode(base, c.mask);
        EXPECT_EQ(b < 0 ? b : d.picture.got_picture, c.base_result) << c.mask;
        const int e = d.decode(enh, c.mask);
        EXPECT_EQ(e < 0 ? e : d.picture.got_picture, c.enh_result) << c.mask;
        if (e >= 0) {
            EXPECT_EQ(d.picture.layer, 1);
            EXPECT_EQ(d.picture.width, 32);  // twice the base layer
            EXPECT_EQ(sample_of(d.picture, 1, 1), 0x20);
        }
    }
    TestDecoder d;
    d.decode(plain_stream(1, 1));
    EXPECT_EQ(d.decode(enh), -2);  // no enhancement layer in a plain stream
}

TEST(SvacStream, TimeAndExtensionRecordsFillTheExtensionInfo)
{
    TestDecoder d;
    // Values set beforehand show whether a time record without a date leaves the date fields
    // alone.
    d.ext.year = 1999;
    d.ext.month = 7;
    BitWriter w;
    SeiTime t;
    t.hour = 23;
    t.minute = 59;
    t.second = 58;
    t.fraction = 0x3FFF;
    t.tail = 0xAB;
    sei_time(w, t);
    w.trailing();
    d.decode(nal(kSei, w.bytes()));
    EXPECT_EQ(d.ext.flags, SVAC_EXT_TIME);
    EXPECT_EQ(d.ext.hour, 23);
    EXPECT_EQ(d.ext.minute, 59);
    EXPECT_EQ(d.ext.second, 58);
    EXPECT_EQ(d.ext.fraction, 0x3FFF);
    EXPECT_EQ(d.ext.time_tail, 0xAB);
    EXPECT_EQ(d.ext.year, 1999);  // no date: kept
    EXPECT_EQ(d.ext.month, 7);

    BitWriter dated;
    t.has_date = true;
    // The stream carries the year as an offset from 2000, so 26 comes out as 2026.
    t.year = 26;
    t.month = 12;
    t.day = 17;
    sei_time(dated, t);
    sei_extension(dated, 33, {1, 2, 3}, 3, 20);  // four bytes more than the record
    sei_extension(dated, 40, {9}, 1, 14);        // another kind is dropped
    dated.trailing();
    d.decode(nal(kSei, dated.bytes()));
    EXPECT_EQ(d.ext.flags, SVAC_EXT_TIME | SVAC_EXT_RECORD_33);
    EXPECT_EQ(d.ext.year, 2026);
    EXPECT_EQ(d.ext.month, 12);
    EXPECT_EQ(d.ext.day, 17);
    // Records are indexed by kind minus 32, so kind 33 lands in slot 1 and kind 34 in slot 2.
    const uint8_t* rec = d.ext.ext_record[1];
    // Byte 0 is the kind, byte 10 the data length of 3, and the data starts at byte 14. The last 0
    // checks that the surplus bytes of the unit are not copied behind the data.
    const uint8_t expected[] = {33, 0x11, 0x12, 0x13, 0x14, 0, 0x34, 0x12, 0x78, 0x56, 3, 0xA0, 0xA1, 0xA2, 1, 2, 3, 0};
    EXPECT_EQ(std::vector<uint8_t>(rec, rec + sizeof(expected)), std::vector<uint8_t>(expected, expected + sizeof(expected)));

    // A new call clears the flags; a record claiming more than it holds keeps 244 data bytes.
    std::vector<uint8_t> data(250);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i + 1);
    BitWriter big;
    sei_extension(big, 34, data, 250, 255);
    big.trailing();
    // A copy taken before the call lets the checks below show that the kind 33 record and the
    // reserved tail stay untouched.
    SvacExtInfo before = d.ext;
    d.decode(nal(kSei, big.bytes()));
    EXPECT_EQ(d.ext.flags, SVAC_EXT_RECORD_34);
    // A record is 258 bytes, 14 of header and 244 of data. Its last byte, 257, is therefore
    // data[243], which holds 244, while byte 10 keeps the claimed length of 250.
    EXPECT_EQ(d.ext.ext_record[2][257], 244);
    EXPECT_EQ(d.ext.ext_record[2][10], 250);
    EXPECT_EQ(0, memcmp(d.ext.reserved_tail, before.reserved_tail, 2));
    EXPECT_EQ(0, memcmp(d.ext.ext_record[1], before.ext_record[1], 258));
}

TEST(SvacStream, EscapesAreRemovedAndEndBeforeAStartCode)
{
    TestDecoder d;
    // The time record's 32 skipped zero bits need escapes.
    BitWriter w;
    SeiTime t;
    t.hour = 5;
    sei_time(w, t);
    w.trailing();
    auto sei = nal(kSei, w.bytes());
    const uint8_t escaped[] = {0, 0, 3};
    // Makes sure that the unit really contains an escape, since otherwise decoding it would prove
    // nothing about removing one.
    EXPECT_NE(std::search(sei.begin() + 4, sei.end(), escaped, escaped + 3), sei.end());
    EXPECT_EQ(d.decode(sei), int(sei.size()));
    EXPECT_EQ(d.ext.hour, 5);
    EXPECT_EQ(d.ext.flags, SVAC_EXT_TIME);

    // 00 00 03 right before the next start code: the escape's zeros are trailing zeros.
    d.ext.hour = 0;
    sei.insert(sei.end(), {0, 0, 3});
    const auto next = nal(kSei, w.bytes());
    const auto both = concat({sei, next});
    // Neither unit completes a picture, so one call consumes both and returns the full length.
    EXPECT_EQ(d.decode(both), int(both.size()));
    EXPECT_EQ(d.ext.hour, 5);
}

TEST(SvacStream, ExportsAnswerAndRecordsKeepTheirContents)
{
    const std::string version = QX_SVAC_Dec_GetVersion();
    // The library's build date, which need not be this file's (a build that
    // passes midnight, a cached library object).
    EXPECT_EQ(version.rfind("0.1.Unversioned directory (", 0), 0u) << version;
    // The text up to the bracket is 27 characters and __DATE__ is 11, such as "Jan  1 2000", so
    // the space after the date is expected at index 38. Searching from there avoids the spaces
    // inside the date.
    EXPECT_EQ(version.find(' ', 27 + 11), 27u + 11) << "a date of __DATE__'s form: " << version;
    EXPECT_LT(version.size(), 64u);
    EXPECT_EQ(QX_SVAC_Dec_GetCPUCaps(), 0);
    TestDecoder d;
    // A marker value: a call that yields no picture must clear got_picture yet leave the other
    // fields as they were.
    d.picture.width = 1234;
    // A bare start code with no unit behind it is no error, and nothing counts as consumed.
    const std::vector<uint8_t> tiny{0, 0, 1};
    EXPECT_EQ(d.decode(tiny), 0);
    EXPECT_EQ(d.picture.got_picture, 0);
    EXPECT_EQ(d.picture.width, 1234);
    EXPECT_EQ(QX_SVAC_Dec_DeInit(), 0);
    QX_SVAC_Dec_Close(nullptr);

    uint8_t key[100];
    // Each byte equals its index, so key[63] == 63 shows that the first 64 of the 100 bytes are
    // kept and the rest cut off. Setting a length of 0 then drops the key.
    for (int i = 0; i < 100; ++i) key[i] = uint8_t(i);
    EXPECT_EQ(QX_SVAC_Set_Key(d.handle(), key, 100), 0);
    EXPECT_EQ(d.context()->key_length, 64);
    EXPECT_EQ(d.context()->key[63], 63);
    EXPECT_EQ(QX_SVAC_Set_Key(d.handle(), key, 0), 0);
    EXPECT_EQ(d.context()->key_length, 0);
}

TEST(SvacStream, LastFrameHandsOutPendingReferences)
{
    TestDecoder d;
    SvacPicture p{};
    for (int layer : {2, -1}) {
        // Preset to a nonzero value to show that a refused layer number still clears the field.
        // Only layers 0 and 1 exist.
        p.got_picture = 7;
        EXPECT_EQ(QX_SVAC_Get_LastFrame(d.handle(), layer, &p), -2);
        EXPECT_EQ(p.got_picture, 0);
    }
    // A valid layer with nothing decoded yet is a success without a picture.
    EXPECT_EQ(QX_SVAC_Get_LastFrame(d.handle(), 0, &p), 0);
    EXPECT_EQ(p.got_picture, 0);
    d.decode(concat({plain_stream(2, 2), intra_slice(0, 4, 0x42)}));
    // Asking again gives the same picture, so the call does not use it up. The equal plane
    // pointers show that it is the decoder's own buffer and not a copy.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(QX_SVAC_Get_LastFrame(d.handle(), 0, &p), 0);
        ASSERT_EQ(p.got_picture, 1);
        EXPECT_EQ(p.plane[0], d.picture.plane[0]);
    }
}

TEST(SvacStream, DisplayHeightsOfCommonSizes)
{
    struct Case {
        int mb_w, mb_h, svc;
        int decoded_height, last_height;
    };
    // The coded height is 16 times mb_h, and the two exports trim it differently. 23 rows are 368
    // lines, which decoding reports as 360 and the last-frame call as 368. 46 rows are 736 lines,
    // and the last-frame call trims them to 720 only in a stream that is not scalable.
    const Case cases[] = {
        {120, 68, 0, 1080, 1080},
        {40, 23, 0, 360, 368},
        {60, 34, 0, 540, 544},
        {80, 46, 0, 720, 720},
        {80, 46, 1, 720, 736},
        {30, 20, 0, 320, 320},
    };
    for (const Case& c : cases) {
        TestDecoder d;
        Sps s;
        s.mb_width = c.mb_w;
        s.mb_height = c.mb_h;
        s.svc_flag = c.svc;
        const int count = c.mb_w * c.mb_h;
        // The slice covers the whole picture, so it completes within this call. Layer mask 1
        // selects the base layer, which the scalable row needs as well.
        d.decode(concat({nal(kSps, sps(s)), nal(kPps, pps(Pps{})), intra_slice(0, count, 0x10)}), 1);
        ASSERT_EQ(d.picture.got_picture, 1) << c.mb_w;
        EXPECT_EQ(d.picture.width, 16 * c.mb_w);
        EXPECT_EQ(d.picture.height, c.decoded_height) << c.mb_w;
        SvacPicture last{};
        QX_SVAC_Get_LastFrame(d.handle(), 0, &last);
        EXPECT_EQ(last.height, c.last_height) << c.mb_w;
    }
}

TEST(SvacStream, MacroblockErrorsEndThePictureAndTheInstanceGoesOn)
{
    TestDecoder d;
    d.decode(plain_stream(2, 2));
    SliceHeader h;
    h.idr = true;
    // The first macroblock is well formed and the second one breaks off decoding, so the error
    // strikes in the middle of a picture.
    const auto bad = slice_unit(kIdr, h, [](BitWriter& w) {
        w.ue(0);
        w.byte(1);
        w.ue(0);
        w.byte(0xFF);
    });
    EXPECT_EQ(d.decode(bad), -8);
    EXPECT_EQ(d.picture.got_picture, 0);
    // The broken picture is marked as finished, which lets the next slice start a new one. That
    // slice is not an IDR, so the instance does not have to begin again.
    EXPECT_EQ(d.context()->layers[0].picture_done, 1);
    d.decode(intra_slice(1, 4, 0x22, false));
    EXPECT_EQ(d.picture.got_picture, 1);
}

TEST(SvacStream, PoolReferencesStayBalancedOverAStream)
{
    TestDecoder d;
    d.decode(concat({plain_stream(2, 2), intra_slice(0, 4, 1)}));
    for (int n = 1; n < 20; ++n) d.decode(n % 5 ? skipped_p_slice(n, 4) : intra_slice(n, 4, n, false));
    const SvacLayer& l = d.context()->layers[0];
    // output and ref0 share one buffer, ref1 holds another; two more at most are pooled.
    EXPECT_EQ(l.output, l.ref0);
    // One count belongs to output and one to ref0. A reference that was not given back would leave
    // this number, or ref1's below, too high.
    EXPECT_EQ(l.ref0->refcount, 2);
    EXPECT_EQ(l.ref1->refcount, 1);
    int pooled = 0;
    for (const SvacFrame* f = l.pool.head; f; f = f->next) ++pooled;
    EXPECT_LE(pooled, 2);
}

}  // namespace

namespace {

TEST(SvacStream, RegionsOutsideThePictureOrTheTablesAreRefused)
{
    Sps s;
    // 4x2 macroblocks are numbered 0 to 7, so a corner of 8 is the first one outside, while 0 to 5
    // covers the left two columns.
    s.mb_width = 4;
    s.mb_height = 2;
    s.roi_flag = 1;
    struct Case {
        std::vector<std::pair<int, int>> regions;
        int result;
    };
    const Case cases[] = {
        {{{0, 5}}, 0},
        {{{0, 8}}, -6},                                    // corner past the last macroblock
        {{{0, 1}, {2, 3}, {4, 5}, {6, 7}}, 0},             // as many as the tables hold (8 / 2)
        {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 0}}, -6},    // one more
    };
    for (const Case& c : cases) {
        TestDecoder d;
        // The sequence set goes first, because the picture set's region tables are sized from its
        // macroblock count.
        d.decode(nal(kSps, sps(s)));
        Pps p;
        p.sps_roi = true;
        p.regions = c.regions;
        const auto unit = nal(kPps, pps(p));
        EXPECT_EQ(d.decode(unit), c.result < 0 ? c.result : int(unit.size())) << c.regions.size();
    }
    // A picture parameter set naming a sequence set never received has nothing to size its tables by.
    TestDecoder d;
    EXPECT_EQ(d.decode(nal(kPps, pps(Pps{}))), -6);
}

TEST(SvacStream, EdgeEmulationBufferGrowsWithAWiderStride)
{
    TestDecoder d;
    d.decode(concat({headers(2, 2), intra_slice(0, 4, 1)}));
    const size_t narrow = d.context()->edge_emu_size;
    // With stride 64 the sum is 508, cut down to a multiple of 128 it is 384, and times 24 it
    // gives 9216 bytes.
    EXPECT_EQ(narrow, size_t((4 * 64 + 252) & ~0x7F) * 24);  // Y stride 64
    // Another sequence set of the same size at 10 bits doubles the Y stride.
    Sps ten;
    // A separate id keeps this set from being refused as a change of set 0. Picture set 1 points
    // to it, and the slice below selects it through pps_id.
    ten.sps_id = 1;
    ten.luma_minus8 = ten.chroma_minus8 = 2;
    Pps p;
    p.pps_id = 1;
    p.sps_id = 1;
    p.wide_qp = true;
    d.decode(concat({nal(kSps, sps(ten)), nal(kPps, pps(p))}));
    SliceHeader h;
    h.pps_id = 1;
    h.frame_num = 1;
    d.decode(slice_unit(kSlice, h, [](BitWriter& w) {
        for (int i = 0; i < 4; ++i) {
            w.ue(0);
            w.byte(0x80);
        }
    }));
    ASSERT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(d.picture.bit_depth, 10);
    EXPECT_GT(d.context()->edge_emu_size, narrow);
    // At 10 bits the stride is 128, so 764 is cut to 640 and the buffer grows to 15360 bytes.
    EXPECT_EQ(d.context()->edge_emu_size, size_t((4 * d.picture.stride[0] + 252) & ~0x7F) * 24);
}

}  // namespace
