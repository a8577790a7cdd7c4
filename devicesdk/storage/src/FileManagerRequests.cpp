#include "storage/FileManagerRequests.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "RecordJson.h"

namespace {

const int kLogBadCount = static_cast<int>(0x90000001);
const int kLogBadCondition = static_cast<int>(0x90090001);

const char* const kConditions[] = {"", "Voice"};
const char* const kActions[] = {"", "Mark"};
const char* const kUploadStatus[] = {"", "Begin", "Uploading", "End"};

using recordjson::emptyText;

using recordjson::readText;

} // namespace

void CReqResRemoteFile::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_LIST_REMOTE_FILE& in)
{
    IREQ::SetRequestInfo(param);
    input() = in;
}

void CReqResRemoteFile::SetMaxFileCount(int n)
{
    if (n <= 0) {
        SDK_LOG(0, kLogBadCount, "CReqResRemoteFile::SetMaxFileCount(%d)", n);
        return;
    }
    m_files.assign(static_cast<size_t>(n), tagQX_REMOTE_FILE_INFO{});
    for (tagQX_REMOTE_FILE_INFO& file : m_files) file.dwSize = sizeof file;
    output().pstuFiles = m_files.data();
    output().nMaxFileCount = n;
}

template <class Fill>
void CReqResRemoteFile::parseList(const DuzADE::Json::Value& root, const char* key, Fill fill)
{
    const DuzADE::Json::Value& list = root["params"][key];
    const int size = list.isArray() ? static_cast<int>(list.size()) : 0;
    const int n = std::min(size, std::min(output().nMaxFileCount, static_cast<int>(m_files.size())));
    output().nRetFileCount = std::max(0, n);
    for (int i = 0; i < n; ++i) fill(list[i], m_files[static_cast<size_t>(i)]);
}

bool CFileManagerList::OnSerialize(DuzADE::Json::Value& root)
{
    SetJsonString(root["params"]["path"], input().pszPath, true);
    return true;
}

bool CFileManagerList::OnDeserialize(const DuzADE::Json::Value& root)
{
    parseList(root, "elementInfo", [](const DuzADE::Json::Value& element, tagQX_REMOTE_FILE_INFO& record) {
        const std::string type = CheckedJson::StringOrBoolText(element["type"]);
        if (type == "File") {
            const DuzADE::Json::Value& file = element["file"];
            record.bDirectory = 0;
            record.nFileSize = CheckedJson::WholeOr<int64_t>(file["Size"], 0);
            readText(file["FileType"], record.szFileType);
            readText(file["path"], record.szPath);
            JsonTime::parse(file["CreateTime"], record.stuCreateTime);
            JsonTime::parse(file["ModifyTime"], record.stuModifyTime);
        } else if (type == "Directory") {
            const DuzADE::Json::Value& directory = element["directory"];
            record.bDirectory = 1;
            readText(directory["path"], record.szPath);
            JsonTime::parse(directory["CreateTime"], record.stuCreateTime);
        }
    });
    return true;
}

bool CFileManagerFileNames::OnSerialize(DuzADE::Json::Value& root)
{
    SetJsonString(root["params"]["directory"], input().pszPath, true);
    return true;
}

bool CFileManagerFileNames::OnDeserialize(const DuzADE::Json::Value& root)
{
    parseList(root, "fileInfo", [](const DuzADE::Json::Value& element, tagQX_REMOTE_FILE_INFO& record) {
        readText(element["fileName"], record.szPath);
    });
    return true;
}

bool CFileManagerListCond::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["condition"] = nametable::at(kConditions, input().emCondition);
    return true;
}

bool CFileManagerListCond::OnDeserialize(const DuzADE::Json::Value& root)
{
    parseList(root, "fileList",
              [](const DuzADE::Json::Value& element, tagQX_REMOTE_FILE_INFO& record) { readText(element, record.szPath); });
    return true;
}

CReqResRemoteFile* GetReqResFileManager(const tagQX_IN_LIST_REMOTE_FILE& in)
{
    if (in.emCondition == 1) return new (std::nothrow) CFileManagerListCond;
    if (in.emCondition != 0) {
        SDK_LOG(2, kLogBadCondition, "remote file condition invalid");
        return nullptr;
    }
    if (in.bFileNameOnly) return new (std::nothrow) CFileManagerFileNames;
    return new (std::nothrow) CFileManagerList;
}

void CReqFileManagerCreate::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    IREQ::SetRequestInfo(param);
    m_pszName = name;
}

bool CReqFileManagerCreate::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pszName) return false;
    SetJsonString(root["params"]["name"], m_pszName, true);
    return true;
}

void CReqFileManagerRemove::SetRequestInfo(const tagReqPublicParam& param, const char* const* names, int count)
{
    IREQ::SetRequestInfo(param);
    m_names.clear();
    if (!names || count < 1) return;
    for (int i = 0; i < count; ++i) m_names.emplace_back(names[i] ? names[i] : "");
}

bool CReqFileManagerRemove::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& list = root["params"]["fileName"];
    for (size_t i = 0; i < m_names.size(); ++i) SetJsonString(list[static_cast<int>(i)], m_names[i].c_str(), true);
    return true;
}

void CReqFileManagerRename::SetRequestInfo(const tagReqPublicParam& param, const char* oldName, const char* newName)
{
    IREQ::SetRequestInfo(param);
    m_pszOld = oldName;
    m_pszNew = newName;
}

bool CReqFileManagerRename::OnSerialize(DuzADE::Json::Value& root)
{
    if (emptyText(m_pszOld) || emptyText(m_pszNew)) return false;
    SetJsonString(root["params"]["oldName"], m_pszOld, true);
    SetJsonString(root["params"]["newName"], m_pszNew, true);
    return true;
}

void CReqFileManagerSetAttribute::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SET_FILEATTRIBUTE& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
    m_in.szValue[sizeof m_in.szValue - 1] = '\0';
}

bool CReqFileManagerSetAttribute::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["file"]["Disk"] = m_in.nDisk;
    params["file"]["Partition"] = m_in.nPartition;
    params["file"]["Cluster"] = m_in.nCluster;
    params["property"]["Action"] = nametable::at(kActions, m_in.emAction);
    SetJsonString(params["property"]["Value"], m_in.szValue, false);
    return true;
}

void CReqFileManagerDownload::SetRequestInfo(const tagReqPublicParam& param, const QX_FILE_DOWNLOAD& files)
{
    IREQ::SetRequestInfo(param);
    m_files = files;
}

bool CReqFileManagerDownload::OnSerialize(DuzADE::Json::Value& root)
{
    if (emptyText(m_files.szRemoteFile) || emptyText(m_files.szLocalFile)) return false;
    SetJsonString(root["params"]["fileName"], m_files.szRemoteFile, true);
    return true;
}

int CReqFileManagerDownload::Deserialize(const char* buf, int len)
{
    if (!buf || len <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t textLength = strnlen(buf, static_cast<size_t>(len));
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(buf, textLength, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!jsonread::truthy(root["result"])) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const long long fileLength = CheckedJson::IntOr(root["params"]["fileLength"]);
    // The file is the L bytes before the buffer's last byte. A length below 0
    // or beyond the buffer is refused before the file is touched, so a lying
    // reply neither reads outside the buffer nor empties the file.
    const long long start = static_cast<long long>(len) - fileLength - 1;
    if (fileLength < 0 || start <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    FILE* file = fopen(m_files.szLocalFile, "wbe");
    if (!file) return static_cast<int>(CLIENT_ERR_LOCAL_FILE_WRITE_FAILED);
    const size_t written = fileLength > 0 ? fwrite(buf + start, static_cast<size_t>(fileLength), 1, file) : 0;
    fclose(file);
    return written == 1 ? 0 : static_cast<int>(CLIENT_ERR_LOCAL_FILE_WRITE_FAILED);
}

void CReqFileManagerDownloadPiece::SetRequestInfo(const tagReqPublicParam& param,
                                                  const tagNET_IN_DOWNLOAD_PIECE_FILE& in,
                                                  const tagNET_OUT_DOWNLOAD_PIECE_FILE& out)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
    m_in.szFileName[sizeof m_in.szFileName - 1] = '\0';
    m_out = out;
}

bool CReqFileManagerDownloadPiece::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_in.szFileName[0]) return false;
    DuzADE::Json::Value& params = root["params"];
    SetJsonString(params["fileName"], m_in.szFileName, true);
    params["offset"] = m_in.nOffset;
    params["needLength"] = m_in.nNeedLength;
    return true;
}

bool CReqFileManagerDownloadPiece::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_out.nFileLength = static_cast<uint32_t>(CheckedJson::IntOr(root["params"]["fileLength"]));
    m_out.nPacketLength = static_cast<uint32_t>(CheckedJson::IntOr(root["params"]["packetLength"]));
    return true;
}

void CReqFileManagerUpload::SetRequestInfo(const tagReqPublicParam& param, const QX_FILE_UPLOAD& file,
                                           EM_UPLOAD_STATUS status)
{
    IREQ::SetRequestInfo(param);
    m_file = file;
    m_nStatus = static_cast<int>(status);
}

bool CReqFileManagerUpload::OnSerialize(DuzADE::Json::Value& root)
{
    if (emptyText(m_file.szFileName)) return false;
    DuzADE::Json::Value& params = root["params"];
    SetJsonString(params["fileName"], m_file.szFileName, true);
    params["fileLength"] = m_file.nFileLength;
    if (m_file.szPath) SetJsonString(params["Path"], m_file.szPath, true);
    if (m_nStatus >= 1 && m_nStatus <= 3) params["Status"] = kUploadStatus[m_nStatus];
    return true;
}
