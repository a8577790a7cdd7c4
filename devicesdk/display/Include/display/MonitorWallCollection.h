// A monitor wall's stored arrangements ("collections"): their names, one
// read whole, loaded, saved and renamed on the wall's object, and their
// weekly schedules on a collection object.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "display/MonitorWallRecords.h"
#include "display/OwnEnvelopeRequest.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/MatrixSdk.h"

const int kCollectionWindows = 128;
const int kCollectionBlocks = 32;
static_assert(sizeof(tagQX_BLOCK_COLLECTION::stuWindows) ==
                  sizeof(tagQX_BLOCK_COLLECTION::stuWindows[0]) * kCollectionWindows,
              "tagQX_BLOCK_COLLECTION::stuWindows holds kCollectionWindows");
static_assert(sizeof(tagQX_MONITORWALL_COLLECTION::stuBlocks) ==
                  sizeof(tagQX_MONITORWALL_COLLECTION::stuBlocks[0]) * kCollectionBlocks,
              "tagQX_MONITORWALL_COLLECTION::stuBlocks holds kCollectionBlocks");

struct MonitorWallCollectionName {
    char szName[128];
    char szControlID[128];
};

const int kCollectionSchedules = 64;
static_assert(sizeof(tagNET_IN_MONITORWALL_SET_COLL_SCHD::stuSchedules) ==
                  sizeof(tagNET_IN_MONITORWALL_SET_COLL_SCHD::stuSchedules[0]) * kCollectionSchedules,
              "tagNET_IN_MONITORWALL_SET_COLL_SCHD::stuSchedules holds kCollectionSchedules");

class CReqMonitorWallGetCollectionNames : public COwnEnvelopeRequest {
public:
    CReqMonitorWallGetCollectionNames() : COwnEnvelopeRequest("monitorWall.getCollectionNames") {}
    const std::list<MonitorWallCollectionName>& Names() const { return m_lstNames; }

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    std::list<MonitorWallCollectionName> m_lstNames;
};

class CReqMonitorWallGetCollection : public COwnEnvelopeRequest {
public:
    CReqMonitorWallGetCollection() : COwnEnvelopeRequest("monitorWall.getCollection") {}
    ~CReqMonitorWallGetCollection() override;
    CReqMonitorWallGetCollection(const CReqMonitorWallGetCollection&) = delete;
    CReqMonitorWallGetCollection& operator=(const CReqMonitorWallGetCollection&) = delete;
    // The name is borrowed until the request is sent; none sends "".
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);
    // Null until a reply was read.
    const tagQX_MONITORWALL_COLLECTION* GetCollection() const { return m_pCollection; }

    static void ClearColleciton(tagQX_MONITORWALL_COLLECTION*& collection);
    static void InterfaceParamConvert(const tagQX_MONITORWALL_COLLECTION* from, tagQX_MONITORWALL_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_BLOCK_COLLECTION* from, tagQX_BLOCK_COLLECTION* to);
    // The same, the extra windows' pointer and counts copied as values.
    static void InterfaceParamConvert2(const tagQX_BLOCK_COLLECTION* from, tagQX_BLOCK_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_WINDOW_COLLECTION* from, tagQX_WINDOW_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_IN_WM_GET_COLLECTIONS* from, tagQX_IN_WM_GET_COLLECTIONS* to);
    static void InterfaceParamConvert(const tagQX_OUT_WM_GET_COLLECTIONS* from, tagQX_OUT_WM_GET_COLLECTIONS* to);
    static void InterfaceParamConvert(const tagQX_IN_WM_LOAD_COLLECTION* from, tagQX_IN_WM_LOAD_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_IN_WM_SAVE_COLLECTION* from, tagQX_IN_WM_SAVE_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_IN_WM_RENAME_COLLECTION* from, tagQX_IN_WM_RENAME_COLLECTION* to);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    const char* m_pszName = nullptr;
    tagQX_MONITORWALL_COLLECTION* m_pCollection = nullptr;
};

class CReqMonitorWallLoadCollection : public COwnEnvelopeRequest {
public:
    CReqMonitorWallLoadCollection() : COwnEnvelopeRequest("monitorWall.loadCollection") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszName = nullptr;
};

class CReqMonitorWallSaveCollection : public COwnEnvelopeRequest {
public:
    CReqMonitorWallSaveCollection() : COwnEnvelopeRequest("monitorWall.saveCollection") {}
    // No "controlID" without one.
    void SetRequestInfo(const tagReqPublicParam& param, const char* name, const char* controlID);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszName = nullptr;
    const char* m_pszControlID = nullptr;
};

class CReqMonitorWallSetCollectionName : public COwnEnvelopeRequest {
public:
    CReqMonitorWallSetCollectionName() : COwnEnvelopeRequest("monitorWall.setCollectionName") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* oldName, const char* newName);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszOldName = nullptr;
    const char* m_pszNewName = nullptr;
};

class CReqMonitorWallCollectionInstance : public CReqFactoryInstance {
public:
    CReqMonitorWallCollectionInstance() : CReqFactoryInstance("monitorWallCollection.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param, int monitorWall);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nMonitorWall = 0;
};
class CReqMonitorWallCollectionDestroy : public IREQ {
public:
    CReqMonitorWallCollectionDestroy() : IREQ("monitorWallCollection.destroy") {}
};

class CReqMonitorWallCollectionSetSchedule : public IREQ {
public:
    CReqMonitorWallCollectionSetSchedule() : IREQ("monitorWallCollection.setSchedule") {}
    // The first schedules of the input (at most 64), copied.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_SET_COLL_SCHD& in);

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_SET_COLL_SCHD* from,
                                      tagNET_IN_MONITORWALL_SET_COLL_SCHD* to);
    static void InterfaceParamConvert(const tagMONITORWALL_COLLECTION_SCHEDULE* from,
                                      tagMONITORWALL_COLLECTION_SCHEDULE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::list<tagMONITORWALL_COLLECTION_SCHEDULE> m_lstSchedules;
};

class CReqMonitorWallCollectionGetSchedule : public IREQ {
public:
    CReqMonitorWallCollectionGetSchedule() : IREQ("monitorWallCollection.getSchedule") {}
    // The all flag and the first names (at most 64).
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_GET_COLL_SCHD& in);
    // The schedules read, at most 64, into a current-version output.
    void GetSchedule(tagNET_OUT_MONITORWALL_GET_COLL_SCHD& out) const;

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_GET_COLL_SCHD* from,
                                      tagNET_IN_MONITORWALL_GET_COLL_SCHD* to);
    static void InterfaceParamConvert(const tagNET_OUT_MONITORWALL_GET_COLL_SCHD* from,
                                      tagNET_OUT_MONITORWALL_GET_COLL_SCHD* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_bAll = 0;
    std::list<tagMONITORWALL_COLLECTION_SCHEDULE> m_lstSchedules;
};

class CManager;
class CMatrixFunMdl;

// Every collection of a wall, read one by one into the caller's array up to
// its capacity: a read failing midway returns its error, keeps what was
// copied and leaves the caller's count as it was.
int MonitorWallGetCollections(CManager& manager, CMatrixFunMdl& matrix, long login,
                              const tagQX_IN_WM_GET_COLLECTIONS* in, tagQX_OUT_WM_GET_COLLECTIONS* out,
                              int waitTime);
