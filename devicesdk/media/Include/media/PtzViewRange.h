// Subscriptions to a PTZ head's pushes on one channel's PTZ object (its
// status, its view range), the view range read once and its direction set.
// The attach objects outlive their reply: every later message of the
// subscription's channel is fed to them and each push goes, converted, to
// the caller's callback. Their owner closes the channel before deleting them.
#pragma once

#include "media/PtzRequests.h"

// The first message on an attach channel is the reply, every later one a
// push with the method `notify`; a message with "result" counts as a reply.
class CPtzAttachReq : public CPtzPduReq {
public:
    CPtzAttachReq(const char* method, const char* notify) : CPtzPduReq(method), m_notify(notify) {}
    int Deserialize(const char* text, int len) override;

protected:
    // A push of the right method: 0 or an SDK error code.
    virtual int OnNotify(const char* text, int len, const DuzADE::Json::Value& root) = 0;
    void setAttach(const tagReqPublicParam& param, long loginHandle, long attachHandle);
    // Hands a push's record to the caller's callback, if there is one; the
    // record lives only for the call.
    template <class Callback, class Record>
    void deliver(Callback callback, Record& record, long long user)
    {
        if (!callback) return;
        m_nRespondType = 2;
        callback(m_lLoginID, m_lAttachHandle, &record, static_cast<int>(sizeof record), user);
    }

    long m_lLoginID = 0;
    long m_lAttachHandle = 0;

private:
    const char* m_notify;
};

class CReqPtzStatusProcAttach : public CPtzAttachReq {
public:
    CReqPtzStatusProcAttach() : CPtzAttachReq("ptz.attachStatusProc", "client.notifyPtzStream") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PTZ_STATUS_PROC& in, long loginHandle,
                        long attachHandle);
    static void InterfaceParamConvert(const tagNET_IN_PTZ_STATUS_PROC* source, tagNET_IN_PTZ_STATUS_PROC* target);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;
    int OnNotify(const char* text, int len, const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_PTZ_STATUS_PROC m_in = {};
};

class CReqPtzViewRangeAttach : public CPtzAttachReq {
public:
    CReqPtzViewRangeAttach() : CPtzAttachReq("ptz.attachViewRangeStatus", "client.notifyViewRangeStream") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIEW_RANGE_STATE& in, long loginHandle,
                        long attachHandle);
    static void InterfaceParamConvert(const tagNET_IN_VIEW_RANGE_STATE* source, tagNET_IN_VIEW_RANGE_STATE* target);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;
    int OnNotify(const char* text, int len, const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_VIEW_RANGE_STATE m_in = {};
};

// The replies of the detaches and the view-range read: "result" sets the
// response type, and anything but true gives the device's error.
class CPtzTypedReplyReq : public CPtzPduReq {
public:
    using CPtzPduReq::CPtzPduReq;
    int Deserialize(const char* text, int len) override;

protected:
    virtual void ReadStatus(const DuzADE::Json::Value&) {}
};

// Matched on the device by the callback's address, so it takes a fresh id.
class CReqPtzStatusProcDetach : public CPtzTypedReplyReq {
public:
    CReqPtzStatusProcDetach() : CPtzTypedReplyReq("ptz.detachStatusProc") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, fPTZStatusProcCallBack callback);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    fPTZStatusProcCallBack m_callback = nullptr;
};

// Matched by session XOR id: it must be given the attach's session and id.
class CReqPtzViewRangeDetach : public CPtzTypedReplyReq {
public:
    CReqPtzViewRangeDetach() : CPtzTypedReplyReq("ptz.detachViewRangeStatus") {}
    // The callback is not sent: the session and id name the subscription.
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, fViewRangeStateCallBack callback);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;
};

class CReqGetPtzViewRangeState : public CPtzTypedReplyReq {
public:
    CReqGetPtzViewRangeState() : CPtzTypedReplyReq("ptz.getViewRangeStatus") {}
    using CPtzPduReq::SetRequestInfo;
    // Copies only after a reply carried a status, as far as both sizes reach.
    void GetPtzViewRangeInfo(tagQX_OUT_PTZ_VIEW_RANGE_STATUS* target) const;

protected:
    void ReadStatus(const DuzADE::Json::Value& status) override;

private:
    tagQX_OUT_PTZ_VIEW_RANGE_STATUS m_status = {};
};

class CReqPtzSetViewRange : public CPtzPduReq {
public:
    CReqPtzSetViewRange() : CPtzPduReq("ptz.setViewRange", true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_VIEW_RANGE_INFO* in);

protected:
    void WriteParams(DuzADE::Json::Value& params) const override;

private:
    int m_nAzimuthH = 0;
};

// A view-range status object read into the record, whose size field
// becomes the record's full size.
void ReadPtzViewRange(const DuzADE::Json::Value& status, tagQX_OUT_PTZ_VIEW_RANGE_STATUS& record);
