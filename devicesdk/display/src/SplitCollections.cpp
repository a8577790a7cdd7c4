#include "display/SplitCollections.h"

#include <cstring>
#include <memory>

#include "DisplayJson.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kSplitGetCollectionsIn[] = {MEMBER(tagQX_IN_SPLIT_GET_COLLECTIONS, nChannel)};
const VersionedMember kSplitGetCollectionsOut[] = {MEMBER(tagQX_OUT_SPLIT_GET_COLLECTIONS, pstuCollections),
                                   MEMBER(tagQX_OUT_SPLIT_GET_COLLECTIONS, nCollectionCapacity),
                                   MEMBER(tagQX_OUT_SPLIT_GET_COLLECTIONS, nCollectionCount)};
const VersionedMember kSplitLoadIn[] = {MEMBER(tagQX_IN_SPLIT_LOAD_COLLECTION, nChannel),
                                   MEMBER(tagQX_IN_SPLIT_LOAD_COLLECTION, pszName)};
const VersionedMember kSplitSaveIn[] = {MEMBER(tagQX_IN_SPLIT_SAVE_COLLECTION, nChannel),
                                   MEMBER(tagQX_IN_SPLIT_SAVE_COLLECTION, pszName)};
const VersionedMember kSplitRenameIn[] = {MEMBER(tagQX_IN_SPLIT_RENAME_COLLECTION, nChannel),
                                     MEMBER(tagQX_IN_SPLIT_RENAME_COLLECTION, pszOldName),
                                     MEMBER(tagQX_IN_SPLIT_RENAME_COLLECTION, pszNewName)};
const VersionedMember kDeleteIn[] = {MEMBER(tagQX_IN_SPLIT_DELETE_COLLECTION, nChannel),
                                     MEMBER(tagQX_IN_SPLIT_DELETE_COLLECTION, ppszNames),
                                     MEMBER(tagQX_IN_SPLIT_DELETE_COLLECTION, nNameCount)};
#undef MEMBER

// Every name travels as text; a missing one as the empty text.

} // namespace

int CReqSplitGetCollectionNames::Deserialize(const char* text, int len)
{
    m_lstNames.clear();
    return COwnEnvelopeRequest::Deserialize(text, len);
}

int CReqSplitGetCollectionNames::ReadReply(const Value& root)
{
    const Value& names = root["params"]["names"];
    if (!names.isArray()) return 0;
    for (unsigned int i = 0; i < names.size(); ++i)
        m_lstNames.push_back(ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(names.subscript(static_cast<int>(i)))));
    return 0;
}

void CReqSplitGetCollectionNames::InterfaceParamConvert(const tagQX_IN_SPLIT_GET_COLLECTIONS* from,
                                                        tagQX_IN_SPLIT_GET_COLLECTIONS* to)
{
    copyVersionedChecked(from, to, kSplitGetCollectionsIn);
}

void CReqSplitGetCollectionNames::InterfaceParamConvert(const tagQX_OUT_SPLIT_GET_COLLECTIONS* from,
                                                        tagQX_OUT_SPLIT_GET_COLLECTIONS* to)
{
    copyVersionedChecked(from, to, kSplitGetCollectionsOut);
}

void CReqSplitNamedCollection::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszName = name;
}

void CReqSplitNamedCollection::WriteParams(Value& params)
{
    display::writeName(params["name"], m_pszName);
}

void CReqSplitLoadCollection::InterfaceParamConvert(const tagQX_IN_SPLIT_LOAD_COLLECTION* from,
                                                    tagQX_IN_SPLIT_LOAD_COLLECTION* to)
{
    copyVersionedChecked(from, to, kSplitLoadIn);
}

void CReqSplitSaveCollection::InterfaceParamConvert(const tagQX_IN_SPLIT_SAVE_COLLECTION* from,
                                                    tagQX_IN_SPLIT_SAVE_COLLECTION* to)
{
    copyVersionedChecked(from, to, kSplitSaveIn);
}

void CReqSplitSetCollectionName::SetRequestInfo(const tagReqPublicParam& param, const char* oldName,
                                                const char* newName)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_pszOldName = oldName;
    m_pszNewName = newName;
}

void CReqSplitSetCollectionName::WriteParams(Value& params)
{
    display::writeName(params["oldName"], m_pszOldName);
    display::writeName(params["newName"], m_pszNewName);
}

void CReqSplitSetCollectionName::InterfaceParamConvert(const tagQX_IN_SPLIT_RENAME_COLLECTION* from,
                                                       tagQX_IN_SPLIT_RENAME_COLLECTION* to)
{
    copyVersionedChecked(from, to, kSplitRenameIn);
}

void CReqSplitDeleteCollection::SetRequestInfo(const tagReqPublicParam& param, const char* const* names, int count)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_lstNames.clear();
    for (int i = 0; i < count; ++i) m_lstNames.push_back(names && names[i] ? names[i] : "");
}

void CReqSplitDeleteCollection::WriteParams(Value& params)
{
    Value& names = params["names"];
    int i = 0;
    for (const std::string& name : m_lstNames) display::writeName(names.subscript(i++), name.c_str());
}

void CReqSplitDeleteCollection::InterfaceParamConvert(const tagQX_IN_SPLIT_DELETE_COLLECTION* from,
                                                      tagQX_IN_SPLIT_DELETE_COLLECTION* to)
{
    copyVersionedChecked(from, to, kDeleteIn);
}

int SplitGetCollections(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_SPLIT_GET_COLLECTIONS* in,
                        tagQX_OUT_SPLIT_GET_COLLECTIONS* out, int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_SPLIT_GET_COLLECTIONS request = CurrentVersion<tagQX_IN_SPLIT_GET_COLLECTIONS>();
    tagQX_OUT_SPLIT_GET_COLLECTIONS answer = CurrentVersion<tagQX_OUT_SPLIT_GET_COLLECTIONS>();
    CReqSplitGetCollectionNames::InterfaceParamConvert(in, &request);
    CReqSplitGetCollectionNames::InterfaceParamConvert(out, &answer);
    if (!manager.IsMethodSupported(login, "split.getCollectionNames", waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    int result = matrix.SplitInstance(login, request.nChannel, object, waitTime);
    if (result < 0) return result;
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);

    CReqSplitGetCollectionNames names;
    result = SendOwnEnvelope(matrix, login, names, object, waitTime);
    if (result >= 0) {
        int filled = 0;
        if (answer.pstuCollections && answer.pstuCollections->dwSize >= 4) {
            // One zeroed full-size collection, only its name changing.
            auto collection = std::make_unique<tagQX_BLOCK_COLLECTION>();
            for (const std::string& name : names.GetNames()) {
                if (filled >= answer.nCollectionCapacity) break;
                memset(static_cast<void*>(collection.get()), 0, sizeof *collection);
                collection->dwSize = sizeof *collection;
                display::copyText(collection->szName, name.c_str());
                CReqMonitorWallGetCollection::InterfaceParamConvert(collection.get(),
                                                                   display::strided(answer.pstuCollections, filled++));
            }
        }
        answer.nCollectionCount = filled;
        CReqSplitGetCollectionNames::InterfaceParamConvert(&answer, out);
    }
    matrix.SplitDestroy(login, object, waitTime);
    return result;
}
