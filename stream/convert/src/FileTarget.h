#pragma once
// A conversion into a container file or to a data procedure, as the
// "StreamToFile" and "FileToFile" components drive it: open, bytes in,
// end, parameters, key, backup and exception codes.

#include "StreamConvertor/StreamConvManager.h"
#include "StreamConvertor/StreamConvertorComponent.h"

#include "ConvertorData.h"

namespace Velkor {
namespace StreamConvertor {

class CFileTarget {
public:
    CFileTarget(const char* sourceName, const char* targetName);
    // Closes an open conversion without ending it (no trailer).
    ~CFileTarget();
    CFileTarget(const CFileTarget&) = delete;
    CFileTarget& operator=(const CFileTarget&) = delete;

    bool OpenFile(const char* path);
    bool OpenProc(ConvertorDataProc proc);
    bool IsOpen() const { return m_handle != nullptr; }
    // The manager's answer; an exception code that arrived meanwhile goes to the procedure.
    unsigned Input(const void* data, unsigned int length);
    // Trailer, "filecount" kept for getParam.
    void End();
    // Frees the conversion.
    void Close();

    bool SetParam(const char* name, long long value);
    bool GetParam(const char* name, long long& value);
    bool SetExtInfo(const char* name, const void* data, unsigned int length);
    bool GetBackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info);
    bool SetExceptionProc(ConvertorExceptionProc proc);

private:
    static CStreamConvManager& Manager() { return CStreamConvManager::instance(); }
    static void OnChunk(unsigned char* data, int length, long long position, long long mode, void* user);
    // Only recorded here; Input hands it to the procedure after the call.
    static void OnException(int code, void* user) { static_cast<CFileTarget*>(user)->m_exceptionCode = code; }
    void DeliverException();

    CStreamConvManager::Handle m_handle = nullptr;
    int m_parserType;
    int m_targetType;
    ConvertorExceptionProc m_exceptionProc;
    ConvertorDataProc m_dataProc;
    ConvertorProperties m_properties;
    unsigned m_reserve = 0;
    volatile int m_exceptionCode = 0;
};

// The operations "StreamToFile" and "FileToFile" answer alike, over their conversion.
template <class I>
class TFileTargetComponent : public I {
public:
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override { return ConvertorVersion(); }
    bool setParam(const char* name, long long value) override { return m_target.SetParam(name, value); }
    bool getParam(const char* name, long long& value) override { return m_target.GetParam(name, value); }
    bool setExtInfo(const char* name, const void* data, unsigned int length) override
    {
        return m_target.SetExtInfo(name, data, length);
    }
    bool getbackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info) override
    {
        return m_target.GetBackup(data, info);
    }

protected:
    TFileTargetComponent(const char* sourceName, const char* targetName) : m_target(sourceName, targetName) {}

    CFileTarget m_target;
};

} // namespace StreamConvertor
} // namespace Velkor
