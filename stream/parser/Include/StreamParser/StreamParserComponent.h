/*
 * Declares the abstract surface of both components; the parsing itself sits behind the virtual
 * calls. In either interface a frame travels as a pair: a map of integer properties that describes
 * it and a data object that points at its bytes. Results come back through reference arguments,
 * while the bool return is kept for the outcome of the call. A stream user alternates put and get,
 * whereas a file user opens a path, starts the scan with a callback and can then ask for progress
 * or single frames.
 */
#pragma once
// The parser as two components of the runtime's component model:
// "StreamParser" (push bytes, pull frames as property maps) and "FileParser"
// (scan a file on its own thread, read frames back by index). Both are
// created by name once initStreamParserComponentLibrary() has run.

#include "StreamParser/StreamParserData.h"

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"
#include "Infra/String.h"
#include "Memory/SharedPtr.h"

#include <map>

extern "C" void initStreamParserComponentLibrary();

namespace Velkor {
namespace StreamParser {

// Values are plain integers under unique names, so anything that is a block of bytes has to travel
// beside the map, as a pointer with a length or as a data object.
typedef std::map<Infra::CString, long long> ParserProperties;

// Reserved interface operations: last error 0x10030010 and false.
#define STROVIN_PARSER_RESERVED(n) \
    virtual bool rev_func##n() { return Component::Detail::unsupportedOperation(); }

class IStreamParser : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamParser"; }
        virtual IStreamParser* create(const char* name) = 0;
    };

    virtual bool put(const void* data, unsigned int length) = 0;
    // Sharing the data object keeps only that object alive: it holds a bare pointer into the
    // parser, so copy bytes that must outlast the parser's buffer.
    virtual bool get(ParserProperties& properties, Memory::TSharedPtr<IStreamParserData>& data) = 0;
    virtual bool clearBuffer() = 0;
    virtual bool setParam(const char* name, long long value) = 0;
    virtual bool getParam(const char* name, long long& value) = 0;
    // Takes a pointer and a length for values that do not fit the single integer of setParam.
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    // These virtual functions come last, after the working ones. A virtual inserted above them
    // shifts the later vtable slots, and callers built with the earlier layout would then reach
    // the wrong function.
    STROVIN_PARSER_RESERVED(1) STROVIN_PARSER_RESERVED(2) STROVIN_PARSER_RESERVED(3) STROVIN_PARSER_RESERVED(4)
    STROVIN_PARSER_RESERVED(5) STROVIN_PARSER_RESERVED(6) STROVIN_PARSER_RESERVED(7) STROVIN_PARSER_RESERVED(8)
    STROVIN_PARSER_RESERVED(9) STROVIN_PARSER_RESERVED(10) STROVIN_PARSER_RESERVED(11) STROVIN_PARSER_RESERVED(12)
    STROVIN_PARSER_RESERVED(13) STROVIN_PARSER_RESERVED(14) STROVIN_PARSER_RESERVED(15) STROVIN_PARSER_RESERVED(16)
    STROVIN_PARSER_RESERVED(17) STROVIN_PARSER_RESERVED(18) STROVIN_PARSER_RESERVED(19) STROVIN_PARSER_RESERVED(20)
    STROVIN_PARSER_RESERVED(21) STROVIN_PARSER_RESERVED(22) STROVIN_PARSER_RESERVED(23) STROVIN_PARSER_RESERVED(24)
    STROVIN_PARSER_RESERVED(25)
};

class IFileParser : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "FileParser"; }
        virtual IFileParser* create(const char* name) = 0;
    };

    // The data object arrives by plain reference, not as a shared pointer, so the callback gets no
    // share in its lifetime.
    typedef Infra::TFunction2<bool, ParserProperties&, IStreamParserData&> IndexCallback;

    virtual bool open(const char* path) = 0;
    virtual bool close() = 0;
    virtual bool startParse(IndexCallback callback) = 0;
    virtual bool getProcess(unsigned int& percent) = 0;
    // There is no separate index argument: the property map is passed in modifiable form and is
    // where the wanted entry is described.
    virtual bool getFrameDataByIndexInfo(ParserProperties& properties, Memory::TSharedPtr<IStreamParserData>& data) = 0;
    virtual bool getFileInfo(ParserProperties& properties) = 0;
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    STROVIN_PARSER_RESERVED(1) STROVIN_PARSER_RESERVED(2) STROVIN_PARSER_RESERVED(3) STROVIN_PARSER_RESERVED(4)
    STROVIN_PARSER_RESERVED(5) STROVIN_PARSER_RESERVED(6) STROVIN_PARSER_RESERVED(7) STROVIN_PARSER_RESERVED(8)
    STROVIN_PARSER_RESERVED(9) STROVIN_PARSER_RESERVED(10) STROVIN_PARSER_RESERVED(11) STROVIN_PARSER_RESERVED(12)
    STROVIN_PARSER_RESERVED(13) STROVIN_PARSER_RESERVED(14) STROVIN_PARSER_RESERVED(15) STROVIN_PARSER_RESERVED(16)
    STROVIN_PARSER_RESERVED(17) STROVIN_PARSER_RESERVED(18) STROVIN_PARSER_RESERVED(19) STROVIN_PARSER_RESERVED(20)
    STROVIN_PARSER_RESERVED(21) STROVIN_PARSER_RESERVED(22) STROVIN_PARSER_RESERVED(23) STROVIN_PARSER_RESERVED(24)
};

#undef STROVIN_PARSER_RESERVED

} // namespace StreamParser
} // namespace Velkor
