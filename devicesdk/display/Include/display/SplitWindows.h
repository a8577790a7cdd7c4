// The free windows of a split screen: opened one or several at a time,
// closed (several in one batch when the device takes one), moved, raised and
// listed with their sources.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "display/MonitorWallCollection.h"
#include "display/OwnEnvelopeRequest.h"
#include "display/SplitWindowNames.h"
#include "manager/Ipdu.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/SplitWallSdk.h"

class CReqSplitOpenWindow : public COwnEnvelopeRequest {
public:
    CReqSplitOpenWindow() : COwnEnvelopeRequest("split.openWindow") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_OPEN_WINDOW& in);
    uint32_t GetWindowID() const { return m_nWindowID; }
    uint32_t GetZorder() const { return m_nZorder; }

protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_IN_SPLIT_OPEN_WINDOW m_stuIn{};
    uint32_t m_nWindowID = 0xFFFFFFFF;
    uint32_t m_nZorder = 0xFFFFFFFF;
};

class CReqSplitOpenWindows : public IREQ {
public:
    CReqSplitOpenWindows() : IREQ("split.openWindows") {}
    // The rectangles are copied, and only with a positive count.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_OPEN_WINDOWS& in);
    const std::vector<tagNET_SPLIT_WINDOW_INFO>& GetWindows() const { return m_vecWindows; }
    // As many as the caller's array holds (stride: its first element's
    // size): how many went.
    int GetWindows(tagNET_OUT_SPLIT_OPEN_WINDOWS& out) const;

protected:
    // Fails without rectangles: nothing is sent.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_RECT> m_vecRects;
    bool m_bDirectable = false;
    std::vector<tagNET_SPLIT_WINDOW_INFO> m_vecWindows;
};

class CReqSplitCloseWindow : public IREQ {
public:
    CReqSplitCloseWindow() : IREQ("split.closeWindow") {}
    void SetRequestInfo(const tagReqPublicParam& param, uint32_t window);
    bool GetResult() const { return m_bResult; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    uint32_t m_nWindowID = 0xFFFFFFFF;
    bool m_bResult = false;
};

class CReqSplitSetRect : public COwnEnvelopeRequest {
public:
    CReqSplitSetRect() : COwnEnvelopeRequest("split.setRect") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_SET_RECT& in);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    tagQX_IN_SPLIT_SET_RECT m_stuIn{};
};

class CReqSplitGetRect : public COwnEnvelopeRequest {
public:
    CReqSplitGetRect() : COwnEnvelopeRequest("split.getRect") {}
    void SetRequestInfo(const tagReqPublicParam& param, uint32_t window);
    const tagQX_OUT_SPLIT_GET_RECT& GetResult() const { return m_stuOut; }

protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    uint32_t m_nWindowID = 0xFFFFFFFF;
    tagQX_OUT_SPLIT_GET_RECT m_stuOut{};
};

class CReqSplitSetTopWindow : public COwnEnvelopeRequest {
public:
    CReqSplitSetTopWindow() : COwnEnvelopeRequest("split.setTopWindow") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SPLIT_SET_TOP_WINDOW& in);
    const std::list<tagQX_WND_ZORDER>& GetZOrders() const { return m_lstZOrders; }
    // In order while the caller's array has room (stride: its first
    // element's size).
    void GetZOrders(tagQX_OUT_SPLIT_SET_TOP_WINDOW& out) const;

protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_IN_SPLIT_SET_TOP_WINDOW m_stuIn{};
    std::list<tagQX_WND_ZORDER> m_lstZOrders;
};

// One "Windows" element into a record; the unique channel only when asked.
void ReadSplitWindow(const DuzADE::Json::Value& element, tagQX_WINDOW_COLLECTION& record, bool uniqueChannel);

class CReqSplitGetAllWindowInfo : public COwnEnvelopeRequest {
public:
    CReqSplitGetAllWindowInfo() : COwnEnvelopeRequest("split.getAllWindowInfo") {}
    ~CReqSplitGetAllWindowInfo() override;
    CReqSplitGetAllWindowInfo(const CReqSplitGetAllWindowInfo&) = delete;
    CReqSplitGetAllWindowInfo& operator=(const CReqSplitGetAllWindowInfo&) = delete;
    tagQX_SPLIT_MODE GetMode() const { return m_emMode; }
    const std::list<tagQX_WINDOW_COLLECTION*>& GetWindows() const { return m_lstWindows; }

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    tagQX_SPLIT_MODE m_emMode = static_cast<tagQX_SPLIT_MODE>(1);
    std::list<tagQX_WINDOW_COLLECTION*> m_lstWindows;
};

class CManager;
class CMatrixFunMdl;

// One window closed on an instance of the channel (or composite channel).
int SplitCloseWindow(CMatrixFunMdl& matrix, CManager& manager, long login, const tagQX_IN_SPLIT_CLOSE_WINDOW* in,
                     int waitTime);
// Several windows closed: in one batch on one instance when the device takes
// "system.multicall", else one by one. Any window left open answers
// CLIENT_ERR_SUB_REQUEST_FAILED; the per-window flags still reach the caller's results.
int SplitCloseWindows(CMatrixFunMdl& matrix, CManager& manager, long login, const tagNET_IN_SPLIT_CLOSE_WINDOWS* in,
                      tagNET_OUT_SPLIT_CLOSE_WINDOWS* out, int waitTime);
