// Requests of the device's "FileManager" service: its instance, the three
// list forms, directory creation, removal, renaming, file attributes, and
// the transfers (whole-file and piece downloads, uploads).
#pragma once

#include <string>
#include <vector>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/ReqRes.h"
#include "manager/RemoteFileTypes.h"

// The list structures are written and read by the list classes themselves.
template <>
struct reqres_params<tagQX_IN_LIST_REMOTE_FILE> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_reply<tagQX_OUT_LIST_REMOTE_FILE> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

struct CReqFileManagerInstance : CReqFactoryInstance {
    CReqFileManagerInstance() : CReqFactoryInstance("FileManager.factory.instance") {}
};

class CReqFileManagerDestroy : public IREQ {
public:
    CReqFileManagerDestroy() : IREQ("FileManager.destroy") {}
};

// A list request and the full-size records it parses into.
class CReqResRemoteFile : public CReqRes<tagQX_IN_LIST_REMOTE_FILE, tagQX_OUT_LIST_REMOTE_FILE> {
public:
    explicit CReqResRemoteFile(const char* method) : CReqRes(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_LIST_REMOTE_FILE& in);
    // n <= 0 is refused (logged) and changes nothing.
    void SetMaxFileCount(int n);
    const tagQX_REMOTE_FILE_INFO* Files() const { return m_files.data(); }

protected:
    // The array under `key`, at most the capacity: each element through `fill`.
    template <class Fill>
    void parseList(const DuzADE::Json::Value& root, const char* key, Fill fill);

private:
    std::vector<tagQX_REMOTE_FILE_INFO> m_files;
};

class CFileManagerList : public CReqResRemoteFile {
public:
    CFileManagerList() : CReqResRemoteFile("FileManager.list") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CFileManagerFileNames : public CReqResRemoteFile {
public:
    CFileManagerFileNames() : CReqResRemoteFile("FileManager.getFileNames") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CFileManagerListCond : public CReqResRemoteFile {
public:
    CFileManagerListCond() : CReqResRemoteFile("FileManager.listCondition") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// The list form the input asks for; null for an invalid condition (logged)
// or when it cannot be allocated.
CReqResRemoteFile* GetReqResFileManager(const tagQX_IN_LIST_REMOTE_FILE& in);

class CReqFileManagerCreate : public IREQ {
public:
    CReqFileManagerCreate() : IREQ("FileManager.createDirectory") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszName = nullptr;
};

class CReqFileManagerRemove : public IREQ {
public:
    CReqFileManagerRemove() : IREQ("FileManager.removeFiles") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* const* names, int count);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::vector<std::string> m_names;
};

class CReqFileManagerRename : public IREQ {
public:
    CReqFileManagerRename() : IREQ("FileManager.rename") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* oldName, const char* newName);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszOld = nullptr;
    const char* m_pszNew = nullptr;
};

class CReqFileManagerSetAttribute : public IREQ {
public:
    CReqFileManagerSetAttribute() : IREQ("FileManager.setAttribute") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SET_FILEATTRIBUTE& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagQX_IN_SET_FILEATTRIBUTE m_in{};
};

// "FileManager.downloadFile": the reply carries the file's bytes after its
// JSON text, written to the local file.
class CReqFileManagerDownload : public IREQ {
public:
    CReqFileManagerDownload() : IREQ("FileManager.downloadFile") {}
    void SetRequestInfo(const tagReqPublicParam& param, const QX_FILE_DOWNLOAD& files);
    int Deserialize(const char* buf, int len) override;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    QX_FILE_DOWNLOAD m_files{};
};

class CReqFileManagerDownloadPiece : public IREQ {
public:
    CReqFileManagerDownloadPiece() : IREQ("FileManager.downloadPiece") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_DOWNLOAD_PIECE_FILE& in,
                        const tagNET_OUT_DOWNLOAD_PIECE_FILE& out);
    const tagNET_OUT_DOWNLOAD_PIECE_FILE& Output() const { return m_out; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_DOWNLOAD_PIECE_FILE m_in{};
    tagNET_OUT_DOWNLOAD_PIECE_FILE m_out{};
};

class CReqFileManagerUpload : public IREQ {
public:
    CReqFileManagerUpload() : IREQ("FileManager.uploadFile") {}
    void SetRequestInfo(const tagReqPublicParam& param, const QX_FILE_UPLOAD& file, EM_UPLOAD_STATUS status);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    QX_FILE_UPLOAD m_file{};
    int m_nStatus = 0;
};
