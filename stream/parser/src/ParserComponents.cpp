/*
 * Puts two component interfaces on top of the analyzers: a stream parser that is fed blocks and
 * asked for frames, and a file parser that scans a path and reports through callbacks. Records go
 * out through CParamsAdapter as property maps, and most result codes pass through Result, which
 * records a translated last error and answers true or false. For files, open stores the path,
 * startParse begins the scan, and the static callbacks find their object through the user pointer.
 * The file record is shared between callbacks and callers and is guarded by m_infoLock.
 */
#include "ParserComponents.h"

#include "FileObjects.h"
#include "SPErrors.h"

#include "Infra/Error.h"

#include <cstring>
#include <iconv.h>
#include <mutex>

namespace Velkor {
namespace StreamParser {

namespace {

Infra::CVersion ComponentVersion()
{
    return Infra::CVersion("Application", 1, 0, 0, "$Rev: 23572 $", "Apr 27 2017");
}

// The component error texts are kept GBK-encoded, as their readers expect.
std::string ToGbk(const char* utf8)
{
    // Without a GBK converter, or when the conversion fails, the UTF-8 text is returned as it
    // came.
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;
    std::string in(utf8);
    // A GBK character takes at most two bytes, so twice the input length is enough.
    std::string out(in.size() * 2 + 4, '\0');
    char* src = &in[0];
    size_t srcLeft = in.size();
    char* dst = &out[0];
    size_t dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Closed before the result is looked at, so that both ways out release the converter.
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1))
        return utf8;
    // Cuts off the unused tail: a 6-byte text of two Chinese characters gets 16 bytes, uses 4,
    // leaves 12 and is cut to 4.
    out.resize(out.size() - dstLeft);
    return out;
}

// Also runs for success, where code 0 sets the last error to 0 and so replaces an earlier one.
void SetTranslatedError(int code)
{
    Infra::setLastError(CParamsAdapter::TransErrorID(code));
}

} // namespace

// ---- StreamParser ----

IStreamParser* CStreamParserImpl::CFactory::create(const char* name)
{
    return new CStreamParserImpl(name);
}

// The name is turned into the internal stream type; a null or unlisted name gives 0.
CStreamParserImpl::CStreamParserImpl(const char* name) : m_analyzer(512000)
{
    m_analyzer.InitEx(CParamsAdapter::RevTransStringStreamType(name));
}

CStreamParserImpl::~CStreamParserImpl()
{
    m_analyzer.Uninit();
}

Infra::CVersion CStreamParserImpl::getVersion()
{
    return ComponentVersion();
}

bool CStreamParserImpl::Result(int code)
{
    SetTranslatedError(code);
    return CParamsAdapter::TransRetVal(code);
}

// The analyzer takes an int length, so a larger one is refused here instead of turning negative.
// The frames found are fetched with get.
bool CStreamParserImpl::put(const void* data, unsigned int length)
{
    if (length > 0x7FFFFFFF)
        return Result(SP_ERR_NULL_PARAM);
    return Result(m_analyzer.ParseData(static_cast<const unsigned char*>(data), static_cast<int>(length)));
}

// When no frame comes out, it returns false and leaves the last error, properties and data as they
// were. Properties are not emptied first, so a map used again may still hold optional keys of an
// earlier frame.
bool CStreamParserImpl::get(ParserProperties& properties, Memory::TSharedPtr<IStreamParserData>& data)
{
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    // Zeroed so that fields the analyzer does not fill read as 0, which is how the adapter knows
    // an optional group is absent.
    std::memset(&frame, 0, sizeof(frame));
    std::memset(&ext, 0, sizeof(ext));
    if (m_analyzer.GetOneFrame(&frame, &ext) != SP_OK)
        return false;
    data = CParamsAdapter::TransDataStruct(&frame, nullptr, nullptr, properties);
    return true;
}

bool CStreamParserImpl::clearBuffer()
{
    return Result(m_analyzer.ClearBuffer());
}

bool CStreamParserImpl::setParam(const char* name, long long value)
{
    return m_analyzer.SetParam(name, value);
}

// The stream type is answered here because it has to be translated: internal 12 is given out as 8.
// Other names go to the analyzer.
bool CStreamParserImpl::getParam(const char* name, long long& value)
{
    if (name && std::strcmp(name, "streamtype") == 0) {
        value = CParamsAdapter::TransStreamType(m_analyzer.GetStreamType());
        return true;
    }
    return m_analyzer.GetParam(name, value);
}

// Any name but the one key is refused with false, and the last error is not changed by that.
bool CStreamParserImpl::setExtInfo(const char* name, const void* data, unsigned int length)
{
    if (!name || !data || std::strcmp(name, "encryptkey_aes") != 0 || length > 0x7FFFFFFF)
        return false;
    return Result(m_analyzer.SetExtInfo(1, static_cast<const unsigned char*>(data), static_cast<int>(length)));
}

// ---- FileParser ----

IFileParser* CFileParserImpl::CFactory::create(const char* name)
{
    return new CFileParserImpl(name);
}

// The name is resolved once here and used at each startParse.
CFileParserImpl::CFileParserImpl(const char* name)
    : m_streamType(CParamsAdapter::RevTransStringStreamType(name))
{
    // Until OnFileInfo delivers a record, getFileInfo gives zeros.
    std::memset(&m_fileInfo, 0, sizeof(m_fileInfo));
}

// The analyzer holds this object as its user pointer, so it is shut down before the members go.
CFileParserImpl::~CFileParserImpl()
{
    close();
}

Infra::CVersion CFileParserImpl::getVersion()
{
    return ComponentVersion();
}

bool CFileParserImpl::Result(int code)
{
    SetTranslatedError(code);
    return CParamsAdapter::TransRetVal(code);
}

// Returns a copy taken under the lock OnFileInfo writes under, so callers can work on it without
// holding the lock.
SP_FILE_INFO CFileParserImpl::FileInfo()
{
    CSPAutoMutexLock guard(m_infoLock);
    return m_fileInfo;
}

// Checks that the file can be opened and remembers its path; the file object lives only for this
// call, and startParse hands the path to the analyzer. The path is stored before the check, so a
// failed open replaces the earlier one too.
bool CFileParserImpl::open(const char* path)
{
    if (!path) {
        Infra::setLastError(1);
        return false;
    }
    m_path = path;
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(path, OPEN_READ);
    if (!file->IsOpen()) {
        // Already a component id, so it bypasses Result: as an internal code, 5 would be
        // translated to 3.
        Infra::setLastError(5);
        return false;
    }
    return true;
}

bool CFileParserImpl::startParse(IndexCallback callback)
{
    // A scan still running from an earlier start is stopped first.
    m_analyzer.Uninit();
    // Set between the stop and the new start, because OnIndex reads it without a lock.
    m_callback = callback;
    return Result(m_analyzer.Init(m_streamType, m_path.c_str(), &CFileParserImpl::OnIndex,
                                  &CFileParserImpl::OnFileInfo, nullptr, this));
}

// On failure percent keeps the caller's value.
bool CFileParserImpl::getProcess(unsigned int& percent)
{
    int value = 0;
    const int rc = m_analyzer.GetProcess(&value);
    if (rc == SP_OK)
        percent = static_cast<unsigned int>(value);
    return Result(rc);
}

// The map is both input and output: fileindex, fileoffset and headerlen choose the frame, and on
// success the map is filled with its properties, these three included. A missing key counts as 0
// and is added to the map by the lookup.
bool CFileParserImpl::getFrameDataByIndexInfo(ParserProperties& properties,
                                              Memory::TSharedPtr<IStreamParserData>& data)
{
    SP_INDEX_INFO index;
    std::memset(&index, 0, sizeof(index));
    index.index = static_cast<uint32_t>(properties[Infra::CString("fileindex")]);
    index.frameOffset = properties[Infra::CString("fileoffset")];
    // An offset of 4096 and a header of 40 put the body at 4136; without a headerlen the body
    // starts at the frame offset.
    index.bodyOffset = index.frameOffset + properties[Infra::CString("headerlen")];
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    std::memset(&frame, 0, sizeof(frame));
    std::memset(&ext, 0, sizeof(ext));
    const int rc = m_analyzer.GetFrameByIndex(&index, &frame, &ext);
    if (rc != SP_OK)
        return Result(rc);
    SP_FILE_INFO info = FileInfo();
    data = CParamsAdapter::TransDataStruct(&frame, &index, &info, properties);
    return true;
}

bool CFileParserImpl::getFileInfo(ParserProperties& properties)
{
    SP_FILE_INFO info = FileInfo();
    CParamsAdapter::TransFileInfo(&info, properties);
    return true;
}

// Unlike the stream parser, this accepts names it does not know with true and ignores them.
bool CFileParserImpl::setExtInfo(const char* name, const void* data, unsigned int length)
{
    if (!name || !data)
        return false;
    if (std::strcmp(name, "encryptkey_aes") != 0)
        return true;
    if (length > 0x7FFFFFFF)
        return false;
    return Result(m_analyzer.SetExtInfo(1, static_cast<const unsigned char*>(data), static_cast<int>(length)));
}

// Answers true even when the shutdown reports an error; that error is only recorded.
bool CFileParserImpl::close()
{
    Result(m_analyzer.Uninit());
    return true;
}

// Static so that it can be passed as a plain function; user carries the object. The map is new for
// each call, so no keys carry over between frames. The callback's true becomes 0 and its false -1;
// without a callback the answer is 0.
int CFileParserImpl::OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user)
{
    CFileParserImpl* self = static_cast<CFileParserImpl*>(user);
    if (!self)
        return 0;
    ParserProperties properties;
    // A copy, so m_infoLock is free while the callback runs and the callback may call getFileInfo.
    SP_FILE_INFO info = self->FileInfo();
    Memory::TSharedPtr<IStreamParserData> data = CParamsAdapter::TransDataStruct(frame, index, &info, properties);
    properties[Infra::CString("process")] = progress;
    if (self->m_callback.empty())
        return 0;
    return self->m_callback(properties, *data) ? 0 : -1;
}

// Copies the record instead of keeping the analyzer's pointer. A null record leaves the stored one
// as it is.
int CFileParserImpl::OnFileInfo(void*, SP_FILE_INFO* info, void* user)
{
    CFileParserImpl* self = static_cast<CFileParserImpl*>(user);
    if (info && self) {
        CSPAutoMutexLock guard(self->m_infoLock);
        self->m_fileInfo = *info;
    }
    return 0;
}

} // namespace StreamParser
} // namespace Velkor

// May be called more than once: the factories are created the first time only, while the error
// texts are set again on each call.
extern "C" void initStreamParserComponentLibrary()
{
    using namespace Velkor::StreamParser;
    static std::once_flag once;
    std::call_once(once, [] {
        // The factories stay registered until the process ends.
        static CStreamParserImpl::CFactory* streamFactory = new CStreamParserImpl::CFactory();
        static CFileParserImpl::CFactory* fileFactory = new CFileParserImpl::CFactory();
        (void)streamFactory;
        (void)fileFactory;
    });
    // The position is the component error id, so order matters: entry 5 is the file opening error
    // that open sets.
    static const char* const texts[] = {
        "成功", "无效句柄", "码流类型不支持解析", "内部线程出错", "参数有误",
        "文件打开出错，可能已被互斥打开", "文件读取出错", "码流格式有误，无法继续解析", "内部缓冲溢出", "系统内存不足",
    };
    // The bound must match the number of texts above.
    for (int i = 0; i < 10; ++i)
        Velkor::Infra::setErrorMessage(i, ToGbk(texts[i]));
}
