/*
 * Puts two analyzers behind abstract component interfaces, one for pushed stream data and one for
 * files on disk. Each implementation holds its analyzer by value, so the analyzer lives exactly as
 * long as the component. The nested factories register in their constructors and unregister in
 * their destructors, which ties registration to the lifetime of a factory object.
 */
#pragma once
// The implementations behind the "StreamParser" and "FileParser" components.

#include "FileAnalyzer.h"
#include "ParamsAdapter.h"
#include "SPSync.h"
#include "StreamAnalyzer.h"
#include "StreamParser/StreamParserComponent.h"

#include <string>

namespace Velkor {
namespace StreamParser {

class CStreamParserImpl : public IStreamParser {
public:
    class CFactory : public IStreamParser::IFactory {
    public:
        // Virtual calls made during construction stop at this class, so a further derived
        // factory's clsid() would not be seen here.
        CFactory() { registerFactory(iid()); }
        ~CFactory() override { unregisterFactory(iid()); }
        const char* clsid() override { return "Local"; }
        IStreamParser* create(const char* name) override;
    };

    explicit CStreamParserImpl(const char* name);
    ~CStreamParserImpl() override;

    // The object must come from new and must not be touched after this call, so an instance on the
    // stack or held as a member cannot use it.
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    bool put(const void* data, unsigned int length) override;
    bool get(ParserProperties& properties, Memory::TSharedPtr<IStreamParserData>& data) override;
    bool clearBuffer() override;
    bool setParam(const char* name, long long value) override;
    bool getParam(const char* name, long long& value) override;
    bool setExtInfo(const char* name, const void* data, unsigned int length) override;

private:
    bool Result(int code);

    CStreamAnalyzer m_analyzer;
};

class CFileParserImpl : public IFileParser {
public:
    class CFactory : public IFileParser::IFactory {
    public:
        CFactory() { registerFactory(iid()); }
        ~CFactory() override { unregisterFactory(iid()); }
        const char* clsid() override { return "Local"; }
        IFileParser* create(const char* name) override;
    };

    explicit CFileParserImpl(const char* name);
    ~CFileParserImpl() override;

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    bool open(const char* path) override;
    bool close() override;
    bool startParse(IndexCallback callback) override;
    bool getProcess(unsigned int& percent) override;
    bool getFrameDataByIndexInfo(ParserProperties& properties, Memory::TSharedPtr<IStreamParserData>& data) override;
    bool getFileInfo(ParserProperties& properties) override;
    bool setExtInfo(const char* name, const void* data, unsigned int length) override;

private:
    // Being static, the callbacks receive no this; instance state has to be reached through a
    // pointer argument.
    static int OnIndex(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int progress, void* user);
    static int OnFileInfo(void* parser, SP_FILE_INFO* info, void* user);
    bool Result(int code);
    // Returns a copy, so a caller keeps no reference to m_fileInfo once the call ends.
    SP_FILE_INFO FileInfo();

    // Members are destroyed in reverse order, so the callback, lock and summary go before the
    // analyzer; its callbacks must have stopped by then.
    CFileAnalyzer m_analyzer;
    std::string m_path;
    IndexCallback m_callback;
    CSPMutex m_infoLock; // the summary arrives on the scan thread
    SP_FILE_INFO m_fileInfo;
    int m_streamType;
};

} // namespace StreamParser
} // namespace Velkor
