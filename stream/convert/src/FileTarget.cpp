/*
 * Drives one conversion of the shared stream manager through a handle. An open call obtains the
 * handle, Input feeds bytes in, and the result goes to the named file or comes back through
 * OnChunk to the caller's data procedure. An exception code raised by the manager is parked in a
 * member and handed on after the input call. Convert mode, key and exception procedure travel with
 * the current handle, so they belong after opening, while "preheaderlen" is read by the open calls
 * and has to be set before them.
 */
#include "FileTarget.h"

#include "ConvertorData.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

CFileTarget::CFileTarget(const char* sourceName, const char* targetName)
    : m_parserType(SourceParserType(sourceName)), m_targetType(FileTargetType(targetName))
{
    Manager().Init();
}

CFileTarget::~CFileTarget()
{
    // The handle goes back before Cleanup, which pairs with the Init of the constructor.
    Close();
    Manager().Cleanup();
}

bool CFileTarget::OpenFile(const char* path)
{
    if (!path)
        return false;
    return Manager().OpenFile(m_parserType, m_targetType, path, &m_handle, m_reserve) == SC_OK;
}

bool CFileTarget::OpenProc(ConvertorDataProc proc)
{
    if (proc.empty())
        return false;
    // Stored before the manager opens, because OnChunk drops its output while the procedure is
    // empty.
    m_dataProc = proc;
    return Manager().OpenProc(m_parserType, m_targetType, &CFileTarget::OnChunk, this, &m_handle, m_reserve) == SC_OK;
}

unsigned CFileTarget::Input(const void* data, unsigned int length)
{
    const unsigned result =
        Manager().InputData(m_handle, static_cast<const unsigned char*>(data), static_cast<int>(length));
    DeliverException();
    return result;
}

void CFileTarget::End()
{
    Manager().EndPut(m_handle);
    // Asked for while the handle still exists; GetParam answers from this map, so "filecount"
    // reads 0 until End has run.
    m_properties["filecount"] = Manager().GetConvertorInfo(m_handle, "filecount");
}

void CFileTarget::Close()
{
    if (m_handle)
        Manager().Close(m_handle);
    m_handle = nullptr;
}

bool CFileTarget::SetParam(const char* name, long long value)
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

bool CFileTarget::GetParam(const char* name, long long& value)
{
    if (!name)
        return false;
    const ConvertorProperties::const_iterator it = m_properties.find(name);
    // An unknown name is a success with value 0; only a null name fails.
    value = it == m_properties.end() ? 0 : it->second;
    return true;
}

bool CFileTarget::SetExtInfo(const char* name, const void* data, unsigned int length)
{
    if (!name || !data || length == 0 || std::strcmp(name, "encryptkey_aes") != 0)
        return false;
    Manager().SetEncryptKey(m_handle, 1, static_cast<const unsigned char*>(data), static_cast<int>(length));
    return true;
}

bool CFileTarget::GetBackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info)
{
    if (!m_handle)
        return false;
    SGOutputData out;
    std::memset(&out, 0, sizeof(out));
    // Read as signed, so a code with the top bit set counts as "no backup", just like 0.
    if (static_cast<int>(Manager().GetBackup(m_handle, &out)) <= 0 || !out.pData || out.nDataLen == 0)
        return false;
    // The wrapper holds the manager's pointer without copying the bytes, so it does not keep them
    // alive.
    data = Memory::TSharedPtr<IStreamConvertorData>(new CStreamConvertorDataImpl(out.pData, out.nDataLen));
    info["seekpos"] = out.nOffset;
    info["seektype"] = out.nSeekMode;
    return true;
}

bool CFileTarget::SetExceptionProc(ConvertorExceptionProc proc)
{
    if (proc.empty())
        return false;
    m_exceptionProc = proc;
    Manager().SetExceptionCallBack(&CFileTarget::OnException, this, m_handle);
    return true;
}

void CFileTarget::OnChunk(unsigned char* data, int length, long long position, long long mode, void* user)
{
    CFileTarget* self = static_cast<CFileTarget*>(user);
    if (self->m_dataProc.empty())
        return;
    ConvertorProperties properties;
    properties["fileoffset"] = position;
    properties["offsettype"] = mode;
    // Lives on the stack: the procedure has to copy what it wants to keep after returning.
    CStreamConvertorDataImpl chunk(data, static_cast<unsigned int>(length));
    self->m_dataProc(properties, chunk);
}

void CFileTarget::DeliverException()
{
    if (m_exceptionCode != 0 && !m_exceptionProc.empty())
        m_exceptionProc(m_exceptionCode);
    // Cleared even without a procedure, so an old code is not reported once one is set.
    m_exceptionCode = 0;
}

} // namespace StreamConvertor
} // namespace Velkor
