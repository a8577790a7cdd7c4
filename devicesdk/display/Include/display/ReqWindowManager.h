// The "windowManager" requests of one output channel or composite channel:
// stacking order, window tours, work and corridor modes, fish-eye
// correction, volume column and background picture.
#pragma once

#include <list>
#include <string>

#include "display/WindowManagerTypes.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"

// "composite" with a composite id, else "channel".
class CReqWindowManagerInstance : public CReqFactoryInstance {
public:
    CReqWindowManagerInstance() : CReqFactoryInstance("windowManager.factory.instance") {}
    // The id is borrowed for the call; null or empty selects by channel.
    void SetRequestInfo(const tagReqPublicParam& param, int channel, const char* compositeID);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
    const char* m_pszCompositeID = nullptr;
};
class CReqWindowManagerDestroy : public IREQ {
public:
    CReqWindowManagerDestroy() : IREQ("windowManager.destroy") {}
};

// A request about one window: "params" start with "window".
class CReqWindowManagerWindow : public IREQ {
public:
    using IREQ::IREQ;
    void SetRequestInfo(const tagReqPublicParam& param, int window);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    int m_nWindow = 0;
};

class CReqWindowManagerSetZOrder : public CReqWindowManagerWindow {
public:
    CReqWindowManagerSetZOrder() : CReqWindowManagerWindow("windowManager.setZorder") {}
    void SetRequestInfo(const tagReqPublicParam& param, int window, tagNET_WINDOW_ZORDER order);
    const std::list<tagQX_WND_ZORDER>& ZOrders() const { return m_lstZOrders; }
    // The first of the results the caller's array holds (stride: its first
    // element's size); nothing without an array or capacity.
    void GetZOrders(tagNET_OUT_SPLIT_SET_ZORDER& out) const;

    // 0 "Top", 1 "Bottom", 2 "Up", 3 "Down"; any other the empty text.
    static std::string WindowOrder2String(tagNET_WINDOW_ZORDER order);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_ZORDER* from, tagNET_IN_SPLIT_SET_ZORDER* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_SET_ZORDER* from, tagNET_OUT_SPLIT_SET_ZORDER* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_WINDOW_ZORDER m_emOrder{};
    std::list<tagQX_WND_ZORDER> m_lstZOrders;
};

class CReqWindowManagerSetTour : public CReqWindowManagerWindow {
public:
    CReqWindowManagerSetTour() : CReqWindowManagerWindow("windowManager.setTour") {}
    void SetRequestInfo(const tagReqPublicParam& param, int window, tagEM_NET_WINDOW_TOUR_ACTION action);

    // 0 "start", 1 "stop"; any other the empty text.
    static std::string WindowTourAction2String(tagEM_NET_WINDOW_TOUR_ACTION action);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_TOUR* from, tagNET_IN_SPLIT_SET_TOUR* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_SET_TOUR*, tagNET_OUT_SPLIT_SET_TOUR*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagEM_NET_WINDOW_TOUR_ACTION m_emAction{};
};

class CReqWindowManagerGetTourStatus : public CReqWindowManagerWindow {
public:
    CReqWindowManagerGetTourStatus() : CReqWindowManagerWindow("windowManager.getTourStatus") {}
    const std::list<tagNET_WINDOW_TOUR_STATUS_INFO>& Status() const { return m_lstStatus; }
    // As many as the caller's array holds (stride: its first element's size).
    void GetTourStatus(tagNET_OUT_SPLIT_GET_TOUR_STATUS& out) const;

    static void InterfaceParamConvert(const tagNET_IN_SPLIT_GET_TOUR_STATUS* from,
                                      tagNET_IN_SPLIT_GET_TOUR_STATUS* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_TOUR_STATUS* from,
                                      tagNET_OUT_SPLIT_GET_TOUR_STATUS* to);
    static void InterfaceParamConvert(const tagNET_WINDOW_TOUR_STATUS_INFO* from, tagNET_WINDOW_TOUR_STATUS_INFO* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::list<tagNET_WINDOW_TOUR_STATUS_INFO> m_lstStatus;
};

class CReqWindowManagerSetWorkMode : public CReqWindowManagerWindow {
public:
    CReqWindowManagerSetWorkMode() : CReqWindowManagerWindow("windowManager.setWorkMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, int window, tagNET_WM_WORK_MODE mode);

    // 1 "Display", 2 "Replay"; any other the empty text.
    static std::string WindowWorkMode2String(tagNET_WM_WORK_MODE mode);
    static void InterfaceParamConvert(const tagNET_IN_WM_SET_WORK_MODE* from, tagNET_IN_WM_SET_WORK_MODE* to);
    static void InterfaceParamConvert(const tagNET_OUT_WM_SET_WORK_MODE*, tagNET_OUT_WM_SET_WORK_MODE*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_WM_WORK_MODE m_emMode{};
};

class CReqWindowManagerGetWorkMode : public CReqWindowManagerWindow {
public:
    CReqWindowManagerGetWorkMode();
    const tagNET_OUT_WM_GET_WORK_MODE& GetResult() const { return m_stuOut; }

    // The two names exactly; any other text 0.
    static tagNET_WM_WORK_MODE WindowWorkMode2Em(const std::string& name);
    static void InterfaceParamConvert(const tagNET_IN_WM_GET_WORK_MODE* from, tagNET_IN_WM_GET_WORK_MODE* to);
    static void InterfaceParamConvert(const tagNET_OUT_WM_GET_WORK_MODE* from, tagNET_OUT_WM_GET_WORK_MODE* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_WM_GET_WORK_MODE m_stuOut;
};

class CReqWindowManagerSetCorridorMode : public CReqWindowManagerWindow {
public:
    CReqWindowManagerSetCorridorMode() : CReqWindowManagerWindow("windowManager.setCorridorMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, int window, unsigned int on);

    static void InterfaceParamConvert(const tagNET_IN_WM_SET_CORRIDOR_MODE* from, tagNET_IN_WM_SET_CORRIDOR_MODE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_bOn = 0;
};

class CReqWindowManagerGetCorridorMode : public CReqWindowManagerWindow {
public:
    CReqWindowManagerGetCorridorMode();
    const tagNET_OUT_WM_GET_CORRIDOR_MODE& GetResult() const { return m_stuOut; }

    static void InterfaceParamConvert(const tagNET_IN_WM_GET_CORRIDOR_MODE* from, tagNET_IN_WM_GET_CORRIDOR_MODE* to);
    static void InterfaceParamConvert(const tagNET_OUT_WM_GET_CORRIDOR_MODE* from,
                                      tagNET_OUT_WM_GET_CORRIDOR_MODE* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_WM_GET_CORRIDOR_MODE m_stuOut;
};

class CReqWindowManagerSetVolumeColumnMode : public IREQ {
public:
    CReqWindowManagerSetVolumeColumnMode() : IREQ("windowManager.setVolumeColumn") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int shown);

    static void InterfaceParamConvert(const tagNET_IN_WM_SET_VOLUME_COLUMN* from, tagNET_IN_WM_SET_VOLUME_COLUMN* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_bShown = 0;
};

class CReqWindowManagerGetVolumeColumnMode : public IREQ {
public:
    CReqWindowManagerGetVolumeColumnMode();
    const tagNET_OUT_WM_GET_VOLUME_COLUMN& GetResult() const { return m_stuOut; }

    static void InterfaceParamConvert(const tagNET_IN_WM_GET_VOLUME_COLUMN* from, tagNET_IN_WM_GET_VOLUME_COLUMN* to);
    static void InterfaceParamConvert(const tagNET_OUT_WM_GET_VOLUME_COLUMN* from,
                                      tagNET_OUT_WM_GET_VOLUME_COLUMN* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_WM_GET_VOLUME_COLUMN m_stuOut;
};

class CReqWmSetBackground : public IREQ {
public:
    CReqWmSetBackground();
    // The module's current-version input, copied whole.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_WM_SET_BACKGROUND& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_WM_SET_BACKGROUND m_stuIn;
};

class CReqWmGetBackground : public CReqWindowManagerWindow {
public:
    CReqWmGetBackground();
    const tagNET_OUT_WM_GET_BACKGROUND& GetResult() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_WM_GET_BACKGROUND m_stuOut;
};

class CReqWindowManagerSetFishEyeParam : public IREQ {
public:
    CReqWindowManagerSetFishEyeParam();
    // Block-copies the caller's structure; a refused copy leaves the zeroed
    // one, which is still sent.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_WM_SET_FISH_EYE_PARAM& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_WM_SET_FISH_EYE_PARAM m_stuIn;
};
