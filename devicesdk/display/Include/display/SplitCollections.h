// Named arrangements of a split screen's windows: listed, loaded, saved,
// renamed and deleted on the output channel's split object.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "display/MonitorWallCollection.h"
#include "display/OwnEnvelopeRequest.h"
#include "devicesdk/MonitorWallSdk.h"

class CReqSplitGetCollectionNames : public COwnEnvelopeRequest {
public:
    CReqSplitGetCollectionNames() : COwnEnvelopeRequest("split.getCollectionNames") {}
    const std::list<std::string>& GetNames() const { return m_lstNames; }
    // The list is emptied whatever the reply says.
    int Deserialize(const char* text, int len) override;
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_GET_COLLECTIONS* from, tagQX_IN_SPLIT_GET_COLLECTIONS* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_GET_COLLECTIONS* from, tagQX_OUT_SPLIT_GET_COLLECTIONS* to);

protected:
    int ReadReply(const DuzADE::Json::Value& root) override;

private:
    std::list<std::string> m_lstNames;
};

// A request naming one collection: {"name": text}, a null name the empty text.
class CReqSplitNamedCollection : public COwnEnvelopeRequest {
public:
    using COwnEnvelopeRequest::COwnEnvelopeRequest;
    // The name is borrowed until the request is sent.
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszName = nullptr;
};

class CReqSplitLoadCollection : public CReqSplitNamedCollection {
public:
    CReqSplitLoadCollection() : CReqSplitNamedCollection("split.loadCollection") {}
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_LOAD_COLLECTION* from, tagQX_IN_SPLIT_LOAD_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_LOAD_COLLECTION*, tagQX_OUT_SPLIT_LOAD_COLLECTION*) {}
};

class CReqSplitSaveCollection : public CReqSplitNamedCollection {
public:
    CReqSplitSaveCollection() : CReqSplitNamedCollection("split.saveCollection") {}
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_SAVE_COLLECTION* from, tagQX_IN_SPLIT_SAVE_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_SAVE_COLLECTION*, tagQX_OUT_SPLIT_SAVE_COLLECTION*) {}
};

class CReqSplitSetCollectionName : public COwnEnvelopeRequest {
public:
    CReqSplitSetCollectionName() : COwnEnvelopeRequest("split.setCollectionName") {}
    // Both names are borrowed until the request is sent.
    void SetRequestInfo(const tagReqPublicParam& param, const char* oldName, const char* newName);
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_RENAME_COLLECTION* from, tagQX_IN_SPLIT_RENAME_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_RENAME_COLLECTION*, tagQX_OUT_SPLIT_RENAME_COLLECTION*) {}

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    const char* m_pszOldName = nullptr;
    const char* m_pszNewName = nullptr;
};

class CReqSplitDeleteCollection : public COwnEnvelopeRequest {
public:
    CReqSplitDeleteCollection() : COwnEnvelopeRequest("split.deleteCollection") {}
    // Exactly `count` names (a negative count none), copied; without an
    // array, that many empty names.
    void SetRequestInfo(const tagReqPublicParam& param, const char* const* names, int count);
    static void InterfaceParamConvert(const tagQX_IN_SPLIT_DELETE_COLLECTION* from, tagQX_IN_SPLIT_DELETE_COLLECTION* to);
    static void InterfaceParamConvert(const tagQX_OUT_SPLIT_DELETE_COLLECTION*, tagQX_OUT_SPLIT_DELETE_COLLECTION*) {}

protected:
    void WriteParams(DuzADE::Json::Value& params) override;

private:
    std::list<std::string> m_lstNames;
};

class CManager;
class CMatrixFunMdl;

// The names of the channel's collections into the caller's array, one
// element per name while it has room; only the names are filled.
int SplitGetCollections(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_SPLIT_GET_COLLECTIONS* in,
                        tagQX_OUT_SPLIT_GET_COLLECTIONS* out, int waitTime);
