// UVLC and level/run reading of the H.26L decoder.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "H26LStreamWriter.h"
#include "decoders/h26l/H26LContext.h"

namespace {

// A bitstream over "0"/"1" text, with the decoder's zero padding behind it.
struct Bits {
    explicit Bits(const std::string& text)
    {
        for (size_t i = 0; i < text.size(); ++i) {
            if (i % 8 == 0) data.push_back(0);
            if (text[i] == '1') data.back() |= uint8_t(0x80 >> (i % 8));
        }
        Init(int(data.size()));
    }
    explicit Bits(const h26lw::BitWriter& w) : data(w.Bytes()) { Init(int(data.size())); }
    void Init(int bytes)
    {
        data.resize(size_t(bytes) + H26L_BUFFER_PADDING, 0);
        s.bits_start = data.data();
        s.stream_end = data.data() + bytes;
        s.size_in_bits = 8 * bytes;
        s.bit_pos = 0;
        s.load_end = data.data() + data.size();
    }
    std::vector<uint8_t> data;
    H26LBitstream s{};
};

TEST(H26LSyntax, ShortCodewords)
{
    struct Case {
        const char* bits;
        int ue, se, length;
    } cases[] = {{"1", 0, 0, 1}, {"010", 1, 1, 3}, {"011", 2, -1, 3}, {"00100", 3, 2, 5}, {"00111", 6, -3, 5},
                 {"000010000", 15, 8, 9}, {"000011111", 30, -15, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        Bits a(c.bits), b(c.bits);
        EXPECT_EQ(H26L_get_ue_golomb(&a.s), c.ue);
        EXPECT_EQ(a.s.bit_pos, c.length);
        EXPECT_EQ(H26L_get_se_golomb(&b.s), c.se);
    }
    Bits intra("1"), inter("1");
    EXPECT_EQ(H26L_get_me_golomb_intra(&intra.s), 47);
    EXPECT_EQ(H26L_get_me_golomb_inter(&inter.s), 0);
}

TEST(H26LSyntax, LongCodewordsAtEveryAlignment)
{
    for (int shift = 0; shift < 8; ++shift)
        for (uint32_t n : {31u, 500u, 32766u, 65534u}) {
            h26lw::BitWriter w;
            w.Put(0, shift);
            w.Ue(n);
            w.Se(-int(n / 2));
            Bits b(w);
            b.s.bit_pos = shift;
            EXPECT_EQ(uint32_t(H26L_get_ue_golomb(&b.s)), n) << shift;
            EXPECT_EQ(H26L_get_se_golomb(&b.s), -int(n / 2)) << shift;
        }
    // Sixteen or more leading zeros do not fit the window: they read as the
    // longest codeword that does, and the reader moves on by its length.
    Bits zeros(std::string(40, '0'));
    EXPECT_EQ(H26L_get_ue_golomb(&zeros.s), 65534);
    EXPECT_EQ(zeros.s.bit_pos, 31);
}

TEST(H26LSyntax, CodedBlockPatternOutOfTableFails)
{
    h26lw::BitWriter w;
    w.Ue(48);
    w.Ue(47);
    Bits b(w);
    EXPECT_EQ(H26L_get_me_golomb_inter(&b.s), -1);
    EXPECT_EQ(H26L_get_me_golomb_inter(&b.s), 41);
}

TEST(H26LSyntax, LevelRunPairs)
{
    struct Case {
        const char* bits;
        int level, run;
    } inter[] = {{"011", -1, 0}, {"010", 1, 0}, {"00100", 1, 1}, {"0001000", 2, 0}, {"000010000", 3, 0}};
    for (const Case& c : inter) {
        Bits b(c.bits);
        int level = 99, run = 99;
        H26L_get_levrun_inter(&b.s, &level, &run);
        EXPECT_EQ(level, c.level) << c.bits;
        EXPECT_EQ(run, c.run) << c.bits;
    }
    Bits eob("1");
    int level = 99, run = 42;
    H26L_get_levrun_intra(&eob.s, &level, &run);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(run, 42) << "end of block leaves the run alone";

    // Every pair the three mappings can carry, through the writer's inverse
    // of the tables and the escape forms, reads back unchanged.
    const h26lw::Mapping maps[] = {h26lw::Mapping::Inter, h26lw::Mapping::Intra, h26lw::Mapping::ChromaDc};
    void (*readers[])(H26LBitstream*, int*, int*) = {H26L_get_levrun_inter, H26L_get_levrun_intra,
                                                      H26L_get_levrun_c2x2};
    const int maxRun[] = {15, 7, 3};
    for (int m = 0; m < 3; ++m)
        for (int r = 0; r <= maxRun[m]; ++r)
            for (int l : {1, 2, 3, 4, 5, 9, 10, 17, 100, 1000, -1, -2, -7, -64, -1500}) {
                h26lw::BitWriter w;
                try {
                    w.LevRun(maps[m], l, r);
                } catch (const std::invalid_argument&) {
                    continue;  // not every (level, run) exists in every mapping
                }
                Bits b(w);
                readers[m](&b.s, &level, &run);
                EXPECT_EQ(level, l) << m << " " << r;
                EXPECT_EQ(run, r) << m << " " << l;
                EXPECT_EQ(size_t(b.s.bit_pos), w.BitCount());
            }
}

TEST(H26LSyntax, EndOfSliceDetection)
{
    auto img = std::make_unique<H26LImageContext>();
    struct Case {
        const char* bits;
        int bit_pos, result;
    } cases[] = {
        {"01000000", 0, 0},           // a whole codeword remains
        {"00000001", 0, 1},           // its info bits would pass the end
        {"0100000011111111", 8, 0},
        {"01000000", 8, 1},           // at the end byte, zero padding behind
        {"01000000", 17, -5},         // already past the data
    };
    for (const Case& c : cases) {
        Bits b(c.bits);
        b.s.bit_pos = c.bit_pos;
        img->bs = b.s;
        EXPECT_EQ(H26L_uvlc_startcode_follows(img.get()), c.result) << c.bits << " @" << c.bit_pos;
        EXPECT_EQ(img->bs.bit_pos, c.bit_pos) << "the test reads without moving";
    }
}

}  // namespace
