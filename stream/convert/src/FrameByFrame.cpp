/*
 * Converts in memory, without a file or callback. PutOneFrame gathers bytes in the record behind
 * the handle; GetOneFrame gives them to a parser, walks the frames it finds and has a packer write
 * them into the caller's packet. Open2 builds parser and packer for the target kind, and Close2
 * frees the record, after which the handle is a dangling pointer.
 */
#include "StreamConvertor/StreamConvManager.h"

#include "Component/ComPtr.h"
#include "Memory/Packet.h"
#include "StreamPackage/StreamPackageComponent.h"
#include "StreamParser/StreamParserComponent.h"

#include <new>
#include <vector>

namespace Velkor {
namespace StreamConvertor {

namespace {

const int kOpened = 2;
const long long kAudioFrame = 'A';
const long long kMpegAudio = 38, kAac = 33; // component encode numbers

// One frame-by-frame conversion; its address is the handle.
struct StreamConvParam2 {
    Component::TComPtr<StreamParser::IStreamParser> parser;
    Component::TComPtr<StreamPackage::IStreamPackage> package;
    int targetType = -1;
    std::vector<unsigned char> input;
    int state = 0;
};

StreamConvParam2* AsParam2(CStreamConvManager::Handle handle)
{
    return static_cast<StreamConvParam2*>(handle);
}

long long Property(const StreamParser::ParserProperties& properties, const char* key)
{
    const StreamParser::ParserProperties::const_iterator it = properties.find(key);
    // An absent property reads as 0: without "headerlen" a frame is taken to start with its body,
    // without "framebodylen" it is skipped.
    return it == properties.end() ? 0 : it->second;
}

} // namespace

unsigned CStreamConvManager::Open2(int targetType, Handle* handle)
{
    if (!handle)
        return SC_ERR_PARAM;
    const char* format = targetType == 15 ? "ts" : targetType == 16 ? "ps" : nullptr;
    if (!format)
        return SC_ERR_PARAM; // no packer for any other kind
    initStreamParserComponentLibrary();
    initStreamPackageComponentLibrary();
    // Owned here until release, so the early returns below free the record along with any
    // component already made.
    std::unique_ptr<StreamConvParam2> record(new (std::nothrow) StreamConvParam2());
    if (!record)
        return SC_ERR_PARAM;
    record->parser = Component::createComponentObject<StreamParser::IStreamParser>("UNKNOWN");
    record->package = Component::createComponentObject<StreamPackage::IStreamPackage>(format);
    if (!record->parser || !record->package)
        return SC_ERR_PARAM;
    record->targetType = targetType;
    record->state = kOpened;
    *handle = record.release();
    return SC_OK;
}

unsigned CStreamConvManager::PutOneFrame(Handle handle, const unsigned char* data, unsigned length)
{
    StreamConvParam2* record = AsParam2(handle);
    if (!record || !data || length == 0)
        return SC_ERR_PARAM;
    if (record->state == 0)
        return SC_ERR_NOT_OPEN;
    // The bytes are copied, so the caller may reuse its buffer at once; parsing waits for
    // GetOneFrame.
    record->input.insert(record->input.end(), data, data + length);
    return SC_OK;
}

unsigned CStreamConvManager::GetOneFrame(Handle handle, Memory::CPacket& packet)
{
    StreamConvParam2* record = AsParam2(handle);
    if (!record)
        return SC_ERR_PARAM;
    if (record->state == 0)
        return SC_ERR_NOT_OPEN;
    if (!record->input.empty())
        record->parser->put(record->input.data(), static_cast<unsigned>(record->input.size()));
    // The parser has been given these bytes; keeping them would feed them a second time on the
    // next call.
    record->input.clear();
    StreamParser::ParserProperties properties;
    Memory::TSharedPtr<StreamParser::IStreamParserData> data;
    while (record->parser->get(properties, data)) {
        const long long header = Property(properties, "headerlen");
        const long long body = Property(properties, "framebodylen");
        // Header and body must lie inside the data, as the packer gets a bare pointer and length.
        // With a header of 40 and a body of 1000, data of 1044 bytes passes and data of 1030 is
        // skipped.
        if (!data || header < 0 || body <= 0 || header + body > static_cast<long long>(data->getLen()))
            continue;
        // Sound the packers do not carry is left out.
        const long long encode = Property(properties, "encodetype");
        if (Property(properties, "frametype") == kAudioFrame && encode != kMpegAudio && encode != kAac)
            continue;
        StreamPackage::PackageProperties frame(properties.begin(), properties.end());
        // The packer gets the body without its source header, plus a copy of the parsed properties
        // to describe it.
        record->package->inputFrameEx(data->getBuffer() + header, static_cast<unsigned>(body), frame, packet);
    }
    // Also the answer when no frame was complete, so the caller has to look at the packet itself.
    return SC_OK;
}

unsigned CStreamConvManager::Close2(Handle handle)
{
    // A null handle gets its own code here, where the put and get calls answer SC_ERR_PARAM.
    if (!handle)
        return SC_ERR_HANDLE;
    delete AsParam2(handle);
    return SC_OK;
}

} // namespace StreamConvertor
} // namespace Velkor
