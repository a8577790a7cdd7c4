// The records of a video-analysis rule's template images: read from and
// written to the device with the image bytes beside the text. Apart from the
// other analysis records so that they can be seen without the PTZ location
// record those define.
#pragma once

#include <cstdint>

struct tagQX_PIC_INFO_EXX {
    uint32_t dwSize;
    char szFilePath[256];
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    char reserved[28];
};
struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[128];
};
struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nPicNum;
    tagQX_PIC_INFO_EXX stuPicInfo[32];
    char* pBuffer;
    int nBufLen;
    int nRetLen;
};
struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[128];
    int nPicNum;
    tagQX_PIC_INFO_EXX stuPicInfo[32];
    char* pBuffer;
    int nBufLen;
};
struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE {
    uint32_t dwSize;
};
