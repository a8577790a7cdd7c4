/*
 * Converts a stream in memory: bytes go in through put and converted bytes come out through get.
 * The manager delivers its output to OnPacket, which stores it until get fetches it, as separate
 * packets for RTP and as one joined block for other targets. The targets "ts_new" and "ps_new"
 * work frame by frame instead, through putOneFrame and getOneFrame, and there put and get refuse.
 * The target name given at construction fixes the mode for the object's life. The stores have no
 * lock, so get must not run while a callback may arrive.
 */
#include "ConvertorData.h"
#include "StreamConvertor/StreamConvManager.h"

#include "Infra/Error.h"
#include "Infra/Version.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

namespace Velkor {
namespace StreamConvertor {

namespace {

// The code StreamTargetType gives for "rtp".
const int kRtpTarget = 2;

// Converted bytes collected for get(): one block per put, or for RTP one
// packet per get, oldest first.
class CStreamToStream : public IStreamToStream {
public:
    CStreamToStream(const char* sourceName, const char* targetName)
        : m_targetType(StreamTargetType(targetName)), m_frameByFrame(m_targetType == 15 || m_targetType == 16)
    {
        // Init comes before either open and is matched by Cleanup in the destructor, whether or
        // not the open succeeded. Opening in the constructor body means the buffers already exist
        // should a callback arrive at once.
        Manager().Init();
        if (m_frameByFrame) {
            if (Manager().Open2(m_targetType, &m_handle) != SC_OK)
                m_handle = nullptr;
        } else if (m_targetType < 0 || Manager().Open(SourceParserType(sourceName), m_targetType,
                                                      &CStreamToStream::OnPacket, this, &m_handle) != SC_OK) {
            // Construction does not report a failed open or an unknown target name; the null
            // handle makes put, get and the frame calls return false.
            m_handle = nullptr;
        }
    }

    ~CStreamToStream() override
    {
        // A handle has to be closed by the counterpart of the call that opened it, Close2 for
        // Open2 and Close for Open.
        if (m_handle && m_frameByFrame)
            Manager().Close2(m_handle);
        else if (m_handle)
            Manager().Close(m_handle);
        Manager().Cleanup();
    }

    void destroy() override { delete this; }

    Infra::CVersion getVersion() override { return ConvertorVersion(); }

    // A refusal by the manager becomes the last error; the argument and mode checks return false
    // without setting one.
    bool put(const void* data, unsigned int length) override
    {
        if (!data || length == 0 || !m_handle || m_frameByFrame)
            return false;
        const unsigned result =
            Manager().InputData(m_handle, static_cast<const unsigned char*>(data), static_cast<int>(length));
        if (result != SC_OK) {
            Infra::setLastError(static_cast<int>(result));
            return false;
        }
        return true;
    }

    bool get(Memory::TSharedPtr<IStreamConvertorData>& data) override
    {
        if (!m_handle || m_frameByFrame)
            return false;
        if (m_targetType == kRtpTarget) {
            if (m_packets.empty()) {
                // Queued packets point into m_copies, so it may be cleared only when the queue is
                // empty. The memory is therefore released by the get that returns false, and a
                // caller should call get until that happens.
                m_copies.Clear();
                return false;
            }
            data = Memory::TSharedPtr<IStreamConvertorData>(
                new CStreamConvertorDataImpl(m_packets.front().first, m_packets.front().second));
            // Drops the pointer and length only; the packet's bytes stay in m_copies.
            m_packets.pop_front();
            return true;
        }
        // Everything collected since the last get comes out together: callbacks of 188 and 376
        // bytes give one block of 564.
        if (m_output.GetUsed() == 0)
            return false;
        data = Memory::TSharedPtr<IStreamConvertorData>(
            new CStreamConvertorDataImpl(m_output.GetData(), m_output.GetUsed()));
        m_output.Clear(); // the memory stays: the bytes are valid until the next put
        return true;
    }

    bool setExtInfo(const char* name, const void* data, unsigned int length) override
    {
        if (!name || !data)
            return false;
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        // The AES key has a manager call of its own. In both branches the manager's answer is
        // dropped, so true means only that name and data were not null.
        if (std::strcmp(name, "encryptkey_aes") == 0)
            Manager().SetEncryptKey(m_handle, 1, bytes, static_cast<int>(length));
        else
            Manager().SetExtInfo(m_handle, name, bytes, length);
        return true;
    }

    // The manager's answer is not passed on.
    bool setParam(const char* name, long long value) override
    {
        if (!name)
            return false;
        Manager().SetParam(m_handle, name, value);
        return true;
    }

    bool getParam(const char* name, long long& value) override
    {
        if (!name)
            return false;
        // A key the manager does not find leaves `value` as the caller set it, and the result is
        // still true.
        Manager().GetParam(m_handle, name, value);
        return true;
    }

    bool getExtInfo(const char* name, void* buffer, unsigned int& length) override
    {
        if (!name || !buffer || length == 0)
            return false;
        // `length` carries the buffer's room in and the byte count out; it becomes 0 when the
        // stored bytes do not fit.
        Manager().GetExtInfo(m_handle, name, static_cast<unsigned char*>(buffer), length);
        return true;
    }

    bool putOneFrame(const void* data, unsigned int length) override
    {
        // Unlike put, a failure here does not set the last error.
        return m_frameByFrame && m_handle && data && length != 0 &&
               Manager().PutOneFrame(m_handle, static_cast<const unsigned char*>(data), length) == SC_OK;
    }

    bool getOneFrame(Memory::CPacket& packet) override
    {
        return m_frameByFrame && m_handle && Manager().GetOneFrame(m_handle, packet) == SC_OK;
    }

private:
    static CStreamConvManager& Manager() { return CStreamConvManager::instance(); }

    // Static so that it can be passed as a plain function pointer; `user` is the `this` given to
    // Open. Empty deliveries are ignored.
    static void OnPacket(unsigned char* data, int length, void* user)
    {
        CStreamToStream* self = static_cast<CStreamToStream*>(user);
        if (!data || length <= 0)
            return;
        if (self->m_targetType == kRtpTarget) {
            // The bytes are copied because they are read after the callback has returned. RTP
            // needs packet boundaries, so each packet gets its own copy and queue entry; if no
            // copy can be made, the packet is dropped.
            unsigned char* copy = self->m_copies.InsertBuffer(data, static_cast<uint32_t>(length));
            if (copy)
                self->m_packets.emplace_back(copy, static_cast<unsigned int>(length));
        } else {
            self->m_output.AppendBuffer(data, static_cast<uint32_t>(length));
        }
    }

    CStreamConvManager::Handle m_handle = nullptr;
    // Must stay declared before m_frameByFrame, whose initialiser reads it: members are
    // initialised in the order of declaration.
    int m_targetType;
    bool m_frameByFrame;
    CDynamicBuffer m_output;
    CLinkedBuffer m_copies;
    std::deque<std::pair<unsigned char*, unsigned int>> m_packets;
};

} // namespace

void RegisterStreamToStreamFactory()
{
    RegisterLocalFactory<IStreamToStream, CStreamToStream>();
}

// Unknown names give -1 because 0 is a valid code here, that of "ts".
int StreamTargetType(const char* name)
{
    static const NameCode targets[] = {{"ts", "TS", 0},     {"ps", "PS", 1},         {"rtp", "RTP", 2},
                                       {"gdps", "GDPS", 4}, {"gaysps", "GAYSPS", 5}, {"asf", "ASF", 8},
                                       {"flv", "FLV", 9},   {"kav", "KAV", 12},      {"qxps", "QXPS", 22},
                                       {"ts_new", "TS_NEW", 15}, {"ps_new", "PS_NEW", 16}};
    return LookupName(targets, sizeof(targets) / sizeof(targets[0]), name, -1);
}

} // namespace StreamConvertor
} // namespace Velkor
