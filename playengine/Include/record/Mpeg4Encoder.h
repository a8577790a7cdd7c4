#pragma once
// Adapter over the optional MPEG-4 encoder library, loaded once per process
// from the engine's own directory; without it encoding fails softly.
#include <cstdint>
#include <memory>

namespace qxplay {

struct MPEG4_OPEN_PARAM {
    int32_t nBitRate;  // 900000
    int32_t nSrcWidth, nSrcHeight, nSrcStride;
    int32_t nDstWidth, nDstHeight;
    int32_t nFrameRate, nFrameRate2, nFrameRate3;
    int32_t nKeyInterval;  // 20
};
static_assert(sizeof(MPEG4_OPEN_PARAM) == 40, "MPEG4_OPEN_PARAM layout");

struct MPEG4_INPUT_PARAM {
    unsigned char* pY;
    unsigned char* pU;
    unsigned char* pV;
};

struct MPEG4_OUTPUT_PARAM {
    unsigned char* pData;
    int32_t nLength;
};

class CMpeg4Encoder {
public:
    static constexpr const char* kLibraryName = "libqxmpeg4enc.so";

    CMpeg4Encoder() = default;
    virtual ~CMpeg4Encoder() { Close(); }
    CMpeg4Encoder(const CMpeg4Encoder&) = delete;
    CMpeg4Encoder& operator=(const CMpeg4Encoder&) = delete;

    // 0, or -1 for a null argument, no library, a refused open or a failed encode.
    int Encode(MPEG4_OPEN_PARAM* open, MPEG4_INPUT_PARAM* input, MPEG4_OUTPUT_PARAM* output);
    // 1 when the parameters are the current ones or a new encoder opened; -1 refused.
    int Open(MPEG4_OPEN_PARAM* open);
    int Close();
    int LoadLibrary() { return LoadMpeg4EncLibrary(); }
    static int LoadMpeg4EncLibrary();

    // Tests point the loader at a file that is not there to see the engine
    // without the library.
    static void SetLibraryNameForTest(const char* name);

    // How many library encoders this adapter has opened (tests watch reuse).
    int GetOpenCount() const { return m_nOpens; }

private:
    MPEG4_OPEN_PARAM m_current{};
    void* m_hEncoder = nullptr;
    std::unique_ptr<unsigned char[]> m_pOutput;
    int m_nOpens = 0;
};

}  // namespace qxplay
