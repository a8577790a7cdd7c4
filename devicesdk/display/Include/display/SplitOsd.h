// The on-screen items and the highlight frame of one split-screen window:
// "split.getOSD", "split.setOSD" and "split.setHighLight", the item record
// with its name tables and the version-tolerant copies of every structure.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/JsonShapes.h"

struct tagNET_SPLIT_OSD {
    uint32_t dwSize;
    int bEnable;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    QX_RECT stuFrontRect;
    QX_RECT stuBackRect;
    int bRoll;
    uint8_t byRollMode;
    uint8_t byRollSpeed;
    uint8_t byFontSize;
    uint8_t byTextAlign;
    uint8_t byType;
    uint8_t byReserved[3];
    char szContent[260];
    float fPitch;
    char szFontType[64];
};

const int kSplitOsdItems = 256;
const int kSplitOsdLegacyItems = 8;

struct tagNET_IN_SPLIT_GET_OSD_EX {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
};
struct tagNET_OUT_SPLIT_GET_OSD_EX {
    uint32_t dwSize;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[kSplitOsdItems];
};
struct tagNET_IN_SPLIT_SET_OSD_EX {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[kSplitOsdItems];
};
struct tagQX_IN_SPLIT_GET_OSD {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
};
struct tagQX_OUT_SPLIT_GET_OSD {
    uint32_t dwSize;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[kSplitOsdLegacyItems];
};
struct tagQX_IN_SPLIT_SET_OSD {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int nOSDNum;
    tagNET_SPLIT_OSD stuOSD[kSplitOsdLegacyItems];
};
struct tagQX_OUT_SPLIT_SET_OSD {
    uint32_t dwSize;
};
struct tagNET_IN_SPLIT_SET_HIGHLIGHT {
    uint32_t dwSize;
    int nChannel;
    int nWindow;
    int bHighLightEn; // only 1 means on
    tagQX_COLOR_RGBA stuColor;
    int nBlinkTimes;
    int nBlinkInterval;
};

class CReqSplitGetOSD : public IREQ {
public:
    CReqSplitGetOSD();
    void SetRequestInfo(const tagReqPublicParam& param, int window);
    const tagNET_OUT_SPLIT_GET_OSD_EX& GetResult() const { return m_stuOut; }

    // The row whose name is the text exactly; 0 for none.
    static uint8_t ConvertTextAlign(const std::string& name);
    static uint8_t ConvertOSDType(const std::string& name);
    static uint8_t ConvertRollMode(const std::string& name);
    // The row's name; row 0's past the last row.
    static std::string ConvertTextAlign(uint8_t value);
    static std::string ConvertOSDType(uint8_t value);
    static std::string ConvertRollMode(uint8_t value);

    static void InterfaceParamConvert(const tagNET_SPLIT_OSD* from, tagNET_SPLIT_OSD* to);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_GET_OSD_EX* from, tagNET_IN_SPLIT_GET_OSD_EX* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_OSD_EX* from, tagNET_OUT_SPLIT_GET_OSD_EX* to);
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_GET_OSD* from, tagQX_IN_SPLIT_GET_OSD* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_GET_OSD* from, tagQX_OUT_SPLIT_GET_OSD* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nWindow = 0;
    tagNET_OUT_SPLIT_GET_OSD_EX m_stuOut;
};

class CReqSplitSetOSD : public IREQ {
public:
    CReqSplitSetOSD();
    // The input is copied.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_OSD_EX& in);

    static void InterfaceParamConvert(const tagNET_SPLIT_OSD* from, tagNET_SPLIT_OSD* to);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_OSD_EX* from, tagNET_IN_SPLIT_SET_OSD_EX* to);
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_SET_OSD* from, tagQX_IN_SPLIT_SET_OSD* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_SET_OSD*, tagQX_OUT_SPLIT_SET_OSD*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SPLIT_SET_OSD_EX m_stuIn;
};

class CReqSplitSetHighLight : public IREQ {
public:
    CReqSplitSetHighLight();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_HIGHLIGHT& in);

    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_HIGHLIGHT* from, tagNET_IN_SPLIT_SET_HIGHLIGHT* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SPLIT_SET_HIGHLIGHT m_stuIn;
};
