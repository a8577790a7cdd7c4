#pragma once
// Packer of the program-stream types: the standard form (11), the maker's
// variant (17) and the GA/YS variant (18). One chunk per written frame.

#include "StreamPackage/Package.h"

#include <memory>

namespace Velkor {
namespace StreamPackage {

class IPSPackaging;

class CPsPacket : public CPackage {
public:
    enum : uint32_t { WORK_BUFFER_SIZE = 3145728 };

    CPsPacket(unsigned int type, const SGCreateParam* param);
    ~CPsPacket() override;

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo*, unsigned int) override { return 0; }
    int CreateTailer(SGTailerInfo*, unsigned int) override { return 0; }
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, Memory::CPacket& packet) override;

private:
    int Pack(SGFrameInfo* frame, unsigned char* out, size_t room);

    std::unique_ptr<IPSPackaging> m_variant;
    unsigned char* m_work = nullptr;
    bool m_started = false;
    uint64_t m_totalBytes = 0;
};

} // namespace StreamPackage
} // namespace Velkor
