// SVAC frames through the video decode stage: they reach the SVAC adapter,
// which opens the engine's decoder and, with a decoder double bound behind
// it, decodes, takes the stream's key and reports extension information.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RefFramePool.h"
#include "VideoDecode.h"
#include "svac/QXSvacDecode.h"

using qxplay::SvacLibrary;

namespace {

// Each unit's first payload byte says what the double yields: 'B' a 32 x 24
// base-layer picture, 'E' a 64 x 48 enhancement picture, 'X' extension
// information only.
struct SvacDouble {
    static inline std::vector<std::string> keys;
    static inline int opened = 0;
    static inline uint8_t plane[64 * 48];
    static void* Open()
    {
        ++opened;
        return plane;
    }
    static void Close(void*) {}
    static int SetKey(void*, const uint8_t* key, unsigned int length)
    {
        keys.emplace_back(reinterpret_cast<const char*>(key), size_t(length));
        return 0;
    }
    static int Decode(void*, const QX_SVAC_INPUT* in, QX_SVAC_PICTURE* pic, QX_SVAC_EXTENSION* ext)
    {
        const char kind = char(in->data[3]);
        if (kind == 'B' || kind == 'E') {
            pic->got_picture = 1;
            pic->layer = kind == 'E';
            pic->chroma_format = 1;
            pic->bit_depth = 8;
            for (int p = 0; p < 3; ++p) {
                pic->plane[p] = plane;
                pic->stride[p] = 64;
            }
            pic->width = kind == 'E' ? 64 : 32;
            pic->height = kind == 'E' ? 48 : 24;
        } else if (kind == 'X') {
            ext->flags = 2;
        }
        return 1;
    }
};

// Binds the double in place of the decoder's entries for one test.
class SvacDoubleBinding {
public:
    SvacDoubleBinding()
    {
        EXPECT_EQ(qxplay::LoadQXSVACLibrary(), 1);
        SvacLibrary::s_fQXSvacDecOpen = SvacDouble::Open;
        SvacLibrary::s_fQXSvacDecClose = SvacDouble::Close;
        SvacLibrary::s_fQXSvacDecDecode = SvacDouble::Decode;
        SvacLibrary::s_fQXSvacDecSetKey = SvacDouble::SetKey;
        SvacDouble::keys.clear();
        SvacDouble::opened = 0;
    }
    ~SvacDoubleBinding()
    {
        SvacLibrary::s_fQXSvacDecOpen = m_open;
        SvacLibrary::s_fQXSvacDecClose = m_close;
        SvacLibrary::s_fQXSvacDecDecode = m_decode;
        SvacLibrary::s_fQXSvacDecSetKey = m_setKey;
    }

private:
    decltype(SvacLibrary::s_fQXSvacDecOpen) m_open = QX_SVAC_Dec_Open;
    decltype(SvacLibrary::s_fQXSvacDecClose) m_close = QX_SVAC_Dec_Close;
    decltype(SvacLibrary::s_fQXSvacDecDecode) m_decode = QX_SVAC_Dec_Decode;
    decltype(SvacLibrary::s_fQXSvacDecSetKey) m_setKey = QX_SVAC_Set_Key;
};


struct InfoCounter : qxplay::ISFDecInfoCallback {
    int calls = 0;
    int OnDecInfoCallBack(DEC_EXT_INFO* info) override
    {
        calls += info->nLen == QX_SVAC_EXTENSION_BYTES;
        return 1;
    }
};

struct SvacFrame {
    std::vector<uint8_t> bytes;
    __SF_FRAME_INFO info{};
    SvacFrame(const char* kinds, int subType, const std::string& key = "")
    {
        for (const char* k = kinds; *k; ++k) bytes.insert(bytes.end(), {0, 0, 1, uint8_t(*k), 9, 9, 9});
        info.nFrameType = SF_FRAME_TYPE_VIDEO;
        info.nFrameSubType = uint8_t(subType);
        info.nEncodeType = qxplay::VIDEO_ENCODE_SVAC;
        info.nWidth = 32;
        info.nHeight = 24;
        info.pContent = info.pHeader = bytes.data();
        info.nFrameBodyLength = uint32_t(bytes.size());
        info.nSvacKeyLen = uint8_t(key.size());
        key.copy(reinterpret_cast<char*>(info.bySvacKey), sizeof info.bySvacKey);
    }
};

class SvacStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pool.Create();
        m_stage.SetInterface(static_cast<qxplay::IGetRefFrame*>(&m_pool));
        m_stage.SetInterface(static_cast<qxplay::ISFDecInfoCallback*>(&m_info));
    }
    void TearDown() override { m_stage.Close(); }

    // DecodeBegin and Decode as the play graph runs them; the Decode result, or
    // the DecodeBegin result when that refused the frame.
    int Run(SvacFrame& frame, DEC_OUTPUT_PARAM* out)
    {
        DEC_INPUT_PARAM in{};
        in.pData = frame.info.pContent;
        in.nLen = int(frame.info.nFrameBodyLength);
        const int begin = m_stage.DecodeBegin(&frame.info, &in, out);
        return begin < 0 ? begin : m_stage.Decode(&frame.info, &in, out);
    }

    qxplay::CRefFramePool m_pool;
    InfoCounter m_info;
    qxplay::CVideoDecode m_stage;
};

}  // namespace

TEST_F(SvacStage, KeyFramesOpenTheEnginesDecoder)
{
    // Units of no SVAC type: the decoder passes over them and gives no picture.
    SvacFrame key("B", 0);
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(Run(key, &out), 7);
    EXPECT_TRUE(m_stage.HasDecoder());
    EXPECT_NE(dynamic_cast<qxplay::CQXSvacDecode*>(m_stage.CurrentDecoder()), nullptr);
    EXPECT_EQ(out.nIsUseful, 0);
}

TEST_F(SvacStage, FramesReachTheSvacDecoderWithKeyLayerChoiceAndExtensionInfo)
{
    SvacDoubleBinding binding;
    SvacFrame key("BXE", 0, "first-key");
    DEC_OUTPUT_PARAM out{};
    ASSERT_EQ(Run(key, &out), 3);
    EXPECT_NE(dynamic_cast<qxplay::CQXSvacDecode*>(m_stage.CurrentDecoder()), nullptr);
    // Pool frames leave room for an enhancement layer of twice the size.
    qxplay::CRefFramePool doubled;
    doubled.Reset(64, 48);
    EXPECT_EQ(m_pool.PoolWidth(), doubled.PoolWidth());
    EXPECT_EQ(m_pool.PoolHeight(), doubled.PoolHeight());
    EXPECT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(out.nWidthY, 32);  // base layer by default
    EXPECT_EQ(m_info.calls, 1);
    EXPECT_EQ(SvacDouble::keys, std::vector<std::string>{"first-key"});

    // The enhancement layer once chosen; a repeated key is not passed again.
    EXPECT_EQ(m_stage.ChooseFrame(1), 1);
    SvacFrame sameKey("BE", 0, "first-key");
    ASSERT_EQ(Run(sameKey, &out), 2);
    EXPECT_EQ(out.nWidthY, 64);
    EXPECT_EQ(SvacDouble::keys.size(), 1u);

    // A new key reaches the open decoder and every later one; the key frame that
    // opens a decoder hands over its own key at once.
    SvacFrame newKey("B", 0, "second-key");
    ASSERT_EQ(Run(newKey, &out), 1);
    EXPECT_EQ(SvacDouble::keys.back(), "second-key");
    m_stage.Close();
    SvacFrame keyless("B", 0);
    ASSERT_EQ(Run(keyless, &out), 1);
    EXPECT_EQ(SvacDouble::opened, 2);
    EXPECT_EQ(SvacDouble::keys, (std::vector<std::string>{"first-key", "second-key", "second-key"}));

    // A frame without any unit fails and closes the decoder.
    SvacFrame empty("", 1);
    EXPECT_EQ(Run(empty, &out), -1);
    EXPECT_FALSE(m_stage.HasDecoder());
}
