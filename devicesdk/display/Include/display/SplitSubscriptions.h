// A split object's two subscriptions: window tours ("split.attachTour",
// pushes "client.notifySplitTourStatus") and window sources
// ("windowManager.attachWindowSource", pushes "client.notifyWindowSource"),
// with the holders that hand each push to the caller's callback.
#pragma once

#include "display/SplitWindowNames.h"
#include "manager/AsynCallInfo.h"
#include "rpc/JsonTime.h"
#include "rpc/MatrixFunMdl.h"
#include "devicesdk/MatrixSdk.h"

class CManager;

// The attach and detach carry the request's own session as "proc".
class CReqSplitAttachTour : public IREQ {
public:
    CReqSplitAttachTour() : IREQ("split.attachTour") {}
    static void InterfaceParamConvert(const tagNET_IN_ATTACH_SPLIT_TOUR* from, tagNET_IN_ATTACH_SPLIT_TOUR* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqSplitDetachTour : public IREQ {
public:
    CReqSplitDetachTour() : IREQ("split.detachTour") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqAttachWindowSource : public IREQ {
public:
    CReqAttachWindowSource() : IREQ("windowManager.attachWindowSource") {}
    static void InterfaceParamConvert(const tagNET_IN_ATTACH_WINDOW_SOURCE* from,
                                      tagNET_IN_ATTACH_WINDOW_SOURCE* to);
    int m_nWindow = -1;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqDetachWindowSource : public IREQ {
public:
    CReqDetachWindowSource() : IREQ("windowManager.detachWindowSource") {}
    int m_nWindow = -1;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// The parser of one "client.notifyWindowSource" push; it owns the items
// until the next parse or its end.
class CReqNotifyWindowSource : public IREQ {
public:
    CReqNotifyWindowSource() : IREQ("client.notifyWindowSource") {}
    ~CReqNotifyWindowSource() override { DeleteSourceInfo(); }
    CReqNotifyWindowSource(const CReqNotifyWindowSource&) = delete;
    CReqNotifyWindowSource& operator=(const CReqNotifyWindowSource&) = delete;
    void DeleteSourceInfo();
    tagNET_WINDOW_SOURCE_INFO& GetInfo() { return m_stuInfo; }
    // -1 every window; 0 or more one window, read from the first element
    // only; anything else fails the parse.
    int m_nWindowFilter = -1;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_WINDOW_SOURCE_INFO m_stuInfo{};
};

// Ends a split subscription on the device: the detach sent without waiting,
// then the split object destroyed.
class CSplitAttachInfo : public CMatrixAttachInfo {
public:
    CSplitAttachInfo(CManager& manager, CMatrixFunMdl& matrix, afk_device_s* device, unsigned int object)
        : CMatrixAttachInfo(device, object), m_manager(manager), m_matrix(matrix)
    {
    }

protected:
    int detachWith(IREQ& detach);

private:
    CManager& m_manager;
    CMatrixFunMdl& m_matrix;
};

class CSplitTourAttachInfo : public CSplitAttachInfo {
public:
    CSplitTourAttachInfo(CManager& manager, CMatrixFunMdl& matrix, afk_device_s* device, unsigned int object,
                         fSplitTourStatusCallBack callback, long long user)
        : CSplitAttachInfo(manager, matrix, device, object), m_cbNotify(callback), m_dwUser(user)
    {
    }
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    int DoDetach() override;

private:
    fSplitTourStatusCallBack m_cbNotify;
    long long m_dwUser;
};

class CWindowSourceAttachInfo : public CSplitAttachInfo {
public:
    CWindowSourceAttachInfo(CManager& manager, CMatrixFunMdl& matrix, afk_device_s* device, unsigned int object,
                            int window, fWindowSourceCallBack callback, long long user)
        : CSplitAttachInfo(manager, matrix, device, object), m_nWindow(window), m_cbNotify(callback), m_dwUser(user)
    {
    }
    bool OnAttachRespond(const char* data, int len) override;
    // The items live for the callback only.
    bool OnNotifyRespond(const char* data, int len) override;
    int DoDetach() override;
    int Window() const { return m_nWindow; }

private:
    int m_nWindow;
    fWindowSourceCallBack m_cbNotify;
    long long m_dwUser;
};

// Sends the attach on the holder's object and waits for its reply: 0 or the
// error. The holder stays the caller's.
int SendSplitAttach(CManager& manager, CAsynCallInfo& holder, IREQ& attach, int waitTime);
