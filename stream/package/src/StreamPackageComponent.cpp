/*
 * Wraps a packer, chosen by format name, in the IStreamPackage interface and registers the factory
 * that makes such objects. A frame given to inputFrame goes to the packer, whose output comes back
 * through OnData and is collected with getPacket; inputFrameEx hands the packer the caller's own
 * packet instead. Settings and extra data are addressed by name and reach only the RTP packer. An
 * unknown format name still yields an object, but one without a packer, whose frame, packet and
 * parameter calls return false.
 */
#include "StreamPackage/StreamPackageComponent.h"

#include "FilePackageRegistry.h"
#include "FrameProperties.h"
#include "PackageErrors.h"
#include "PackageFactory.h"
#include "RtpPacket.h"
#include "StreamPackageData.h"
#include "StreamPackage/TsPackage.h"

#include "Infra/Error.h"
#include "Infra/Version.h"
#include "Memory/Packet.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace Velkor {
namespace StreamPackage {

namespace {


// Format names, each in exactly these two spellings.
CPackage* MakePackage(const char* name)
{
    static const struct {
        const char* lower;
        const char* upper;
        unsigned int type;
    } formats[] = {{"asf", "ASF", 5},  {"flv", "FLV", 8},   {"kav", "KAV", 3},       {"rtp", "RTP", 9},
                   {"ts", "TS", TS_PACKAGE_TYPE}, {"ps", "PS", 11}, {"qxps", "QXPS", 17}, {"gaysps", "GAYSPS", 18}};
    if (!name)
        return nullptr;
    for (const auto& f : formats) {
        if (std::strcmp(name, f.lower) != 0 && std::strcmp(name, f.upper) != 0)
            continue;
        // The transport stream packer is made by its own function, so its type must not fall
        // through to CreatePackage.
        if (f.type == TS_PACKAGE_TYPE)
            return CreateTsPackage(nullptr);
        return CreatePackage(f.type, nullptr);
    }
    return nullptr;
}

// The RTP packer's settings by name.
struct RtpParameter {
    const char* name;
    // Lambdas without captures convert to these plain pointers, so the table needs no allocation.
    // Setters take 32 bits; getters widen to long long, which holds any 32-bit value, signed or
    // unsigned.
    void (*set)(CRtpPacket&, uint32_t);
    long long (*get)(const CRtpPacket&);
};

// Names match exactly, including case. A null or unknown name gives null, and a found entry stays
// valid because the table is static.
const RtpParameter* FindRtpParameter(const char* name)
{
    static const RtpParameter parameters[] = {
        {"max_rtp_packet_length", [](CRtpPacket& p, uint32_t v) { p.SetMaxPacketLength(v); },
         [](const CRtpPacket& p) -> long long { return p.GetMaxPacketLength(); }},
        {"rtp_sequence_number", [](CRtpPacket& p, uint32_t v) { p.SetNextSequenceNumber(static_cast<uint16_t>(v)); },
         [](const CRtpPacket& p) -> long long { return p.GetLastSequenceNumber(); }},
        {"rtp_timestamp", [](CRtpPacket& p, uint32_t v) { p.SetTimestampBase(v); },
         [](const CRtpPacket& p) -> long long { return p.GetTimestampBase(); }},
        {"rtp_ssrc", [](CRtpPacket& p, uint32_t v) { p.SetSsrc(v); },
         [](const CRtpPacket& p) -> long long { return p.GetSsrc(); }},
        {"rtp_audio_sample", [](CRtpPacket& p, uint32_t v) { p.SetAudioSample(v); },
         [](const CRtpPacket& p) -> long long { return p.GetAudioSample(); }},
        {"rtp_payload_type", [](CRtpPacket& p, uint32_t v) { p.SetPayloadTypeEx(v); },
         [](const CRtpPacket& p) -> long long { return p.GetPayloadTypeEx(); }},
        {"rtp_packet_output_all_flag", [](CRtpPacket& p, uint32_t v) { p.SetOutputAll(v); },
         [](const CRtpPacket& p) -> long long { return p.GetOutputAll(); }},
    };
    if (!name)
        return nullptr;
    for (const RtpParameter& parameter : parameters)
        if (std::strcmp(name, parameter.name) == 0)
            return &parameter;
    return nullptr;
}

// Owns one packer and remembers where its latest output lies. There is a single slot: if the
// packer reports twice before getPacket is called, only the second output can be collected.
class CStreamPackage : public IStreamPackage {
public:
    explicit CStreamPackage(const char* formatName) : m_package(MakePackage(formatName))
    {
        if (m_package) {
            // The callback is set before Init so that output produced during Init would already
            // find its receiver. The packer keeps this object's address, so the object must stay
            // where it is.
            m_package->SetDataCallBack(&CStreamPackage::OnData, this);
            m_package->Init();
        }
    }

    ~CStreamPackage() override
    {
        // Deinit runs in the destructor body, while m_data and m_ready still exist, so a last
        // callback would land in a live object.
        if (m_package)
            m_package->Deinit();
    }

    // Objects come from new in the factory, so this is how they are released; the pointer is dead
    // afterwards.
    void destroy() override { delete this; }

    Infra::CVersion getVersion() override
    {
        return Infra::CVersion("Application", 1, 0, 0, "$Rev: 23572 $", "Mar  5 2016");
    }

    bool inputFrame(const void* data, unsigned int length, const PackageProperties& properties) override
    {
        if (!m_package)
            return false;
        SGFrameInfo frame;
        // Kept beside the frame so that the blocks BuildFrameInfo fills in live until InputData
        // has returned.
        std::vector<SGSliceBlock> blocks;
        BuildFrameInfo(data, length, properties, false, frame, blocks);
        return Answer(m_package->InputData(&frame, 0u));
    }

    bool inputFrameEx(const void* data, unsigned int length, const PackageProperties& properties,
                      Memory::CPacket& packet) override
    {
        if (!m_package || !packet.valid())
            return false;
        SGFrameInfo frame;
        std::vector<SGSliceBlock> blocks;
        BuildFrameInfo(data, length, properties, true, frame, blocks);
        // The packet argument selects the other InputData overload. With the transport stream
        // packer that one writes straight into the packet and makes no callback, so getPacket has
        // nothing new to give.
        return Answer(m_package->InputData(&frame, packet));
    }

    bool getPacket(Memory::TSharedPtr<IStreamPackageData>& out) override
    {
        if (!m_package || !m_ready) {
            Infra::setLastError(kErrorNoPacket);
            return false;
        }
        // The new object points at the same bytes without copying them. The transport stream
        // packer reuses its buffer, so the caller must read or copy them before the next frame or
        // the end of this object.
        out = Memory::TSharedPtr<IStreamPackageData>(
            new CStreamPackageDataImpl(m_data.getBuffer(), m_data.getLen()));
        // Each output is handed out once; a second call without new output fails with
        // kErrorNoPacket.
        m_ready = false;
        return true;
    }

    bool setParam(const char* name, long long value) override
    {
        if (!m_package)
            return false;
        const RtpParameter* parameter = FindRtpParameter(name);
        // Only the low 32 bits of the value are kept, so 4294967297 is set as 1. The sequence
        // number is cut further to 16 bits, so 65537 also becomes 1.
        if (Rtp() && parameter)
            parameter->set(*Rtp(), static_cast<uint32_t>(value));
        return true; // "rtp_encode_type", unknown names and other packers: accepted, no effect
    }

    // True does not prove that a value was read: for an unknown name or another packer the
    // argument keeps what it held, so callers should preset it.
    bool getParam(const char* name, long long& value) override
    {
        if (!m_package)
            return false;
        const RtpParameter* parameter = FindRtpParameter(name);
        if (Rtp() && parameter)
            value = parameter->get(*Rtp());
        return true;
    }

    bool setExtInfo(const char* name, const void* data, unsigned int length) override
    {
        if (!m_package)
            return false;
        CRtpPacket* rtp = Rtp();
        if (!rtp || !name)
            return true;
        // This is the one name whose result comes from the packer itself; the extension data below
        // is reported as accepted in any case.
        if (std::strcmp(name, "rtp_custom_data") == 0)
            return rtp->AppendHeader(data, static_cast<int>(length));
        if (std::strcmp(name, "rtp_extension_data") == 0)
            rtp->SetParam(data, static_cast<int>(length));
        return true;
    }

    // Only the extension data can be read back. For other names, or other packers, the call
    // returns true and leaves the output pointer as it was, so the caller has to test it.
    bool getExtInfo(const char* name, Memory::TSharedPtr<IStreamPackageData>& out) override
    {
        if (!m_package)
            return false;
        CRtpPacket* rtp = Rtp();
        if (rtp && name && std::strcmp(name, "rtp_extension_data") == 0) {
            void* data = nullptr;
            int length = 0;
            rtp->GetParam(data, length);
            out = Memory::TSharedPtr<IStreamPackageData>(
                new CStreamPackageDataImpl(data, static_cast<unsigned int>(length)));
        }
        return true;
    }

private:
    // Static because the packer takes a plain function and a user pointer. Only the address and
    // length are stored, so the bytes remain the packer's.
    static void OnData(SGOutputData* output, void* user)
    {
        CStreamPackage* self = static_cast<CStreamPackage*>(user);
        self->m_data.setBuffer(output->pData, output->nDataLen);
        self->m_ready = true;
    }

    // A frame whose coding the packer does not carry is left out: the live
    // outputs are handed every frame of their source.
    bool Answer(int result)
    {
        if (result == SG_OK || result == SG_NOT_CARRIED)
            return true;
        Infra::setLastError(kErrorRefused);
        return false;
    }

    // Type 9 is the RTP type of the format table, and comparing it is what makes the downcast
    // valid. m_package must not be null here, which the callers check first.
    CRtpPacket* Rtp() { return m_package->GetType() == 9 ? static_cast<CRtpPacket*>(m_package.get()) : nullptr; }

    std::unique_ptr<CPackage> m_package;
    CStreamPackageDataImpl m_data;
    bool m_ready = false;
};

class CStreamPackageFactory : public IStreamPackage::IFactory {
public:
    const char* clsid() override { return "Local"; }
    // The result is not null for an unknown format; the caller learns of it when the first call on
    // the object returns false.
    IStreamPackage* create(const char* formatName) override { return new CStreamPackage(formatName); }
};

CStreamPackageFactory* s_streamFactory = nullptr;

void UnregisterStreamFactory()
{
    // Takes the factory out of the registry at exit but does not free it.
    s_streamFactory->unregisterFactory(IStreamPackage::IFactory::iid());
}

} // namespace

} // namespace StreamPackage
} // namespace Velkor

void initStreamPackageComponentLibrary()
{
    using namespace Velkor::StreamPackage;
    static std::once_flag registered;
    // The library may be initialised repeatedly or from several threads: one caller registers and
    // the others wait for it. The factory pointer is set before the exit handler is installed,
    // because the handler dereferences it.
    std::call_once(registered, [] {
        s_streamFactory = new CStreamPackageFactory(); // the registry keeps a pointer to it until exit
        s_streamFactory->registerFactory(IStreamPackage::IFactory::iid());
        std::atexit(&UnregisterStreamFactory);
        RegisterFilePackageFactory();
    });
}
