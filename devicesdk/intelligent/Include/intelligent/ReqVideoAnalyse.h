// The requests of a device's "devVideoAnalyse" service: its instance and
// destruction, the seven named test and option operations in one class
// chosen by an operation code, the template images, and start and stop.
#pragma once

#include <string>

#include <cstdint>
#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/StatisticsSdk.h"
#include "media/PtzTypes.h"
#include "manager/Ipdu.h"
#include "rpc/Request.h"

namespace videoanalyse {
const int kScreenPoints = 0xf0002;
const int kMetricLength = 0xf0003;
const int kGetOptions = 0xf0004;
const int kTuneOptions = 0xf0005;
const int kResetOptions = 0xf0006;
const int kModuleState = 0xf0007;
const int kPtzPresetStatus = 0xf0008;
} // namespace videoanalyse

class CReqVideoAnalyseInstance : public IREQ {
public:
    CReqVideoAnalyseInstance() : IREQ("devVideoAnalyse.factory.instance") {}
    // False for a negative channel, which is not kept.
    bool SetChannel(const int& channel);
    void SetService(const std::string& service) { m_strService = service; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
    std::string m_strService;
};

class CReqVideoAnalyseDestroy : public IREQ {
public:
    CReqVideoAnalyseDestroy() : IREQ("devVideoAnalyse.destroy") {}
};

class CReqVideoAnalyse : public CRequest {
public:
    CReqVideoAnalyse(int operation, const tagReqPublicParam& param, void* structure)
        : m_nOperation(operation), m_pStructure(structure)
    {
        SetRequestInfo(param);
    }
    // The text stays the request's; null without an input or for an unknown operation.
    char* Serialize(int& len) override;
    // True when the reply parsed (setPtzPresetStatus: and carried "result").
    int Deserialize(const char* text, int len) override;
    static bool SerializePTZStatus(DuzADE::Json::Value& value, const QX_PTZ_LOCATION_INFO* info);
    bool Succeeded() const { return m_bResult != 0; }

private:
    int m_nOperation;
    void* m_pStructure;
    int m_bResult = 1;
};

class CReqVideoAnalyseGetTemplateImage : public IREQ {
public:
    CReqVideoAnalyseGetTemplateImage() : IREQ("devVideoAnalyse.getTemplateImage") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* in,
                        tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* out);
    // The message is the JSON text and then the images: 0, or CLIENT_ERR_BAD_REPLY
    // (no text, no JSON, images not inside the message), CLIENT_ERR_BUFFER_TOO_SMALL (the
    // caller's buffer is too small; the length needed is returned),
    // CLIENT_ERR_INVALID_PARAM (no buffer), or the device's error.
    int Deserialize(const char* text, int len) override;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* m_pIn = nullptr;
    tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* m_pOut = nullptr;
};

class CReqVideoAnalyseSetTemplateImage : public IREQ {
public:
    CReqVideoAnalyseSetTemplateImage() : IREQ("devVideoAnalyse.setTemplateImage") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* m_pIn = nullptr;
};

class CReqVideoAnalyseStart : public IREQ {
public:
    CReqVideoAnalyseStart() : IREQ("devVideoAnalyse.start") {}
    static void InterfaceParamConvert(const tagNET_CTRL_START_VIDEO_ANALYSE* from, tagNET_CTRL_START_VIDEO_ANALYSE* to);
};

class CReqVideoAnalyseStop : public IREQ {
public:
    CReqVideoAnalyseStop() : IREQ("devVideoAnalyse.stop") {}
    static void InterfaceParamConvert(const tagNET_CTRL_STOP_VIDEO_ANALYSE* from, tagNET_CTRL_STOP_VIDEO_ANALYSE* to);
};

void ParsePicInfoEx2(const DuzADE::Json::Value& value, tagQX_PIC_INFO_EXX& info);
void PacketPicInfoEx2(DuzADE::Json::Value& value, const tagQX_PIC_INFO_EXX& info);
// Copies of the template-image records: each field where both sizes reach
// it; the 32 entries stepped by each side's first entry's size.
void InterfaceParamConvert(const tagQX_PIC_INFO_EXX* from, tagQX_PIC_INFO_EXX* to);
void InterfaceParamConvert(const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* from,
                           tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* to);
void InterfaceParamConvert(const tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* from,
                           tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* to);
void InterfaceParamConvert(const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* from,
                           tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* to);
