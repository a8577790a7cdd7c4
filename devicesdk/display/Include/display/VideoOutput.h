// The "devVideoOutput" requests of one output channel's object: its
// capabilities and display modes, and its margin, size, colours and
// hot-plug mode.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "display/OwnEnvelopeRequest.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/MonitorWallSdk.h"

// Without "object"; the id is "result" (unsigned when not 0, else signed).
class CReqVideoOutputInstance : public COwnEnvelopeRequest {
public:
    CReqVideoOutputInstance() : COwnEnvelopeRequest("devVideoOutput.factory.instance", false) {}
    void SetRequestInfo(unsigned int session, unsigned int id, int channel);
    unsigned int GetObjectId() const { return m_nObjectId; }
    int Deserialize(const char* text, int len) override;

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    int m_nChannel = 0;
    unsigned int m_nObjectId = 0;
};
class CReqVideoOutputDestroy : public COwnEnvelopeRequest {
public:
    CReqVideoOutputDestroy() : COwnEnvelopeRequest("devVideoOutput.destroy") {}
};

class CReqVideoOutputGetCaps : public COwnEnvelopeRequest {
public:
    CReqVideoOutputGetCaps() : COwnEnvelopeRequest("devVideoOutput.getCaps") {}
    // Its size member stays 0 when the reply carried no capabilities.
    const tagQX_VIDEO_OUT_CAPS& GetCaps() const { return m_stuCaps; }

    static void InterfaceParamConvert(const tagQX_VIDEO_OUT_CAPS* from, tagQX_VIDEO_OUT_CAPS* to);
    static void InterfaceParamConvert(const tagQX_VIDEO_OUT_OPT* from, tagQX_VIDEO_OUT_OPT* to);

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_VIDEO_OUT_CAPS m_stuCaps{};
};

class CReqVideoOutputEnumModes : public IREQ {
public:
    CReqVideoOutputEnumModes() : IREQ("devVideoOutput.enumModes") {}
    const std::list<tagQX_VIDEO_OUT_MODE>& Modes() const { return m_lstModes; }
    // "Auto" 0, "TV" 1, "VGA" 2, "DVI" 3, exactly; any other 0.
    static int ConvertVideoOutFormat(const std::string& format);

    static void InterfaceParamConvert(const tagQX_IN_ENUM_VIDEO_OUT_MODES* from, tagQX_IN_ENUM_VIDEO_OUT_MODES* to);
    static void InterfaceParamConvert(const tagQX_OUT_ENUM_VIDEO_OUT_MODES* from, tagQX_OUT_ENUM_VIDEO_OUT_MODES* to);
    static void InterfaceParamConvert(const tagQX_VIDEO_OUT_MODE* from, tagQX_VIDEO_OUT_MODE* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::list<tagQX_VIDEO_OUT_MODE> m_lstModes;
};

// The four settings written in their own envelope: coordinates as their low
// 32 bits.
class CReqVideoOutputSetMargin : public COwnEnvelopeRequest {
public:
    CReqVideoOutputSetMargin() : COwnEnvelopeRequest("devVideoOutput.setMargin") {}
    void SetRequestInfo(const tagReqPublicParam& param, const QX_RECT& margin);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    QX_RECT m_stuMargin{};
};
class CReqVideoOutputSetSize : public COwnEnvelopeRequest {
public:
    CReqVideoOutputSetSize() : COwnEnvelopeRequest("devVideoOutput.setSize") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_SIZE& size);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_SIZE m_stuSize{};
};
class CReqVideoOutputSetColor : public COwnEnvelopeRequest {
public:
    CReqVideoOutputSetColor() : COwnEnvelopeRequest("devVideoOutput.setColor") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_COLOR_BCSH& color);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_COLOR_BCSH m_stuColor{};
};
class CReqVideoOutputBGColor : public COwnEnvelopeRequest {
public:
    CReqVideoOutputBGColor() : COwnEnvelopeRequest("devVideoOutput.setBackgroundColor") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_COLOR_RGBA& color);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_COLOR_RGBA m_stuColor{};
};

class CReqVideoOutputSetHotPlugMode : public IREQ {
public:
    CReqVideoOutputSetHotPlugMode() : IREQ("devVideoOutput.setHotPlugMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int mode);
    // "HotPlug" 0, "Force" 1; any other the empty text.
    static std::string ConvertHotPlugMode(unsigned int mode);
    static void InterfaceParamConvert(const tagQX_HOT_PLUG_MODE* from, tagQX_HOT_PLUG_MODE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nMode = 0;
};

class CManager;
class CMatrixFunMdl;

// The modes of an output channel into the caller's array (stride: its first
// element's size).
int EnumVideoOutModes(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_ENUM_VIDEO_OUT_MODES* in,
                      tagQX_OUT_ENUM_VIDEO_OUT_MODES* out, int waitTime);
// The settings the option points at, in order on one object, stopping at the
// first failure.
int SetVideoOutOption(CManager& manager, CMatrixFunMdl& matrix, long login, int channel,
                      const tagQX_VIDEO_OUT_OPT* option, int waitTime);
