#pragma once
// Video algorithms over optional libraries, loaded by file name from the
// engine's own directory on first start. Without its library an algorithm
// never starts (Start answers -1, tried again on the next Start) and pictures
// pass unchanged.
#include <cstdint>
#include <map>

#include "algorithm/VideoAlgorithm.h"

namespace qxplay {

// The size record slots 0, 2 and 3 start with: luma width, height, stride.
struct ALGORITHM_SIZE {
    int32_t width;
    int32_t height;
    int32_t stride;
};

typedef int32_t IVSE_FUNC_TYPE;

// One IVS enhancement function's parameters; the library owns all but the type.
struct _IVSE_ParamIn {
    IVSE_FUNC_TYPE type;
    uint8_t data[44];
};
typedef _IVSE_ParamIn IVSEPARAMS;
static_assert(sizeof(_IVSE_ParamIn) == 48, "IVS enhancement parameters are 48 bytes");

// Strides, widths and heights of the three planes (full, half, half).
struct IVSE_GEOMETRY {
    int32_t stride[3];
    int32_t width[3];
    int32_t height[3];
};

struct IVSE_IMAGE {
    int32_t format;  // always 0
    uint8_t* plane[3];
    int32_t stride[3];
    int32_t width[3];
    int32_t height[3];
};

// Slot 0: dehazing.
class CDeHazeProc : public IVideoAlgorithm {
public:
    static const char* s_libraryName;  // file looked for next to the engine
    static int LoadLibrary();          // 1 bound, 0 not (tried again next time)

    int IsStart() override { return m_handle != nullptr; }
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Stop() override;
    // wParam: four signed 32-bit values for "DehSetParameter".
    int SetParams(int type, void* wParam, void* lParam) override;
    int Reset(int width, int height, int stride) override;

private:
    void* m_handle = nullptr;
    int32_t m_params[4] = {};
    ALGORITHM_SIZE m_size = {};
};

// Slot 1: edge enhancement at a level 0..6.
class CEdgeEnhanceProc : public IVideoAlgorithm {
public:
    static const char* s_libraryName;
    static int LoadLibrary();

    int IsStart() override { return m_bStart; }
    // wParam: pointer to the level, lParam: pointer to the algorithm mode.
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Stop() override;

private:
    int32_t m_bStart = 0;
    int32_t m_level = 4;
    int32_t m_algMode = 0;
};

// Slot 2: IVS image enhancement, a set of functions run in type order.
class CIVSEProc : public IVideoAlgorithm {
public:
    static const char* s_libraryName;
    static int LoadLibrary();

    int IsStart() override { return m_handle != nullptr; }
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Stop() override;
    // wParam: an IVSEPARAMS, lParam: pointer to the signed 32-bit enable flag.
    int SetParams(int type, void* wParam, void* lParam) override;
    int Reset(int width, int height, int stride) override;

private:
    void* m_handle = nullptr;
    ALGORITHM_SIZE m_size = {};
    std::map<IVSE_FUNC_TYPE, _IVSE_ParamIn> m_functions;
};

// Slot 3: video stabilisation.
class CStableProc : public IVideoAlgorithm {
public:
    static const char* s_libraryName;
    static int LoadLibrary();

    int IsStart() override { return m_handle != nullptr; }
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Stop() override;
    int Reset(int width, int height, int stride) override;

private:
    void* m_handle = nullptr;
    ALGORITHM_SIZE m_size = {};
};

}  // namespace qxplay
