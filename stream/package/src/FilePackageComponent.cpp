/*
 * Offers the packers as a file-writing component. A CFilePackage picks its packer by format name,
 * passes frames to it, and receives the packed bytes back through a callback that writes them to a
 * file or hands them to the caller's function. The order of calls is open, inputFrame for each
 * frame, then close, which has the packer write its tail. The factory at the end makes these
 * objects for the component registry.
 */
#include "StreamPackage/FilePackageComponent.h"

#include "FilePackageRegistry.h"
#include "FrameProperties.h"
#include "Mp4Packet.h"
#include "PackageErrors.h"
#include "PackageFactory.h"
#include "StreamPackageData.h"

#include "Infra/Error.h"
#include "Infra/File.h"
#include "Infra/Version.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace Velkor {
namespace StreamPackage {

namespace {


// Format names, each in exactly these two spellings, and their writer types.
CPackage* MakeFilePackage(const char* name)
{
    static const struct {
        const char* lower;
        const char* upper;
        unsigned int type;
    } formats[] = {{"mov64", "MOV64", 15}, {"mp464", "MP464", 14}, {"mp4noseek", "MP4NOSEEK", 12},
                   {"mp4", "MP4", 0},      {"3gp", "3GP", MP4_3GP_TYPE}, {"mov", "MOV", 6},
                   {"asf", "ASF", 1},      {"mkv", "MKV", 13},   {"avi", "AVI", 2},
                   {"kav", "KAV", 3},      {"flv", "FLV", 4},    {"wav", "WAV", 16}};
    if (!name)
        return nullptr;
    for (const auto& f : formats) {
        if (std::strcmp(name, f.lower) != 0 && std::strcmp(name, f.upper) != 0)
            continue;
        // This type bypasses CreatePackage and builds the MP4 packer directly, with the type
        // passed on to it.
        if (f.type == MP4_3GP_TYPE)
            return new (std::nothrow) CMp4Packet(f.type, nullptr);
        return CreatePackage(f.type, nullptr);
    }
    return nullptr;
}

// An unknown format name still gives an object, with a null m_package; open, inputFrame and close
// then fail with kErrorNoPacker.
class CFilePackage : public IFilePackage {
public:
    explicit CFilePackage(const char* formatName) : m_package(MakeFilePackage(formatName)) {}

    // Closes the file without running CreateTailer, so close() has to be called first for the tail
    // to be written.
    ~CFilePackage() override { m_file.close(); }

    // Requires an object made with new, as the factory does.
    void destroy() override { delete this; }

    Infra::CVersion getVersion() override
    {
        return Infra::CVersion("Application", 1, 0, 0, "$Rev: 23572 $", "Mar  5 2016");
    }

    bool open(const char* path) override
    {
        if (!m_package)
            return Fail(kErrorNoPacker);
        if (!path)
            return Fail(kErrorFile);
        m_file.close();
        if (!m_file.open(path, Infra::CFileCommon::accessWrite | Infra::CFileCommon::flagCreate |
                                   Infra::CFileCommon::flagCloseOnExec))
            return Fail(kErrorFile);
        Start();
        return true;
    }

    bool open(const FilePackageDataProc& function) override
    {
        if (function.empty())
            return false;
        if (!m_package)
            return Fail(kErrorNoPacker);
        m_function = function;
        Start();
        return true;
    }

    bool inputFrame(const void* data, unsigned int length, const PackageProperties& properties) override
    {
        if (!m_package)
            return Fail(kErrorNoPacker);
        SGFrameInfo frame;
        std::vector<SGSliceBlock> blocks;
        BuildFrameInfo(data, length, properties, false, frame, blocks);
        frame.dwSize = sizeof(frame);
        // Any result but 0 is reported as the same kErrorRefused, so the packer's own code does
        // not reach the caller.
        if (m_package->InputData(&frame, 0u) != 0)
            return Fail(kErrorRefused);
        return true;
    }

    bool close() override
    {
        if (!m_package)
            return Fail(kErrorNoPacker);
        // The tail must come before the file is closed, since its bytes arrive through OnChunk.
        // For AVI this is also when the header list is rewritten with its final contents.
        m_package->CreateTailer(nullptr, 0);
        m_package->Deinit();
        if (m_file.isOpen()) {
            m_file.flush();
            m_file.close();
        }
        // Nothing written is lost silently: a failed write since open shows here.
        const bool failed = m_writeFailed;
        m_writeFailed = false;
        // Fail returns false, so the result is true only without a failed write. The flag was
        // cleared above, so one failure is reported by one close.
        return !failed || Fail(kErrorFile);
    }

    bool getbackup(Memory::TSharedPtr<IStreamPackageData>& data, PackageProperties& properties) override
    {
        if (!m_package)
            return false;
        SGOutputData header;
        std::memset(&header, 0, sizeof(header));
        // The cast also turns away lengths of 0x80000000 and more, which become negative as 32-bit
        // signed values. Failures here set no last error.
        if (m_package->GetFileHeader(&header) <= 0 || !header.pData || int32_t(header.nDataLen) <= 0)
            return false;
        data = Memory::TSharedPtr<IStreamPackageData>(new CStreamPackageDataImpl(header.pData, header.nDataLen));
        properties["seekpos"] = static_cast<long long>(header.nOffset);
        properties["seektype"] = static_cast<long long>(header.nSeekMode);
        return true;
    }

private:
    static bool Fail(int error)
    {
        Infra::setLastError(error);
        return false;
    }

    // The order matters: the flag is cleared and the callback set before CreateHeader, which may
    // already emit bytes, so a failed header write is remembered until close. No header
    // information is passed, so the packer has to learn the streams from the frames.
    void Start()
    {
        m_writeFailed = false;
        m_package->SetDataCallBack(&CFilePackage::FileDataCB, this);
        m_package->Init();
        m_package->CreateHeader(nullptr, 0);
    }

    static void FileDataCB(SGOutputData* chunk, void* user)
    {
        // `user` is the `this` given to SetDataCallBack in Start.
        static_cast<CFilePackage*>(user)->OnChunk(*chunk);
    }

    void OnChunk(const SGOutputData& chunk)
    {
        // An open file takes precedence over the caller's function. Errors cannot be returned
        // through the callback, so they are kept in m_writeFailed.
        if (m_file.isOpen()) {
            const Infra::CFileCommon::SeekPosition origin = chunk.nSeekMode == SG_SEEK_SET ? Infra::CFileCommon::begin
                                                           : chunk.nSeekMode == SG_SEEK_END
                                                               ? Infra::CFileCommon::end
                                                               : Infra::CFileCommon::current;
            // The seek is made even for an empty chunk, which then just moves the position. The
            // result is compared with the offset for absolute seeks alone, because from the
            // current position or the end the two normally differ.
            const long long at = m_file.seek(chunk.llOffset, origin);
            if (origin == Infra::CFileCommon::begin && at != chunk.llOffset)
                m_writeFailed = true;
            if (chunk.nDataLen && m_file.write(chunk.pData, chunk.nDataLen) != chunk.nDataLen)
                m_writeFailed = true;
            return;
        }
        if (!m_function.empty()) {
            PackageProperties where;
            where["fileoffset"] = chunk.llOffset;
            where["offsettype"] = chunk.nSeekMode;
            // `bytes` lives on the stack, so the function must not keep the pointer after it
            // returns.
            CStreamPackageDataImpl bytes(chunk.pData, chunk.nDataLen);
            m_function(where, &bytes);
        }
    }

    std::unique_ptr<CPackage> m_package;
    Infra::CLfsFile m_file;
    FilePackageDataProc m_function;
    bool m_writeFailed = false;
};

class CFilePackageFactory : public IFilePackage::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IFilePackage* create(const char* formatName) override { return new CFilePackage(formatName); }
};

CFilePackageFactory* s_fileFactory = nullptr;

// Runs at exit and relies on s_fileFactory, which is set before this handler is registered.
void UnregisterFileFactory()
{
    s_fileFactory->unregisterFactory(IFilePackage::IFactory::iid());
}

} // namespace

void RegisterFilePackageFactory()
{
    s_fileFactory = new CFilePackageFactory(); // the registry keeps a pointer to it until exit
    s_fileFactory->registerFactory(IFilePackage::IFactory::iid());
    std::atexit(&UnregisterFileFactory);
}

} // namespace StreamPackage
} // namespace Velkor
