#pragma once
// The "FilePackage" component: frames with named integer properties go
// into a container file, or its chunks with their file positions go to a
// caller's function. Created by format name ("MP4", "AVI", ...) once
// initStreamPackageComponentLibrary() has run.

#include "StreamPackage/StreamPackageComponent.h"

#include "Infra/Function.h"

namespace Velkor {
namespace StreamPackage {

// Receives each chunk: "fileoffset" and "offsettype" (0 from the start,
// 1 append, 2 from the end) say where its bytes belong.
typedef Infra::TFunction2<bool, const PackageProperties&, IStreamPackageData*> FilePackageDataProc;

#define STROVIN_FILE_PACKAGE_RESERVED(n) \
    virtual bool rev_func##n() { return Component::Detail::unsupportedOperation(); }

class IFilePackage : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "FilePackage"; }
        virtual IFilePackage* create(const char* formatName) = 0;
    };

    virtual bool open(const char* path) = 0;
    virtual bool inputFrame(const void* data, unsigned int length, const PackageProperties& properties) = 0;
    // False with a last error when the writer or the file refused anything
    // since open (5 for a failed file write).
    virtual bool close() = 0;
    virtual bool open(const FilePackageDataProc& function) = 0;
    // The writer's header as it would be if the output ended now, with
    // "seekpos" and "seektype"; only the MP4 writers have one.
    virtual bool getbackup(Memory::TSharedPtr<IStreamPackageData>& data, PackageProperties& properties) = 0;
    STROVIN_FILE_PACKAGE_RESERVED(1) STROVIN_FILE_PACKAGE_RESERVED(2) STROVIN_FILE_PACKAGE_RESERVED(3)
    STROVIN_FILE_PACKAGE_RESERVED(4) STROVIN_FILE_PACKAGE_RESERVED(5) STROVIN_FILE_PACKAGE_RESERVED(6)
    STROVIN_FILE_PACKAGE_RESERVED(7) STROVIN_FILE_PACKAGE_RESERVED(8) STROVIN_FILE_PACKAGE_RESERVED(9)
    STROVIN_FILE_PACKAGE_RESERVED(10) STROVIN_FILE_PACKAGE_RESERVED(11) STROVIN_FILE_PACKAGE_RESERVED(12)
    STROVIN_FILE_PACKAGE_RESERVED(13) STROVIN_FILE_PACKAGE_RESERVED(14) STROVIN_FILE_PACKAGE_RESERVED(15)
    STROVIN_FILE_PACKAGE_RESERVED(16) STROVIN_FILE_PACKAGE_RESERVED(17) STROVIN_FILE_PACKAGE_RESERVED(18)
    STROVIN_FILE_PACKAGE_RESERVED(19) STROVIN_FILE_PACKAGE_RESERVED(20) STROVIN_FILE_PACKAGE_RESERVED(21)
    STROVIN_FILE_PACKAGE_RESERVED(22) STROVIN_FILE_PACKAGE_RESERVED(23) STROVIN_FILE_PACKAGE_RESERVED(24)
    STROVIN_FILE_PACKAGE_RESERVED(25) STROVIN_FILE_PACKAGE_RESERVED(26)
};

#undef STROVIN_FILE_PACKAGE_RESERVED

} // namespace StreamPackage
} // namespace Velkor
