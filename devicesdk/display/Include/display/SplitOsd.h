// The on-screen items and the highlight frame of one split-screen window:
// "split.getOSD", "split.setOSD" and "split.setHighLight", the item record
// with its name tables and the version-tolerant copies of every structure.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/MonitorWallSdk.h"

const int kSplitOsdItems = 256;
const int kSplitOsdLegacyItems = 8;

static_assert(sizeof(tagNET_OUT_SPLIT_GET_OSD_EX::stuOSD) ==
                  sizeof(tagNET_OUT_SPLIT_GET_OSD_EX::stuOSD[0]) * kSplitOsdItems,
              "tagNET_OUT_SPLIT_GET_OSD_EX::stuOSD holds kSplitOsdItems");
static_assert(sizeof(tagQX_OUT_SPLIT_GET_OSD::stuOSD) ==
                  sizeof(tagQX_OUT_SPLIT_GET_OSD::stuOSD[0]) * kSplitOsdLegacyItems,
              "tagQX_OUT_SPLIT_GET_OSD::stuOSD holds kSplitOsdLegacyItems");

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
