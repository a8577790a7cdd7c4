// The JSON-RPC requests to a camera's PTZ object: obtaining and releasing the
// object, absolute and continuous moves, focus, and the presets. The
// whole-envelope requests always carry "object" (also 0), except the go-to-
// preset-and-snap request, which never does; session and id are written
// signed by the IREQ-based ones and unsigned by the IPDU-based ones.
#pragma once

#include <memory>

#include "manager/Ipdu.h"
#include "media/PtzTypes.h"

class CReqPtzControlInstance : public IREQ {
public:
    explicit CReqPtzControlInstance(int channel) : IREQ("ptz.factory.instance"), m_nChannel(channel) {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo({param.nSessionId, param.nRequestId, 0}); }
    unsigned int GetObjectId() const { return m_nObject; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nChannel;
};

// The requests on IREQ's envelope whose reply is only its "result", read as
// a boolean: true succeeds, false gives the device's error, none CLIENT_ERR_BAD_REPLY.
class CPtzResultReq : public IREQ {
public:
    explicit CPtzResultReq(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// The requests that write their whole envelope and judge "result" alone.
class CPtzEnvelopeReq : public IREQ {
public:
    CPtzEnvelopeReq(const char* method, bool withObject) : IREQ(method), m_bWithObject(withObject) {}
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

protected:
    virtual void WriteParams(DuzADE::Json::Value& params) const = 0;

private:
    bool m_bWithObject;
};

class CReqPtzControlAbsolutely : public CPtzEnvelopeReq {
public:
    CReqPtzControlAbsolutely() : CPtzEnvelopeReq("ptz.moveAbsolutely", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_Absolutely* in);
    float m_position[3] = {};
    float m_speed[3] = {};

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;
};

class CReqPtzControlContinuously : public CPtzEnvelopeReq {
public:
    CReqPtzControlContinuously() : CPtzEnvelopeReq("ptz.moveContinuously", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_Continuously* in);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    tagPTZ_Control_Continuously m_in = {};
};

class CReqPtzFocusAbsolutely : public CPtzEnvelopeReq {
public:
    CReqPtzFocusAbsolutely() : CPtzEnvelopeReq("ptz.focusAbsolutely", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Focus_Absolutely* in);
    double m_value = 0, m_speed = 0;

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;
};

class CReqPtzGotoPreset : public CPtzEnvelopeReq {
public:
    CReqPtzGotoPreset() : CPtzEnvelopeReq("ptz.gotoPreset", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_GotoPreset* in);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    tagPTZ_Control_GotoPreset m_in = {};
};

class CReqPtzRemovePreset : public CPtzEnvelopeReq {
public:
    CReqPtzRemovePreset() : CPtzEnvelopeReq("ptz.removePreset", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_RemovePreset* in);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    int m_nIndex = 0;
};

class CReqPtzFuncGotoPresetSnap : public CPtzEnvelopeReq {
public:
    CReqPtzFuncGotoPresetSnap() : CPtzEnvelopeReq("PtzFunc.gotoPresetSnap", false) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_GotoPresetSnap* in);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    tagPTZ_Control_GotoPresetSnap m_in = {};
};

// The requests on IPDU: they keep their own public values, written
// unsigned unless asked for signed ones, and always write "object".
class CPtzPduReq : public IPDU {
public:
    explicit CPtzPduReq(const char* method, bool signedIds = false) : m_method(method), m_bSignedIds(signedIds) {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
    {
        m_nSession = session;
        m_nId = id;
        m_nObject = object;
    }
    unsigned int GetRequestId() const { return m_nId; }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

protected:
    virtual void WriteParams(DuzADE::Json::Value&) const {}
    // The reply past "result": 0 or a code.
    virtual int ReadReply(const DuzADE::Json::Value&) { return 0; }

    const char* m_method;
    bool m_bSignedIds;
    unsigned int m_nSession = 0, m_nId = 0, m_nObject = 0;
};

class CReqPtzControlDestroy : public CPtzPduReq {
public:
    CReqPtzControlDestroy() : CPtzPduReq("ptz.destroy") {}
    int Deserialize(const char* text, int len) override;
};

class CReqPtzSetPreset : public CPtzPduReq {
public:
    CReqPtzSetPreset() : CPtzPduReq("ptz.setPreset") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, const tagNET_PTZ_PRESET* preset);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    tagNET_PTZ_PRESET m_preset = {};
};

class CReqPtzGetPreset : public CPtzPduReq {
public:
    CReqPtzGetPreset() : CPtzPduReq("ptz.getPresets") {}
    using CPtzPduReq::SetRequestInfo;
    void GetPresetList(tagNET_PTZ_PRESET_LIST* list);
    unsigned int PresetCount() const { return m_nCount; }

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_PTZ_PRESET[]> m_presets;
    unsigned int m_nCount = 0;
};

// The mapping of an absolute position into the device's normalised range.
float PtzPanPosition(int pan);
float PtzTiltPosition(int tilt);
float PtzZoomPosition(int zoom);
