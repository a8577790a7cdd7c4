/*
 * Cuts an MPEG-2 transport stream into packets and joins the PES payloads of each elementary PID
 * into frames. ParseData finds the packets, Accept checks their continuity, and OnTsFrame sends
 * them to the PAT or PMT reader or to their PID's channel stream. The PAT has to come before a
 * PMT, and the PMT before the data, because the PMT creates the channels. A channel's finished
 * frame goes through CTSStream::OnFrame, which adds program counts, copies the bytes and calls the
 * user's callback. FlushBuffer brings out what still waits at the end of the stream.
 */
#include "TSStream.h"

#include "SPConvert.h"
#include "SPErrors.h"
#include "es/AudioParser.h"
#include "es/ESLog.h"

#include <cstring>

#define ES_LOG_SOURCE "Src/StreamAnalzyer/TSStream"

namespace Velkor {
namespace StreamParser {

namespace {

// A transport packet's fixed size. The 184 and 183 further down are what is left after the 4-byte
// header, without and with the length byte of an adaptation field.
const int kPacket = 188;

// The PID has 13 bits: the low five of byte 1, then byte 2. Bytes 0x41 0x00 give 0x0100, the 0x40
// start flag being masked out.
uint16_t PidOf(const unsigned char* p) { return static_cast<uint16_t>(((p[1] & 0x1F) << 8) | p[2]); }

} // namespace

// ---- channel stream ----

CTsChnStream::CTsChnStream(uint16_t program, uint16_t pid, int index) : m_pid(pid), m_index(index), m_program(program)
{
    m_frame.Init(512000);
}

// Does nothing for audio or while a parser exists, so Update has to reset m_parser before a new
// video type can get its own. Video types not listed stay without a parser, and Deliver then sends
// their data with no whole-picture test.
void CTsChnStream::CreateParser()
{
    if (m_kind != 1 || m_parser)
        return;
    switch (m_encodeType) {
    case ES_ENCODE_MPEG4:
    case ES_ENCODE_H264:
    case ES_ENCODE_MPEG2:
    case ES_ENCODE_H265: m_parser = CreateESParser(m_encodeType); break;
    default: break;
    }
}

void CTsChnStream::Init(int kind, int encodeType, IFrameCallBack* listener)
{
    m_listener = listener;
    m_kind = kind;
    m_encodeType = encodeType;
    CreateParser();
}

// Runs each time a PMT lists this PID again. A new audio type keeps the bytes collected so far; a
// new video type or a change of kind drops them, as they belong to the old format.
void CTsChnStream::Update(int kind, int encodeType)
{
    if (kind == m_kind) {
        if (kind == 2) {
            m_encodeType = encodeType;
        } else if (kind == 1 && encodeType != m_encodeType) {
            ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Video EncodeType %d changed to %d\n", m_encodeType, encodeType);
            m_frame.Clear();
            m_damaged = false;
            m_parser.reset();
            m_encodeType = encodeType;
        }
    } else {
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Video FrameType %d changed to %d\n", m_kind, kind);
        m_frame.Clear();
        m_damaged = false;
        if (kind == 1) {
            m_kind = 1;
            m_encodeType = encodeType;
        } else if (kind == 2) {
            m_parser.reset();
            m_kind = 2;
            m_encodeType = encodeType;
        }
    }
    CreateParser();
}

bool CTsChnStream::MarkDamaged()
{
    // Before the first PES start nothing is collected: what was lost belongs
    // to a frame that is never delivered.
    if (!m_started || m_damaged)
        return false;
    m_damaged = true;
    return true;
}

// A PES start first delivers the frame gathered so far and then begins the next one, so a frame
// leaves only when the following PES arrives or at FlushBuffer.
int CTsChnStream::InputPacket(uint16_t pid, const unsigned char* packet, int length, const SP_TIME& date)
{
    if (!packet || length != kPacket || pid != m_pid)
        return SP_ERR_NULL_PARAM;
    // Adaptation field control: 1 is payload alone, 3 is an adaptation field with payload after
    // it. The other two values carry nothing to collect.
    const int control = (packet[3] >> 4) & 3;
    const unsigned char* payload = nullptr;
    int size = 0;
    if (control == 1) {
        payload = packet + 4;
        size = 184;
    } else if (control == 3 && packet[4] <= 182) {
        // Byte 4 is the adaptation field's length. With 7 there, the payload starts at byte 12 and
        // has 176 bytes; 182 leaves the smallest payload, one byte.
        payload = packet + 5 + packet[4];
        size = 183 - packet[4];
    }
    if (!payload || size <= 0)
        return SP_OK;
    // The payload unit start flag. If ParsePes does not accept the header, the payload is treated
    // below as more of the current frame.
    if (packet[1] & 0x40) {
        if (CPESPacket::ParsePes(payload, size, m_current) == 0) {
            m_started = true;
            // Stamps run at 90 kHz, and the rate is worked out in tenths and rounded: 3600 ticks
            // give 250, then 255 / 10 = 25; 3003 give 299, then 30. A stamp that does not grow, as
            // with reordered pictures, keeps the last rate and so never divides by zero.
            if (m_current.pts > m_collected.pts)
                m_ptsRate = static_cast<int>((900000u / (m_current.pts - m_collected.pts) + 5) / 10);
            // Has to come before m_collected is overwritten, since the outgoing frame needs its
            // own stamp, here turned into milliseconds. If Deliver holds the picture back as
            // incomplete, this PES's payload is joined to it.
            if (m_frame.Used() > 0)
                BuildFrame(m_ptsRate, static_cast<int>(m_collected.pts / 90), date);
            const int header = static_cast<int>(m_current.headerLength);
            if (header < size && m_frame.AppendBuffer(payload + header, size - header, false) != SP_OK)
                return SP_ERR_NO_MEMORY;
            m_collected = m_current;
            return SP_OK;
        }
    }
    if (!m_started)
        return SP_OK;
    return m_frame.AppendBuffer(payload, size, false) == SP_OK ? SP_OK : SP_ERR_NO_MEMORY;
}

void CTsChnStream::BuildFrame(int frameRate, int timeStamp, const SP_TIME& date)
{
    Deliver(frameRate, timeStamp, date, true, false);
}

// Describes the collected bytes and sends them to the listener. The early return for an incomplete
// picture clears neither the buffer nor m_damaged, so a picture spread over several PES packets
// keeps growing and keeps its mark. With ptsRateFirst the stamps' rate goes before the parser's.
void CTsChnStream::Deliver(int frameRate, int timeStamp, const SP_TIME& date, bool whole, bool ptsRateFirst)
{
    unsigned char* data = m_frame.Data();
    const uint32_t size = static_cast<uint32_t>(m_frame.Used());
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.streamType = 12;
    // Points into m_frame, which is cleared at the end of this method: a listener that keeps the
    // bytes has to copy them.
    frame.frameData = data;
    frame.frameBody = data;
    frame.frameDataLen = size;
    frame.frameBodyLen = size;
    frame.timeStamp = timeStamp;
    frame.frameTime = date;
    frame.programNumber = m_program;
    frame.encodeType = m_encodeType;
    frame.frameStatus = m_damaged ? SP_FRAME_STATUS_PACKET_LOST : SP_FRAME_STATUS_OK;
    if (m_kind == 1) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.deinterlace = 2;
        if (m_parser) {
            if (whole && !m_parser->IsFullFrame(data, size))
                return;
            m_parser->Parse(data, size, frame);
            frame.frameSubType = m_parser->GetFrameSubType(data, size);
            frame.encodeType = m_parser->GetEncodeType();
            // MPEG-2 never takes the stamps' rate: it keeps the one its parser found, or 25 if
            // there is none.
            const bool ptsUsable = frameRate > 0 && frame.encodeType != ES_ENCODE_MPEG2;
            // An MPEG-4 layer header rarely states a fixed rate (ffmpeg's never
            // does), and the reader's 25 is then only a default: the
            // stamps' rate is the better one.
            if ((ptsRateFirst || frame.encodeType == ES_ENCODE_MPEG4) && ptsUsable)
                frame.frameRate = frameRate;
            else if (frame.frameRate <= 0)
                frame.frameRate = ptsUsable ? frameRate : 25;
            fillPFrameByKeyFrameInfo(frame);
        }
        frame.curChannel = static_cast<uint8_t>(m_index);
    } else {
        static const int kRates[12] = {96000, 88200, 64000, 48000, 44100, 32000,
                                       24000, 22050, 16000, 12000, 11025, 8000};
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.channels = 1;
        frame.bitsPerSample = 16;
        // Starting values, kept when the audio header below gives nothing better.
        frame.samplesPerSec = (m_encodeType == 14 || m_encodeType == 22) ? 8000 : 16000;
        frame.bitsPerSec = 16000;
        if (m_encodeType == 31)
            CAudioParser::ParseMpegAudio(data, static_cast<int>(size), &frame);
        if (m_encodeType == 26 && size >= 4) {
            // Fields of the ADTS header. Bytes 0x50 0x80 give 2 channels and index 4, which is
            // 44100; an index of 12 or more keeps the 16000 set above.
            frame.channels = ((data[2] & 1) << 2) | (data[3] >> 6);
            const int index = (data[2] >> 2) & 0x0F;
            if (index < 12)
                frame.samplesPerSec = kRates[index];
        }
    }
    // Video PES packets may leave their length 0 (unbounded); only a stated
    // length that the payload does not match is wrong.
    const bool unbounded = m_kind == 1 && m_collected.payloadLength == 0;
    // A mismatch is only logged; the frame still goes out.
    if (size != m_collected.payloadLength && !unbounded)
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, TS PES error len, payload %d, frame %d\n",
               static_cast<int>(m_collected.payloadLength), static_cast<int>(size));
    if (m_kind == 1) {
        frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
        if (m_listener)
            m_listener->OnFrame(&frame, nullptr);
    } else {
        // ffmpeg and other muxers put several audio frames in one PES: each
        // leaves as a frame of its own, or every consumer would count the
        // whole packet as one frame's worth of sound.
        for (SP_FRAME_INFO& part : CAudioParser::FramesOfPayload(frame, true, m_collected.pts)) {
            part.frameSeq = static_cast<int32_t>(NextVideoSeq());
            if (m_listener)
                m_listener->OnFrame(&part, nullptr);
        }
    }
    m_frame.Clear();
    m_damaged = false;
}

// No later PES will complete this frame, so it is sent without the whole-picture test and with the
// stamps' rate preferred.
int CTsChnStream::FlushBuffer(const SP_TIME& date)
{
    if (m_frame.Used() > 0)
        Deliver(m_ptsRate, static_cast<int>(m_collected.pts / 90), date, false, true);
    return SP_OK;
}

// ---- transport stream ----

CTSStream::CTSStream() = default;

CTSStream::~CTSStream() { ClearStreamMap(); }

int CTSStream::ClearStreamMap()
{
    m_channels.clear();
    return SP_OK;
}

// On an error kind and encodeType are left as the caller set them, and ParsePMT passes over the
// entry.
int CTSStream::GetEncodeType(int streamType, int& kind, int& encodeType)
{
    switch (streamType) {
    case 0x02: kind = 1; encodeType = 9; return SP_OK;
    case 0x03:
    case 0x04: kind = 2; encodeType = 31; return SP_OK;
    case 0x0F: kind = 2; encodeType = 26; return SP_OK;
    case 0x10: kind = 1; encodeType = 1; return SP_OK;
    case 0x1B:
    case 0x20: kind = 1; encodeType = 4; return SP_OK;
    case 0x21: kind = 1; encodeType = 6; return SP_OK;
    case 0x24: kind = 1; encodeType = 12; return SP_OK;
    case 0x90: kind = 2; encodeType = 14; return SP_OK;
    case 0x91: kind = 2; encodeType = 22; return SP_OK;
    case 0x92: kind = 2; encodeType = 34; return SP_OK;
    default: break;
    }
    ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts StreamType %d is invalid\n", streamType);
    // Unlisted types from 0x80 to 0xFE are still taken, as audio of encode type 0, although the
    // warning above was logged for them too.
    if (streamType >= 0x80 && streamType <= 0xFE) {
        kind = 2;
        encodeType = 0;
        return SP_OK;
    }
    return SP_ERR_NULL_PARAM;
}

// False only for a packet to be dropped as a repeat. A gap still returns true, because the packet
// after it holds good data and only the frame is marked.
bool CTSStream::CheckContinuity(const unsigned char* packet)
{
    const uint16_t pid = PidOf(packet);
    if (pid == 0x1FFF)
        return true; // null packets carry no counter
    const uint8_t counter = packet[3] & 0x0F;
    const int control = (packet[3] >> 4) & 3;
    const bool payload = (control & 1) != 0;
    // The muxer may break the count on purpose and says so.
    const bool discontinuity = (control & 2) && packet[4] > 0 && (packet[5] & 0x80);
    auto found = m_continuity.find(pid);
    // Any counter is right for a PID's first packet or after an announced break.
    if (found == m_continuity.end() || discontinuity) {
        m_continuity[pid] = Continuity{counter, false};
        return true;
    }
    Continuity& last = found->second;
    // Packets without payload do not advance the counter.
    const uint8_t expected = payload ? static_cast<uint8_t>((last.counter + 1) & 0x0F) : last.counter;
    // The count is four bits wide, so 15 is followed by 0.
    if (counter == expected) {
        last = Continuity{counter, false};
        return true;
    }
    // Just one copy is allowed: in 5, 5, 5 the second packet is dropped, and the third is taken as
    // a loss.
    if (payload && counter == last.counter && !last.repeated) {
        // A packet may be sent twice: the copy is no new data.
        ES_LOG(5, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts PID %d packet repeated, counter %d\n", pid, counter);
        last.repeated = true;
        return false;
    }
    // Saved for the log, as last refers to the map entry that the next line overwrites.
    const int before = last.counter;
    last = Continuity{counter, false};
    auto channel = m_channels.find(pid);
    const bool newlyMarked = channel != m_channels.end() && channel->second->MarkDamaged();
    // Once per damaged frame; a PID without frames (tables) each time.
    if (newlyMarked || channel == m_channels.end())
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts PID %d lost packets, counter %d after %d\n", pid, counter,
               before);
    return true;
}

// A true answer uses up the single telling, so callers put this test last, after their own
// conditions.
bool CTSStream::TellLossAtStart()
{
    if (m_landing || m_toldAtStart)
        return false;
    m_toldAtStart = true;
    return true;
}

// Takes the packet at position as real. The notice about skipped bytes has to come before m_inSync
// is set, since it is meant for the first packet only.
void CTSStream::Accept(CLogicData* window, int position)
{
    unsigned char* packet = window->GetData(position, kPacket);
    if (!packet)
        return;
    if (!m_inSync && m_skippedBeforeSync > 0 && TellLossAtStart())
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts stream starts damaged: %d bytes before its first packet\n",
               m_skippedBeforeSync);
    m_inSync = true;
    if (!CheckContinuity(packet))
        return;
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.streamType = 12;
    frame.frameData = packet;
    frame.frameBody = packet;
    frame.frameDataLen = kPacket;
    frame.frameBodyLen = kPacket;
    window->SetKeyPos(position, position);
    DoCallBack(&frame, nullptr);
}

// Walks the window packet by packet. A sync byte alone can occur inside payload, so it counts only
// with a second one 188 bytes on, or failing that with a known PID whose counter fits.
int CTSStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    // Empties m_copies, so the frame bytes handed out during the previous call are given up here.
    DoInit();
    const int size = window->Size();
    // One byte beyond the packet is needed to see the next sync byte; a shorter window is kept
    // whole for the next call.
    if (size < kPacket + 1)
        return size > 0 ? window->SetCurParseIndex(0) : SP_OK;
    int i = 0;
    while (i + kPacket < size) {
        // A landing's first bytes are anywhere in a packet: finding the
        // packets there is normal use, said at debug level.
        const int lostLevel = m_inSync || !m_landing ? 3 : 5;
        if (window->GetByte(i) != 0x47) {
            if (!m_inSync)
                ++m_skippedBeforeSync;
            ++i;
            continue;
        }
        if (window->GetByte(i + kPacket) == 0x47) {
            Accept(window, i);
            i += kPacket;
            continue;
        }
        // The packet seems cut short: look inside its length for a place where two sync bytes
        // stand 188 apart. With 40 bytes missing, that is at k = 148. Near the window's end the
        // second byte may not be there yet, and the search then finds nothing.
        int k = 1;
        while (k < kPacket &&
               !(window->GetByte(i + k) == 0x47 && i + k + kPacket < size && window->GetByte(i + k + kPacket) == 0x47))
            ++k;
        if (k < kPacket) {
            ES_LOG(lostLevel, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts Packet is not full %d\n", k);
            if (!m_inSync)
                m_skippedBeforeSync += k;
            i += k;
            continue;
        }
        // No pair was found, so the next sync byte may itself be damaged. The packet is taken if
        // its counter is one more than its PID's last; otherwise the search moves on by one byte.
        const uint16_t pid = static_cast<uint16_t>(((window->GetByte(i + 1) & 0x1F) << 8) | window->GetByte(i + 2));
        auto found = m_continuity.find(pid);
        if (found == m_continuity.end()) {
            ES_LOG(lostLevel, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts Packet Unknown PID\n");
            if (!m_inSync)
                ++m_skippedBeforeSync;
            ++i;
        } else if ((window->GetByte(i + 3) & 0x0F) == ((found->second.counter + 1) & 0x0F)) {
            Accept(window, i);
            i += kPacket;
        } else {
            ES_LOG(lostLevel, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts Packet Not continue\n");
            if (!m_inSync)
                ++m_skippedBeforeSync;
            ++i;
        }
    }
    OnOneParseOver();
    // From 1 to 188 bytes remain, so a whole last packet waits until more data or FlushBuffer
    // follows it.
    return window->SetCurParseIndex(i);
}

void CTSStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* /*ext*/)
{
    if (frame && frame->streamType == 12 && frame->frameData)
        OnTsFrame(frame->frameData);
}

// Tables are tried before channels, so a PID named as a PMT in the PAT is never read as stream
// data. Packets of other PIDs are ignored.
void CTSStream::OnTsFrame(const unsigned char* packet)
{
    const uint16_t pid = PidOf(packet);
    if (pid == 0) {
        ParsePAT(packet);
        return;
    }
    if (m_pmtMap.count(pid)) {
        ParsePMT(pid, packet);
        return;
    }
    auto channel = m_channels.find(pid);
    if (channel != m_channels.end()) {
        channel->second->InputPacket(pid, packet, kPacket, m_date);
        return;
    }
    // A stream's packets before any program table (the PIDs below 0x20 are
    // the standard's own tables): the tables at the start were lost, and
    // the frames these packets carry with them.
    if (m_programs.empty() && pid >= 0x20 && pid != 0x1FFF && TellLossAtStart())
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Ts stream starts damaged: PID %d before any program table\n", pid);
}

// Offset of the table section, past the header, the adaptation field and, on a unit start, the
// pointer byte and what it skips. A plain start packet with pointer 0 gives 5. The result can lie
// beyond the packet, so callers check it before reading.
int CTSStream::SectionStart(const unsigned char* packet)
{
    int offset = 4;
    if (((packet[3] >> 4) & 3) == 3)
        offset += packet[4] + 1;
    if ((packet[1] & 0x40) && offset < kPacket)
        offset += packet[offset] + 1;
    return offset;
}

void CTSStream::ParsePAT(const unsigned char* packet)
{
    const int offset = SectionStart(packet);
    if (offset + 8 > kPacket)
        return;
    const int sectionLength = ((packet[offset + 1] & 0x0F) << 8) | packet[offset + 2];
    // The length counts 5 more header bytes and the 4-byte CRC besides the entries: 17 gives 2
    // entries. A length below 9 gives none.
    const int entries = (sectionLength - 9) / 4;
    for (int k = 0; k < entries; ++k) {
        const int at = offset + 8 + 4 * k;
        // Only this packet is read, so entries that would run past its end are left out.
        if (at + 4 > kPacket)
            break;
        const uint16_t program = static_cast<uint16_t>((packet[at] << 8) | packet[at + 1]);
        const uint16_t pmtPid = static_cast<uint16_t>(((packet[at + 2] & 0x1F) << 8) | packet[at + 3]);
        m_pmtMap[pmtPid] = program;
    }
    m_patSeen = true;
}

void CTSStream::ParsePMT(uint16_t pid, const unsigned char* packet)
{
    if (!m_patSeen)
        return;
    const int offset = SectionStart(packet);
    if (offset + 12 > kPacket || packet[offset] != 2)
        return;
    const int sectionLength = ((packet[offset + 1] & 0x0F) << 8) | packet[offset + 2];
    const int infoLength = ((packet[offset + 10] & 0x0F) << 8) | packet[offset + 11];
    const int descriptors = offset + 12;
    // A private descriptor, recognised only in first place, carries the time given to the frames
    // that follow. Its year byte counts from 2000. Without it m_date keeps its last value.
    if (infoLength >= 8 && descriptors + 8 <= kPacket && packet[descriptors] == 0xFF && packet[descriptors + 1] == 6) {
        const unsigned char* d = packet + descriptors;
        m_date = SP_TIME{d[2] + 2000, d[3], d[4], d[5], d[6], d[7], 0};
    }
    const uint16_t program = m_pmtMap[pid];
    int at = descriptors + infoLength;
    // The 13 is the 9 header bytes counted by the section length plus the CRC. Length 23 with no
    // program info leaves 10 bytes, two entries without descriptors. The loop also stops at the
    // packet's end, which may come first.
    const int end = at + sectionLength - 13 - infoLength;
    int videoIndex = 0;
    int audioIndex = 0;
    while (at + 5 <= end && at + 5 <= kPacket) {
        const int streamType = packet[at];
        const uint16_t esPid = static_cast<uint16_t>(((packet[at + 1] & 0x1F) << 8) | packet[at + 2]);
        const int esInfo = ((packet[at + 3] & 0x0F) << 8) | packet[at + 4];
        int kind = 0;
        int encode = 0;
        // Video and audio are numbered separately from 0, and an entry that is not used takes no
        // number.
        if (GetEncodeType(streamType, kind, encode) == SP_OK)
            AddStream(program, esPid, kind, encode, kind == 1 ? videoIndex++ : audioIndex++);
        at += 5 + esInfo;
    }
    m_programs[program] = programeInfo{pid, program, static_cast<uint32_t>(videoIndex), static_cast<uint32_t>(audioIndex)};
}

// A PID already known keeps its channel, with its program and index, and only its format is
// updated; a repeated PMT therefore does not break the frame being collected.
int CTSStream::AddStream(uint16_t program, uint16_t pid, int kind, int encodeType, int index)
{
    auto found = m_channels.find(pid);
    if (found != m_channels.end()) {
        found->second->Update(kind, encodeType);
        return SP_OK;
    }
    ES_LOG(6, ES_LOG_SOURCE, "[%s:%d] tid:%d, New CTsChnStream, Program %d, PID %d, Stream %d, FrameType %d\n", program, pid,
           index, kind);
    std::unique_ptr<CTsChnStream> channel(new (std::nothrow) CTsChnStream(program, pid, index));
    if (!channel)
        return SP_ERR_NO_MEMORY;
    // The channel reports to this object, which also owns it, so the listener outlives the
    // channel.
    channel->Init(kind, encodeType, this);
    m_channels[pid] = std::move(channel);
    return SP_OK;
}

// Receives the channels' frames and passes them on under the stream's own counts.
int CTSStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!frame)
        return SP_OK;
    if (!m_callback) {
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, frameCallBack is empty\n");
        return 1;
    }
    // Counts the PMT PIDs named by the PAT, whether or not their tables have been read.
    frame->programCount = static_cast<uint16_t>(m_pmtMap.size());
    auto program = m_programs.find(frame->programNumber);
    if (program != m_programs.end())
        frame->totalChannels = static_cast<uint8_t>(frame->frameType == SP_FRAME_TYPE_VIDEO ? program->second.videoCount
                                                                                             : program->second.audioCount);
    // The channel clears its buffer after delivery, so the user gets a copy that lasts until the
    // next ParseData. If no copy can be made, the frame is dropped and SP_OK still returned.
    unsigned char* copy = m_copies.InsertBuffer(frame->frameData, frame->frameDataLen);
    if (!copy)
        return SP_OK;
    frame->frameData = copy;
    frame->frameBody = copy;
    m_callback->OnFrame(frame, ext);
    return SP_OK;
}

int CTSStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    static unsigned char kEndPacket[kPacket] = {0x47};
    if (!window || !callback)
        return SP_OK;
    // ParseData takes a packet only when a byte follows it. This filler's sync byte confirms the
    // last real packet: 188 waiting bytes become 376, the first packet is taken and the filler
    // itself stays unread.
    if (window->JoinData(kEndPacket, kPacket) == SP_OK)
        ParseData(window, callback);
    // No more packets will come: every elementary stream's pending frame is
    // complete now, not only that of the last PID, or the other streams' last
    // frames would be lost.
    m_callback = callback;
    for (auto& channel : m_channels)
        channel.second->FlushBuffer(m_date);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE
