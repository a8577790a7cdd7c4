#pragma once
// Fisheye dewarping as the host's slot 4: owns the memory of a fisheye
// handle, passes display options and electronic-PTZ commands through, and
// re-creates the handle with the last options when the picture size changes.
#include <cstdint>

#include "algorithm/VideoAlgorithm.h"
#include "fisheye.h"

namespace qxplay {

// The start record of slot 4.
struct FISHEYE_STARTPARAM {
    int32_t width;
    int32_t height;
    int32_t startType;
    int32_t funcType;
    MHFPTZ_INITPARAM* ptzChannelParam;
    int32_t ptzChannelNum;
    int32_t imgMaxOutputWidth;
    int32_t imgMaxOutputHeight;
};

class CFisheyeProc : public IVideoAlgorithm {
public:
    // The library's entries, bound once per process. Tests may point them at
    // recording stand-ins after LoadLibrary.
    static int (*sfGetMemSize_)(FISHEYE_CreatParam*);
    static int (*sfCreateHandle_)(void**, FISHEYE_CreatParam*);
    static int (*sfDeleteHandle_)(void*);
    static int (*sfDeWarp_)(void*, FISHEYE_Img*, FISHEYE_Img*, FISHEYE_Img*);
    static int (*sfSetParams_)(void*, FISHEYE_OptParam*);
    static int (*sfGetParams_)(void*, FISHEYE_OptParam*);
    static int (*sfEptzUpdateMap_)(void*, FISHEYE_EPtzParam*);
    static int (*sfTransformTrackFrame_)(void*, unsigned char*, int);
    static int (*sfTransformCoordinate_)(FishRectify_Info_tag*, FISHEYE_Point2D, FISHEYE_Point2D*);
    static int (*sfTransformCurve_)(FishRectify_Info_tag*, FISHEYE_Point2D, FISHEYE_Point2D, int*, FISHEYE_Point2D*);
    static int LoadLibrary();  // 1

    // The library's handle-free transforms: a window point, or a segment's
    // *count curve points, to the fisheye picture. -1 without a binding.
    static int TrancForm_Coordinate(FishRectify_Info_tag* info, FISHEYE_Point2D* in, FISHEYE_Point2D* out);
    static int TrancForm_Curve(FishRectify_Info_tag* info, FISHEYE_Point2D* from, FISHEYE_Point2D* to, int* count,
                               FISHEYE_Point2D* out);

    CFisheyeProc();
    ~CFisheyeProc() override;
    CFisheyeProc(const CFisheyeProc&) = delete;
    CFisheyeProc& operator=(const CFisheyeProc&) = delete;

    int IsStart() override { return m_handle != nullptr; }
    // wParam: a FISHEYE_STARTPARAM. 0 started (or already), -1 failed.
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Stop() override;
    // 0 set options, 1 get options, 2 electronic-PTZ command; others do nothing.
    int SetParams(int type, void* wParam, void* lParam) override;
    int Reset(int width, int height, int stride) override;
    void Release();

private:
    int SetFisheyeParams(FISHEYE_OptParam* opt);
    int GetFisheyeParams(FISHEYE_OptParam* opt);
    int EptzUpdateMap(FISHEYE_EPtzParam* eptz);

    void* m_handle = nullptr;
    int32_t m_nWidth = 0, m_nHeight = 0;
    int32_t m_nStartType = 0, m_nFuncType = 0, m_nPtzChannelNum = 0;
    int32_t m_nMaxOutWidth = 0, m_nMaxOutHeight = 0;
    bool m_bPtzChannelKept = false;
    MHFPTZ_INITPARAM m_ptzChannel = {};  // its array is our own copy
    FISHEYE_PtzLinkParam m_ptzLink = {};
    FISHEYE_OptParam m_optParam = {};
    // The caller's output format is re-applied after a size change, when the
    // caller's record may be gone: a copy of it and its windows is kept here.
    bool m_bHasOptions = false;
    FISHEYE_OutputFormat m_outputFormat = {};
    FISHEYE_WinInfo m_windows[9] = {};
    uint8_t* m_memory[4] = {};
};

}  // namespace qxplay
