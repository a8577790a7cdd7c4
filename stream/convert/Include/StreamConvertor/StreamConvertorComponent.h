#pragma once
// The converter's components: "StreamToFile" turns the bytes of a stream
// into a container file (or hands the file's chunks to a procedure),
// "StreamToStream" into the bytes of another stream, "FileToFile" a source
// file into a container file on a worker thread.
// Created by source and target name once
// initStreamConvertorComponentLibrary() has run.

#include "StrovinExport.h"

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"
#include "Infra/String.h"
#include "Memory/SharedPtr.h"

#include <map>

extern "C" STROVIN_API void initStreamConvertorComponentLibrary();

namespace Velkor {
namespace Memory {
class CPacket;
}
namespace StreamConvertor {

typedef std::map<Infra::CString, long long> ConvertorProperties;

// Bytes of one output chunk; not owned.
class IStreamConvertorData {
public:
    virtual ~IStreamConvertorData() {}
    virtual void* getBuffer() = 0;
    virtual unsigned int getLen() = 0;
};

// Receives each chunk with "fileoffset" and "offsettype".
typedef Infra::TFunction2<bool, ConvertorProperties&, IStreamConvertorData&> ConvertorDataProc;
// Receives an exception code: 2 codec refused, 7 write failed, 14 wrong stream key.
typedef Infra::TFunction1<bool, int> ConvertorExceptionProc;

// Reserved interface operations: last error 0x10030010 and false.
#define STROVIN_CONVERTOR_RESERVED(n) \
    virtual bool rev_func##n() { return Component::Detail::unsupportedOperation(); }
#define STROVIN_CONVERTOR_RESERVED_22 \
    STROVIN_CONVERTOR_RESERVED(1) STROVIN_CONVERTOR_RESERVED(2) STROVIN_CONVERTOR_RESERVED(3) \
    STROVIN_CONVERTOR_RESERVED(4) STROVIN_CONVERTOR_RESERVED(5) STROVIN_CONVERTOR_RESERVED(6) \
    STROVIN_CONVERTOR_RESERVED(7) STROVIN_CONVERTOR_RESERVED(8) STROVIN_CONVERTOR_RESERVED(9) \
    STROVIN_CONVERTOR_RESERVED(10) STROVIN_CONVERTOR_RESERVED(11) STROVIN_CONVERTOR_RESERVED(12) \
    STROVIN_CONVERTOR_RESERVED(13) STROVIN_CONVERTOR_RESERVED(14) STROVIN_CONVERTOR_RESERVED(15) \
    STROVIN_CONVERTOR_RESERVED(16) STROVIN_CONVERTOR_RESERVED(17) STROVIN_CONVERTOR_RESERVED(18) \
    STROVIN_CONVERTOR_RESERVED(19) STROVIN_CONVERTOR_RESERVED(20) STROVIN_CONVERTOR_RESERVED(21) \
    STROVIN_CONVERTOR_RESERVED(22)

class IStreamToFile : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamToFile"; }
        virtual IStreamToFile* create(const char* sourceName, const char* targetName) = 0;
    };

    virtual bool open(const char* path) = 0;
    virtual bool put(const void* data, unsigned int length) = 0;
    virtual bool close() = 0;
    virtual bool setParam(const char* name, long long value) = 0;
    virtual bool open(ConvertorDataProc proc) = 0;
    virtual bool getbackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info) = 0;
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    virtual bool getParam(const char* name, long long& value) = 0;
    virtual bool setExceptionProc(ConvertorExceptionProc proc) = 0;
    STROVIN_CONVERTOR_RESERVED_22
};

class IStreamToStream : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamToStream"; }
        virtual IStreamToStream* create(const char* sourceName, const char* targetName) = 0;
    };

    virtual bool put(const void* data, unsigned int length) = 0;
    virtual bool get(Memory::TSharedPtr<IStreamConvertorData>& data) = 0;
    virtual bool setParam(const char* name, long long value) = 0;
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    virtual bool putOneFrame(const void* data, unsigned int length) = 0;
    virtual bool getOneFrame(Memory::CPacket& packet) = 0;
    virtual bool getParam(const char* name, long long& value) = 0;
    virtual bool getExtInfo(const char* name, void* buffer, unsigned int& length) = 0;
    STROVIN_CONVERTOR_RESERVED_22 STROVIN_CONVERTOR_RESERVED(23)
};

class IFileToFile : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "FileToFile"; }
        virtual IFileToFile* create(const char* sourceName, const char* targetName) = 0;
    };

    virtual bool open(const char* sourcePath, const char* targetPath) = 0;
    virtual bool startTransform(ConvertorExceptionProc proc) = 0;
    virtual bool getProcess(unsigned int& percent) = 0;
    virtual bool close() = 0;
    virtual bool setParam(const char* name, long long value) = 0;
    virtual bool open(const char* sourcePath, ConvertorDataProc proc) = 0;
    virtual bool getbackup(Memory::TSharedPtr<IStreamConvertorData>& data, ConvertorProperties& info) = 0;
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    virtual bool getParam(const char* name, long long& value) = 0;
    STROVIN_CONVERTOR_RESERVED_22
};

#undef STROVIN_CONVERTOR_RESERVED_22
#undef STROVIN_CONVERTOR_RESERVED

// The parser type of a source name (0: detected) and the target type of a
// file or stream target name (-1: none).
int SourceParserType(const char* name);
int FileTargetType(const char* name);
int StreamTargetType(const char* name);

} // namespace StreamConvertor
} // namespace Velkor
