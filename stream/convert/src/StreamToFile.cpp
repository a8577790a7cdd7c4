#include "StreamConvertor/StreamConvertorComponent.h"

#include "ConvertorData.h"
#include "StreamConvertor/StreamConvManager.h"

#include "Infra/Error.h"
#include "Infra/Version.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Velkor {
namespace StreamConvertor {

namespace {

class CStreamToFile : public IStreamToFile {
public:
    CStreamToFile(const char* sourceName, const char* targetName)
        : m_parserType(SourceParserType(sourceName)), m_targetType(FileTargetType(targetName))
    {
        Manager().Init();
    }

    ~CStreamToFile() override
    {
        if (m_handle)
            Manager().Close(m_handle); // no trailer: close() ends a file
        Manager().Cleanup();
    }

    void destroy() override { delete this; }

    Infra::CVersion getVersion() override
    {
        return Infra::CVersion("Application", 1, 0, 0, "$Rev: 23572 $", "Apr 27 2017");
    }

    bool open(const char* path) override
    {
        if (!path)
            return false;
        return Manager().OpenFile(m_parserType, m_targetType, path, &m_handle, m_reserve) == SC_OK;
    }

    bool open(ConvertorDataProc proc) override
    {
        if (proc.empty())
            return false;
        m_dataProc = proc;
        return Manager().OpenProc(m_parserType, m_targetType, &CStreamToFile::OnChunk, this, &m_handle, m_reserve) ==
               SC_OK;
    }

    bool put(const void* data, unsigned int length) override
    {
        if (!data || length == 0 || !m_handle)
            return false;
        const unsigned result =
            Manager().InputData(m_handle, static_cast<const unsigned char*>(data), static_cast<int>(length));
        DeliverException();
        if (result != SC_OK) {
            Infra::setLastError(static_cast<int>(result));
            return false;
        }
        return true;
    }

    bool close() override
    {
        if (!m_handle)
            return true;
        Manager().EndPut(m_handle);
        m_properties["filecount"] = Manager().GetConvertorInfo(m_handle, "filecount");
        Manager().Close(m_handle);
        m_handle = nullptr;
        return true;
    }

    bool setParam(const char* name, long long value) override
    {
        if (!name)
            return false;
        if (std::strcmp(name, "convertmode") == 0) {
            if (value != 0 && value != 1)
                return false;
            Manager().SetConvertMode(m_handle, value);
            return true;
        }
        if (std::strcmp(name, "preheaderlen") == 0) {
            m_reserve = static_cast<unsigned>(value);
            return true;
        }
        return false;
    }

    bool getParam(const char* name, long long& value) override
    {
        if (!name)
            return false;
        const ConvertorProperties::const_iterator it = m_properties.find(name);
        value = it == m_properties.end() ? 0 : it->second;
        return true;
    }

    bool setExtInfo(const char* name, const void* data, unsigned int length) override
    {
        if (!name || !data || length == 0 || std::strcmp(name, "encryptkey_aes") != 0)
            return false;
        Manager().SetEncryptKey(m_handle, 1, static_cast<const unsigned char*>(data), static_cast<int>(length));
        return true;
    }

    bool getbackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info) override
    {
        if (!m_handle)
            return false;
        SGOutputData out;
        std::memset(&out, 0, sizeof(out));
        if (static_cast<int>(Manager().GetBackup(m_handle, &out)) <= 0 || !out.pData || out.nDataLen == 0)
            return false;
        data = Memory::TSharedPtr<IStreamConvertorData>(new CStreamConvertorDataImpl(out.pData, out.nDataLen));
        info["seekpos"] = out.nOffset;
        info["seektype"] = out.nSeekMode;
        return true;
    }

    bool setExceptionProc(ConvertorExceptionProc proc) override
    {
        if (proc.empty())
            return false;
        m_exceptionProc = proc;
        Manager().SetExceptionCallBack(&CStreamToFile::OnException, this, m_handle);
        return true;
    }

private:
    static CStreamConvManager& Manager() { return CStreamConvManager::instance(); }

    static void OnChunk(unsigned char* data, int length, long long position, long long mode, void* user)
    {
        CStreamToFile* self = static_cast<CStreamToFile*>(user);
        if (self->m_dataProc.empty())
            return;
        ConvertorProperties properties;
        properties["fileoffset"] = position;
        properties["offsettype"] = mode;
        CStreamConvertorDataImpl chunk(data, static_cast<unsigned int>(length));
        self->m_dataProc(properties, chunk);
    }

    // Only recorded here; put() hands it to the procedure after the call.
    static void OnException(int code, void* user) { static_cast<CStreamToFile*>(user)->m_exceptionCode = code; }

    void DeliverException()
    {
        if (m_exceptionCode != 0 && !m_exceptionProc.empty())
            m_exceptionProc(m_exceptionCode);
        m_exceptionCode = 0;
    }

    CStreamConvManager::Handle m_handle = nullptr;
    int m_parserType;
    int m_targetType;
    ConvertorExceptionProc m_exceptionProc;
    ConvertorDataProc m_dataProc;
    ConvertorProperties m_properties;
    unsigned m_reserve = 0;
    int m_exceptionCode = 0;
};

class CStreamToFileFactory : public IStreamToFile::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IStreamToFile* create(const char* sourceName, const char* targetName) override
    {
        return new CStreamToFile(sourceName, targetName);
    }
};

CStreamToFileFactory* s_streamToFile = nullptr;

void UnregisterAtExit()
{
    s_streamToFile->unregisterFactory(IStreamToFile::IFactory::iid());
}

} // namespace

int LookupName(const NameCode* table, size_t count, const char* name, int otherwise)
{
    if (!name)
        return otherwise;
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(name, table[i].first) == 0 || std::strcmp(name, table[i].second) == 0)
            return table[i].code;
    return otherwise;
}

void RegisterStreamToFileFactory()
{
    s_streamToFile = new CStreamToFileFactory(); // the registry keeps a pointer to it until exit
    s_streamToFile->registerFactory(IStreamToFile::IFactory::iid());
    std::atexit(&UnregisterAtExit);
}

int SourceParserType(const char* name)
{
    static const NameCode sources[] = {
        {"ts", "TS", 12},         {"rtp", "RTP", 20},           {"PS", "ps", 7},
        {"KAV", "kav", 8},        {"avi", "AVI", 14},           {"RAW264", "raw264", 22},
        {"RAW265", "raw265", 23}, {"RAWMPEG4", "rawmpeg4", 21}, {"RAWMPEG2", "rawmpeg2", 25},
        {"QXPT", "qxpt", 3},      {"NEW", "new", 4},            {"HB", "hb", 5},
        {"RAW", "raw", 11},       {"CGI", "cgi", 16},           {"WAV", "wav", 17},
        {"FLV", "flv", 18},       {"HIKPS", "hikps", 145},      {"liyuan", "LIYUAN", 147},
        {"ZWSJ", "zwsj", 142},    {"STAR", "star", 146}};
    return LookupName(sources, sizeof(sources) / sizeof(sources[0]), name, 0);
}

int FileTargetType(const char* name)
{
    static const NameCode targets[] = {{"mp4", "MP4", 3},  {"mp4noseek", "MP4NOSEEK", 10}, {"mov", "MOV", 17},
                                       {"mp464", "MP464", 18}, {"mov64", "MOV64", 19},     {"flv", "FLV", 6},
                                       {"asf", "ASF", 7},  {"avi", "AVI", 13},             {"kav", "KAV", 11},
                                       {"wav", "WAV", 20}, {"qxps", "QXPS", 21}};
    return LookupName(targets, sizeof(targets) / sizeof(targets[0]), name, -1);
}

} // namespace StreamConvertor
} // namespace Velkor

void initStreamConvertorComponentLibrary()
{
    using namespace Velkor::StreamConvertor;
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterStreamToStreamFactory();
        RegisterStreamToFileFactory();
    });
    // The apostrophe of "Can't" is U+2019 in its GBK form, the bytes A1 AF.
    Velkor::Infra::setErrorMessage(1, "Can\xA1\xAFt Create Handle, seriously");
    Velkor::Infra::setErrorMessage(4, "Input Param Error, normal");
    Velkor::Infra::setErrorMessage(5, "Can\xA1\xAFt Open File, seriously");
    Velkor::Infra::setErrorMessage(12, "Can\xA1\xAFt Get Packet, skip");
}
