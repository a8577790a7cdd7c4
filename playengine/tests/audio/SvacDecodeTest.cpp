#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "svac/QXSvacDecode.h"

using qxplay::CQXSvacDecode;
using qxplay::SvacLibrary;

namespace {

// A decoder double: each unit's first payload byte says what it yields:
// 'B' a base-layer picture, 'E' an enhancement picture, 'W' a 10-bit 4:2:2
// base-layer picture, 'G' a luma-only one, 'X' extension information only;
// every unit answers 1.
struct FakeSvac {
    static inline std::vector<int> unitLengths;
    static inline uint8_t plane[128 * 48];
    static inline uint16_t wide[64 * 48];
    static void* open() { return reinterpret_cast<void*>(0x1); }
    static void close(void*) {}
    static int decode(void*, const QX_SVAC_INPUT* in, QX_SVAC_PICTURE* pic, QX_SVAC_EXTENSION* ext) {
        unitLengths.push_back(in->size);
        const char kind = static_cast<char>(in->data[3]);
        if (kind == 'B' || kind == 'E' || kind == 'W' || kind == 'G') {
            pic->got_picture = 1;
            pic->layer = kind == 'E';
            pic->chroma_format = kind == 'W' ? 2 : kind == 'G' ? 0 : 1;
            pic->bit_depth = kind == 'W' ? 10 : 8;
            uint8_t* base = kind == 'W' ? reinterpret_cast<uint8_t*>(wide) : plane;
            for (int p = 0; p < 3; ++p) {
                pic->plane[p] = kind == 'G' && p ? nullptr : base;
                pic->stride[p] = kind == 'G' && p ? 0 : 128;
            }
            pic->width = kind == 'E' ? 64 : 32;
            pic->height = kind == 'E' ? 48 : 24;
        } else if (kind == 'X') {
            ext->flags = 2;
            reinterpret_cast<uint8_t*>(ext)[4127] = 0x5A;
        }
        return 1;
    }
};

struct InfoCounter : qxplay::ISFDecInfoCallback {
    int calls = 0;
    int lastLen = 0;
    uint8_t lastByte = 0;
    int OnDecInfoCallBack(DEC_EXT_INFO* info) override {
        ++calls;
        lastLen = info->nLen;
        lastByte = info->data[4127];
        return 1;
    }
};

struct Pool {
    std::vector<uint8_t> y, u, v;
    int32_t state = 1;
    DEC_REF_FRAME ref{};
    Pool() : y(300 * 300), u(200 * 200), v(200 * 200) {
        ref.pY = y.data();
        ref.pU = u.data();
        ref.pV = v.data();
        ref.nWidthY = ref.nHeightY = 300 - 128;
        ref.nWidthU = ref.nWidthV = ref.nHeightU = ref.nHeightV = 200 - 64;
        ref.pState = &state;
        ref.index = 7;
    }
};

std::vector<uint8_t> units(const char* kinds) {
    std::vector<uint8_t> data;
    for (const char* k = kinds; *k; ++k) data.insert(data.end(), {0, 0, 1, static_cast<uint8_t>(*k), 9, 9, 9});
    return data;
}

}  // namespace

TEST(SvacAdapter, BindsTheEnginesDecoder) {
    CQXSvacDecode d;
    ASSERT_EQ(1, d.Open(nullptr));
    // Units of no SVAC type are passed over: the decoder answers their length, with no picture.
    Pool pool;
    auto data = units("BB");
    DEC_INPUT_PARAM in{&pool.ref, data.data(), static_cast<int32_t>(data.size()), 1, 1, 0, 0};
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(14, d.Decode(nullptr, &in, &out));
    EXPECT_EQ(out.nIsUseful, 0);
    EXPECT_EQ(1, d.Close());
}

TEST(SvacAdapter, UnitsLayersExtensionAndPoolCopy) {
    ASSERT_EQ(1, qxplay::LoadQXSVACLibrary());
    const auto saved = SvacLibrary::s_fQXSvacDecOpen;
    const auto savedDecode = SvacLibrary::s_fQXSvacDecDecode;
    const auto savedClose = SvacLibrary::s_fQXSvacDecClose;
    SvacLibrary::s_fQXSvacDecOpen = FakeSvac::open;
    SvacLibrary::s_fQXSvacDecDecode = FakeSvac::decode;
    SvacLibrary::s_fQXSvacDecClose = FakeSvac::close;
    for (int i = 0; i < 128 * 48; ++i) FakeSvac::plane[i] = static_cast<uint8_t>(i);

    for (int choice : {0, 1}) {
        CQXSvacDecode d;
        InfoCounter info;
        EXPECT_EQ(1, d.SetInt32(1156, choice));
        EXPECT_EQ(1, d.SetCallBack(1157, &info, nullptr));
        EXPECT_EQ(0, d.SetInt32(1999, 5));
        EXPECT_EQ(0, d.SetBuffer(1999, "k", 1));
        ASSERT_EQ(1, d.Open(nullptr));
        Pool pool;
        auto data = units("BXE");
        DEC_INPUT_PARAM in{&pool.ref, data.data(), static_cast<int32_t>(data.size()), 1, 1, 0, 0};
        DEC_OUTPUT_PARAM out{};
        FakeSvac::unitLengths.clear();
        EXPECT_EQ(3, d.Decode(nullptr, &in, &out));
        // Start code within the last four bytes is not found: the last unit runs to the end.
        EXPECT_EQ(FakeSvac::unitLengths, (std::vector<int>{7, 7, 7}));
        EXPECT_EQ(info.calls, 1);
        EXPECT_EQ(info.lastLen, 4128);
        EXPECT_EQ(info.lastByte, 0x5A);
        EXPECT_EQ(out.nIsUseful, 1);
        EXPECT_EQ(out.nWidthY, choice == 1 ? 64 : 32);
        EXPECT_EQ(out.nStrideY, out.nWidthY);
        EXPECT_EQ(out.index, 7);
        EXPECT_EQ(pool.state, 0);
        // Rows land contiguously: row 1 of the picture starts at the plane width.
        EXPECT_EQ(pool.y[out.nWidthY], FakeSvac::plane[128]);

        // A picture larger than the pool frame is refused, not written past it.
        Pool tiny;
        tiny.ref.nWidthY = tiny.ref.nHeightY = -120;  // room for 8 x 8 luma samples
        DEC_INPUT_PARAM small{&tiny.ref, data.data(), static_cast<int32_t>(data.size()), 1, 1, 0, 0};
        EXPECT_EQ(-1, d.Decode(nullptr, &small, &out));

        // A 10-bit 4:2:2 picture lands as 8-bit 4:2:0; a luma-only one gets neutral chroma.
        for (int i = 0; i < 64 * 48; ++i) FakeSvac::wide[i] = static_cast<uint16_t>(4 * (i % 256) + 3);
        auto wideUnits = units("W");
        DEC_INPUT_PARAM wideIn{&pool.ref, wideUnits.data(), static_cast<int32_t>(wideUnits.size()), 1, 1, 0, 0};
        ASSERT_EQ(1, d.Decode(nullptr, &wideIn, &out));
        EXPECT_EQ(pool.y[33], 65);      // row 1, sample 1: 4 x 65 + 3 >> 2
        EXPECT_EQ(pool.u[16 + 2], 130);  // chroma row 1 is the picture's row 2: sample 128 + 2
        auto grayUnits = units("G");
        DEC_INPUT_PARAM grayIn{&pool.ref, grayUnits.data(), static_cast<int32_t>(grayUnits.size()), 1, 1, 0, 0};
        ASSERT_EQ(1, d.Decode(nullptr, &grayIn, &out));
        EXPECT_EQ(pool.u[0], 128);
        EXPECT_EQ(pool.v[16 * 12 - 1], 128);
        EXPECT_EQ(pool.y[32], FakeSvac::plane[128]);

        std::vector<uint8_t> none = {1, 2, 3, 4, 5, 6, 7, 8};
        DEC_INPUT_PARAM noUnits{&pool.ref, none.data(), 8, 1, 1, 0, 0};
        EXPECT_EQ(-1, d.Decode(nullptr, &noUnits, &out));
        void* face = nullptr;
        d.QueryInterface(qxplay::IID_DecodeGetFrame, &face);
        EXPECT_NE(face, nullptr);
        void* other = nullptr;
        d.QueryInterface(qxplay::IID_ReleaseBuffer, &other);
        EXPECT_EQ(other, nullptr);
    }
    SvacLibrary::s_fQXSvacDecOpen = saved;
    SvacLibrary::s_fQXSvacDecDecode = savedDecode;
    SvacLibrary::s_fQXSvacDecClose = savedClose;
}

TEST(SvacAdapter, UnitSplitting) {
    const uint8_t* unit = nullptr;
    int type = 0, len = 0;
    const uint8_t noStart[] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(CQXSvacDecode::nal_get_unit(noStart, 6, &unit, &type, &len));
    const uint8_t two[] = {9, 0, 0, 1, 0x14, 7, 7, 0, 0, 1, 0x08, 1, 2, 3, 4};
    ASSERT_TRUE(CQXSvacDecode::nal_get_unit(two, sizeof(two), &unit, &type, &len));
    EXPECT_EQ(unit, two + 1);
    EXPECT_EQ(len, 6);
    EXPECT_EQ(type, 5);
    // A second start code inside the last four bytes does not end the unit.
    const uint8_t tail[] = {0, 0, 1, 0x14, 7, 7, 0, 0, 1, 0};
    ASSERT_TRUE(CQXSvacDecode::nal_get_unit(tail, sizeof(tail), &unit, &type, &len));
    EXPECT_EQ(len, 10);
}
