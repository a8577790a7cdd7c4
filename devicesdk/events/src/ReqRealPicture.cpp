#include <cstring>
#include <strings.h>

#include "RealPictureEvent.h"

using CheckedJson::Present;

const char* const g_strPictureFlags[7] = {"*", "Timing", "Manual", "Marked", "Event", "Mosaic", "Cutout"};

namespace {

// Position of `word` among `words` without regard to case, or -1.
template <size_t N>
int caselessPosition(const char* const (&words)[N], const std::string& word)
{
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(words[i], word.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

unsigned int pictureFlags(const DuzADE::Json::Value& info)
{
    if (!Present(info, "Flags")) return 1; // "*"
    const DuzADE::Json::Value& flags = info["Flags"];
    const unsigned int examined = std::min(flags.isArray() ? flags.size() : 0u, 32u);
    unsigned int mask = 0;
    for (unsigned int i = 0; i < examined; ++i) {
        const int bit = caselessPosition(g_strPictureFlags, CheckedJson::StringOrBoolText(flags[i]));
        if (bit >= 0) mask |= 1u << bit;
    }
    return mask;
}

QX_EVENT_FILE_INFO fileInformation(CReqRealPicture& self, const DuzADE::Json::Value& info)
{
    QX_EVENT_FILE_INFO file{};
    file.bCount = Present(info, "CountInGroup") ? static_cast<uint8_t>(CheckedJson::IntOr(info["CountInGroup"])) : 1;
    if (Present(info, "IndexInGroup")) file.bIndex = static_cast<uint8_t>(CheckedJson::IntOr(info["IndexInGroup"]));
    if (Present(info, "PictureType")) file.bFileType = static_cast<uint8_t>(CheckedJson::IntOr(info["PictureType"]));
    if (Present(info, "Time")) {
        const std::string time = CheckedJson::StringOrBoolText(info["Time"]);
        self.ConvertString2Time(time.c_str(), static_cast<int>(time.size()), &file.stuFileTime);
    }
    if (Present(info, "Tag")) {
        static const char* const tags[] = {"ATMBeforePaste", "ATMAfterPaste"};
        file.bFileTag = static_cast<uint8_t>(caselessPosition(tags, CheckedJson::StringOrBoolText(info["Tag"])) + 1);
    }
    return file;
}

tagPARAM_EX pathRecord(const DuzADE::Json::Value& info)
{
    tagPARAM_EX paths{};
    realpicture::readText(info, "FilePath", paths.szFilePath);
    paths.nRepeat = CheckedJson::IntOr(info["Repeat"]);
    realpicture::readText(info, "RecordFile", paths.szRecordFile);
    realpicture::readText(info, "FTPPath", paths.szFTPPath);
    realpicture::readText(info, "VideoPath", paths.szVideoPath);
    return paths;
}

// Read only up to the terminator: the length callers pass is not trusted.
bool readJson(const char* text, DuzADE::Json::Value& root)
{
    return text && DuzADE::Json::ReadText(text, strlen(text), root);
}

} // namespace

CReqRealPicture::CReqRealPicture()
{
    m_nRespondType = -1;
}

CReqRealPicture::~CReqRealPicture() = default;

char* CReqRealPicture::Serialize(int& len)
{
    len = 0;
    return nullptr;
}

int CReqRealPicture::Deserialize(const char* text, int)
{
    DuzADE::Json::Value parsed;
    if (m_nSubType != kRealPictureSubType || !readJson(text, parsed)) return 0;
    const DuzADE::Json::Value& root = parsed;
    if (Present(root, "result")) {
        m_nRespondType = 0;
        m_nResult = jsonread::truthy(root["result"]) ? 1 : 0;
        return 1;
    }
    m_nRespondType = 1;
    const DuzADE::Json::Value& info = root["params"]["info"];
    if (Present(info, "Transfer")) {
        static const char* const modes[] = {"Realtime", "Offline", "OfflineOver"};
        const int mode = caselessPosition(modes, CheckedJson::StringOrBoolText(info["Transfer"]));
        if (mode >= 0) m_nTransferMode = mode;
    }
    if (Present(info, "Channel")) m_nChannel = CheckedJson::IntOr(info["Channel"]);
    const QX_EVENT_FILE_INFO file = fileInformation(*this, info);
    if (Present(info, "Ack")) m_bAck = jsonread::truthy(info["Ack"]) ? 1 : 0;
    const DuzADE::Json::Value& picture = info["PicID"];
    if (picture.isArray() && picture.size() == 2) {
        m_nPicID[0] = CheckedJson::IntOr(picture[0u]);
        m_nPicID[1] = CheckedJson::IntOr(picture[1u]);
    }
    QX_RESOLUTION_INFO resolution{};
    if (Present(info, "Resolution")) {
        resolution.snWidth = static_cast<uint16_t>(CheckedJson::IntOr(info["Resolution"][0u]));
        resolution.snHight = static_cast<uint16_t>(CheckedJson::IntOr(info["Resolution"][1u]));
    }
    const unsigned int flags = pictureFlags(info);
    tagPARAM_EX paths = pathRecord(info);
    parseAlarmEvent(info["Events"], file, resolution, flags, paths);
    return 1;
}

int CReqRealPicture::ParseIVSFrameAlarmEvent(unsigned char* data, int)
{
    DuzADE::Json::Value parsed;
    if (m_nSubType != kRealPictureSubType || !readJson(reinterpret_cast<const char*>(data), parsed)) return 0;
    const DuzADE::Json::Value& root = parsed;
    const DuzADE::Json::Value& events = Present(root, "Event") ? root["Event"] : root["EventList"];
    tagPARAM_EX paths{};
    parseAlarmEvent(events, QX_EVENT_FILE_INFO{}, QX_RESOLUTION_INFO{}, 0, paths);
    return 1;
}

int CReqRealPicture::ParseEnd(void* record, __LOADPICTURE_ALARM_DATA* node, int size)
{
    node->pAlarmInfo = record;
    node->dwAlarmInfoSize = static_cast<unsigned int>(size);
    m_csAlarmData.Lock();
    m_lstAlarmData.push_back(node);
    m_csAlarmData.UnLock();
    return 1;
}

void CReqRealPicture::DelLoadAlarmData(__LOADPICTURE_ALARM_DATA* node)
{
    if (!node || !node->pAlarmInfo) return;
    const RealPictureCode* row = FindRealPictureCode(node->dwAlarmType);
    if (row) row->release(*this, node->pAlarmInfo);
    node->pAlarmInfo = nullptr;
}
