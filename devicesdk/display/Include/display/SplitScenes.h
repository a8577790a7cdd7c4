// The rest of a split screen's requests: its background picture, the scene
// in its list and full forms, and the window tour switched and queried.
#pragma once

#include <cstdint>
#include <list>

#include "display/MonitorWallCollection.h"
#include "display/MonitorWallRecords.h"
#include "manager/Ipdu.h"
#include "devicesdk/MatrixSdk.h"

class CReqSplitGetBackground : public IREQ {
public:
    CReqSplitGetBackground();
    const tagNET_OUT_SPLIT_GET_BACKGROUND& GetResult() const { return m_stuOut; }
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_GET_BACKGROUND* from, tagNET_IN_SPLIT_GET_BACKGROUND* to);
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_BACKGROUND* from, tagNET_OUT_SPLIT_GET_BACKGROUND* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_SPLIT_GET_BACKGROUND m_stuOut{};
};

class CReqSplitSetBackground : public IREQ {
public:
    CReqSplitSetBackground() : IREQ("split.setBackground") {}
    // The name is borrowed for the call.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_BACKGROUND& in);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_SET_BACKGROUND* from, tagNET_IN_SPLIT_SET_BACKGROUND* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SPLIT_SET_BACKGROUND m_stuIn{};
};

// "split.getScene" read as a window list, with the screen and the sources'
// unique channels.
class CReqSplitGetScene : public IREQ {
public:
    CReqSplitGetScene() : IREQ("split.getScene") {}
    ~CReqSplitGetScene() override;
    CReqSplitGetScene(const CReqSplitGetScene&) = delete;
    CReqSplitGetScene& operator=(const CReqSplitGetScene&) = delete;
    tagQX_SPLIT_MODE GetMode() const { return m_emMode; }
    int GetScreen() const { return m_nScreen; }
    const std::list<tagQX_WINDOW_COLLECTION*>& GetWindows() const { return m_lstWindows; }

    // The scene when both outer sizes hold it (a nested size of 0 standing for
    // the current one), its windows into the caller's own array.
    static void InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_SCENE* from, tagNET_OUT_SPLIT_GET_SCENE* to);
    static void InterfaceParamConvert(const tagNET_IN_SPLIT_GET_SCENE* from, tagNET_IN_SPLIT_GET_SCENE* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_SPLIT_MODE m_emMode = static_cast<tagQX_SPLIT_MODE>(1);
    int m_nScreen = 0;
    std::list<tagQX_WINDOW_COLLECTION*> m_lstWindows;
};

// "split.getScene" read whole into a split scene, whose windows it owns.
class CReqSplitGetSceneEx : public CReqSplitGetScene {
public:
    CReqSplitGetSceneEx();
    ~CReqSplitGetSceneEx() override;
    const tagNET_OUT_SPLIT_GET_SCENE& GetResult() const { return m_stuOut; }
    void Clear();

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_SPLIT_GET_SCENE m_stuOut{};
};

class CReqSplitEnableTour : public IREQ {
public:
    CReqSplitEnableTour() : IREQ("split.enableTour") {}
    void SetRequestInfo(const tagReqPublicParam& param, bool enable);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    bool m_bEnable = false;
};

// A tour flag read from "params"; a missing one reads false.
class CReqSplitTourFlag : public IREQ {
public:
    CReqSplitTourFlag(const char* method, const char* member, bool initial)
        : IREQ(method), m_pszMember(member), m_bFlag(initial)
    {
    }
    bool GetFlag() const { return m_bFlag; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pszMember;
    bool m_bFlag;
};
class CReqSplitIsTourEnabled : public CReqSplitTourFlag {
public:
    CReqSplitIsTourEnabled() : CReqSplitTourFlag("split.isTourEnabled", "enable", false) {}
};
class CReqSplitIsTourStarted : public CReqSplitTourFlag {
public:
    CReqSplitIsTourStarted() : CReqSplitTourFlag("split.isTourStarted", "started", true) {}
};
