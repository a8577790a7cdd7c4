/*
 * Reads and writes the settings and byte blocks of an open conversion by string key. The record
 * behind the handle decides where a key goes: to the RTP packer, to the parser of an RTP source,
 * or to the PS or TS converter itself. Packer and parser settings live in whole structures, so a
 * change reads the structure, edits one field through a key table and writes everything back,
 * which keeps the other fields as they were. A key that does not apply is no error, so SC_OK does
 * not tell a caller that a setting took effect.
 */
#include "ConvertRecord.h"

#include "StreamConvertor/KAVStreamConv.h"
#include "StreamConvertor/PSStreamConv.h"
#include "StreamConvertor/TSStreamConv.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

namespace {

// The type codes are those StreamTargetType gives for "rtp", "ps", "kav" and "ts", while
// kRtpParser is the code SourceParserType gives for "rtp". A change in those tables has to be
// repeated here.
const int kRtpType = 2;
const int kPsType = 1;
const int kKavStreamType = 12;
const int kTsType = 0;
const int kRtpParser = 20;
// The key callers use; the TS converter itself knows the setting as "timestamp_base", so both
// methods below translate it.
const char kTsTimestampBase[] = "package_ts_timestamp_base";

// A key read and written on a record of type R; `getKey` null when it reads as `setKey`.
template <class R>
struct NamedField {
    const char* setKey;
    const char* getKey;
    // Values travel as long long whatever the member's type; the setter narrows them and the
    // getter widens them again.
    void (*set)(R&, long long);
    long long (*get)(const R&);
};

// Linear search with the table size deduced from the array, giving null for an unknown key. The
// name must not be null, as it goes straight to strcmp. With `reading` set, a field that has a
// getKey answers to that spelling alone: "packet_rtp_all_output_flag" is found for reading and
// "package_rtp_all_output_flag" for writing, not the other way round.
template <class R, size_t N>
const NamedField<R>* FindField(const NamedField<R> (&fields)[N], const char* name, bool reading)
{
    for (const NamedField<R>& field : fields) {
        const char* key = reading && field.getKey ? field.getKey : field.setKey;
        if (std::strcmp(name, key) == 0)
            return &field;
    }
    return nullptr;
}

// The lambdas capture nothing, so they convert to the plain function pointers of NamedField. The
// cast drops high bits without a range check: 65536 given for the 16-bit sequence number is stored
// as 0.
#define STROVIN_FIELD(key, member, type) \
    {key, nullptr, [](SGRtpPackageParam& r, long long v) { r.member = static_cast<type>(v); }, \
     [](const SGRtpPackageParam& r) -> long long { return r.member; }}
// Such a key is known but has no storage: setting it changes nothing and reading it gives 0,
// whereas reading an unknown key leaves the caller's value untouched.
#define STROVIN_NOT_KEPT(key) \
    {key, nullptr, [](SGRtpPackageParam&, long long) {}, [](const SGRtpPackageParam&) -> long long { return 0; }}

const NamedField<SGRtpPackageParam> kRtpFields[] = {
    STROVIN_FIELD("package_rtp_payload_type", nPayloadType, uint32_t),
    STROVIN_FIELD("package_rtp_sequence_number", wSequenceNumber, uint16_t),
    STROVIN_FIELD("package_rtp_ssrc", nSsrc, uint32_t),
    STROVIN_FIELD("package_rtp_timestamp", nTimestamp, uint32_t),
    STROVIN_FIELD("package_rtp_max_packet_length", nMaxPacketLength, uint32_t),
    STROVIN_FIELD("package_rtp_audio_sample", nAudioSample, uint32_t),
    // Read under the "packet" spelling.
    {"package_rtp_all_output_flag", "packet_rtp_all_output_flag",
     [](SGRtpPackageParam& r, long long v) { r.nOutputAllFlag = static_cast<uint32_t>(v); },
     [](const SGRtpPackageParam& r) -> long long { return r.nOutputAllFlag; }},
    STROVIN_NOT_KEPT("package_rtp_audio_payload_type"),
    STROVIN_NOT_KEPT("package_rtp_audio_sequence_number"),
    STROVIN_NOT_KEPT("package_rtp_audio_timestamp"),
    STROVIN_NOT_KEPT("package_rtp_audio_ssrc"),
};

#undef STROVIN_FIELD
#undef STROVIN_NOT_KEPT

#define STROVIN_PARSER_FIELD(key, readKey, member) \
    {key, readKey, [](SP_RTP_PARAM& r, long long v) { r.member = static_cast<int32_t>(v); }, \
     [](const SP_RTP_PARAM& r) -> long long { return r.member; }}

// The frame rate is the one entry with two spellings, set as "parser_rtp_frame_rate" and read as
// "parser_rtp_framerate".
const NamedField<SP_RTP_PARAM> kParserFields[] = {
    STROVIN_PARSER_FIELD("parser_rtp_payload_type", nullptr, payloadType),
    STROVIN_PARSER_FIELD("parser_rtp_encode_type", nullptr, encodeType),
    STROVIN_PARSER_FIELD("parser_rtp_audio_channels", nullptr, audioChannels),
    STROVIN_PARSER_FIELD("parser_rtp_audio_sample_rate", nullptr, audioSample),
    STROVIN_PARSER_FIELD("parser_rtp_channel_count", nullptr, channelCount),
    STROVIN_PARSER_FIELD("parser_rtp_channel_id", nullptr, channelId),
    STROVIN_PARSER_FIELD("parser_rtp_discard_flag", nullptr, discardFlag),
    STROVIN_PARSER_FIELD("parser_rtp_audio_payload_type", nullptr, audioPayloadType),
    STROVIN_PARSER_FIELD("parser_rtp_audio_encode_type", nullptr, audioEncodeType),
    STROVIN_PARSER_FIELD("parser_rtp_deinter_lace", nullptr, deinterlace),
    STROVIN_PARSER_FIELD("parser_rtp_frame_rate", "parser_rtp_framerate", frameRate),
};

#undef STROVIN_PARSER_FIELD

// The parser's reading of RTP input (kind 0).
bool ReadParserRtp(intptr_t parser, SP_RTP_PARAM& param)
{
    // The size goes in by address and therefore needs a variable. Callers pass an uninitialised
    // structure, so its fields may be used only after a true result.
    unsigned size = sizeof(param);
    return SP_GetParam(parser, 0, &param, &size) == 0;
}

// The parser keys tell an RTP source how to read its packets: a QXAV
// stream conversion, or any conversion whose source was named "rtp".
bool ReadsRtp(int converterType, int parserType)
{
    return converterType == kKavStreamType || parserType == kRtpParser;
}

CRtpStreamConv* AsRtp(CStreamConvBase& converter)
{
    // The type code replaces a dynamic_cast, so the downcast holds only while no other converter
    // class reports kRtpType.
    return converter.TypeID() == kRtpType ? static_cast<CRtpStreamConv*>(&converter) : nullptr;
}

// Reads the packer's record, lets `change` edit it and writes it back.
// The write-back names the next packet, so the stream's numbering goes on
// from the last packet unless the sequence number itself was set.
template <class Change>
unsigned ChangeRtp(CRtpStreamConv& rtp, Change change)
{
    SGRtpPackageParam param;
    if (rtp.GetParam(&param) != 0)
        return SC_ERR_PARAM;
    // Stepping on before `change` runs lets an explicit number win: after packet 41 the write-back
    // says 42, but setting 100 writes 100 and not 101. The cast wraps 65535 to 0, as the 16-bit
    // field requires.
    param.wSequenceNumber = static_cast<uint16_t>(param.wSequenceNumber + 1);
    // A refusal leaves before SetParam, so the packer keeps its old record.
    if (!change(param))
        return SC_ERR_PARAM;
    return rtp.SetParam(&param) == 0 ? SC_OK : SC_ERR_PARAM;
}

} // namespace

unsigned CStreamConvManager::SetParam(Handle handle, const char* name, long long value)
{
    if (!name)
        return SC_ERR_HANDLE;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        if (!record.converter)
            return SC_ERR_PARAM;
        CStreamConvBase& converter = *record.converter;
        // The target is tested before the source, so in a conversion from RTP to RTP the keys
        // address the packer and not the parser.
        if (CRtpStreamConv* rtp = AsRtp(converter)) {
            const NamedField<SGRtpPackageParam>* field = FindField(kRtpFields, name, false);
            return ChangeRtp(*rtp, [&](SGRtpPackageParam& param) {
                // An unknown key still goes through the read and write-back; the result then tells
                // whether the packer took its record back.
                if (field)
                    field->set(param, value);
                return true;
            });
        }
        if (ReadsRtp(record.converter->TypeID(), record.parserType)) {
            const NamedField<SP_RTP_PARAM>* field = FindField(kParserFields, name, false);
            if (!field)
                return SC_OK;
            SP_RTP_PARAM param;
            if (!ReadParserRtp(record.parser, param))
                return SC_ERR_PARAM;
            // The structure was filled by the parser just before, so the fields not named here are
            // written back with their present values.
            field->set(param, value);
            return SP_SetParam(record.parser, 0, &param, sizeof(param)) == 0 ? SC_OK : SC_ERR_PARAM;
        }
        if (converter.TypeID() == kPsType && std::strcmp(name, "target_bitrate") == 0)
            static_cast<CPSStreamConv&>(converter).SetParam(name, value);
        if (converter.TypeID() == kTsType && std::strcmp(name, kTsTimestampBase) == 0)
            static_cast<CTSStreamConv&>(converter).SetParam("timestamp_base", value);
        return SC_OK;
    });
}

// `value` is written only when the key is found, and SC_OK comes back either way. A caller that
// must tell the cases apart has to preset it.
unsigned CStreamConvManager::GetParam(Handle handle, const char* name, long long& value)
{
    if (!name)
        return SC_ERR_HANDLE;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        if (!record.converter)
            return SC_ERR_PARAM;
        if (CRtpStreamConv* rtp = AsRtp(*record.converter)) {
            // Read directly and not through ChangeRtp, so the sequence number is reported as the
            // packer holds it, without the step to the next packet.
            SGRtpPackageParam param;
            if (rtp->GetParam(&param) != 0)
                return SC_ERR_PARAM;
            if (const NamedField<SGRtpPackageParam>* field = FindField(kRtpFields, name, true))
                value = field->get(param);
            return SC_OK;
        }
        if (ReadsRtp(record.converter->TypeID(), record.parserType)) {
            SP_RTP_PARAM param;
            if (!ReadParserRtp(record.parser, param))
                return SC_ERR_PARAM;
            if (const NamedField<SP_RTP_PARAM>* field = FindField(kParserFields, name, true))
                value = field->get(param);
        }
        // Gives -1 while no base has been set.
        if (record.converter->TypeID() == kTsType && std::strcmp(name, kTsTimestampBase) == 0)
            value = static_cast<CTSStreamConv&>(*record.converter).GetParam("timestamp_base");
        return SC_OK;
    });
}

// Puts the caller's pointer and length into the packer's record; no bytes are copied here. The
// const_casts are needed because the record's pointers are not const.
unsigned CStreamConvManager::SetExtInfo(Handle handle, const char* name, const unsigned char* data, unsigned length)
{
    if (!name || !data)
        return SC_ERR_HANDLE;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        if (!record.converter)
            return SC_ERR_PARAM;
        CRtpStreamConv* rtp = AsRtp(*record.converter);
        if (!rtp)
            return SC_OK;
        const bool custom = std::strcmp(name, "package_rtp_custom_data") == 0;
        const bool extension = std::strcmp(name, "package_rtp_extension_data") == 0;
        if (!custom && !extension)
            return SC_OK; // the audio custom data is not kept
        return ChangeRtp(*rtp, [&](SGRtpPackageParam& param) {
            if (custom) {
                // A length of 128 would turn into -128 in the int8_t field, which GetExtInfo reads
                // as empty. Returning false makes ChangeRtp answer SC_ERR_PARAM with nothing
                // written.
                if (length > 127)
                    return false; // the prefix length travels as a signed byte
                param.pCustomData = const_cast<unsigned char*>(data);
                param.cCustomLen = static_cast<int8_t>(length);
            } else {
                param.pExtensionData = const_cast<unsigned char*>(data);
                param.nExtensionLen = length;
            }
            return true;
        });
    });
}

// `length` is the room in `buffer` on entry and the number of bytes copied on return. For an
// unknown name, or a target other than RTP, it keeps the value it came with.
unsigned CStreamConvManager::GetExtInfo(Handle handle, const char* name, unsigned char* buffer, unsigned& length)
{
    if (!name || !buffer)
        return SC_ERR_HANDLE;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        if (!record.converter)
            return SC_ERR_PARAM;
        CRtpStreamConv* rtp = AsRtp(*record.converter);
        if (!rtp)
            return SC_OK;
        SGRtpPackageParam param;
        if (rtp->GetParam(&param) != 0)
            return SC_ERR_PARAM;
        const unsigned char* bytes = nullptr;
        unsigned count = 0;
        if (std::strcmp(name, "package_rtp_custom_data") == 0) {
            bytes = param.pCustomData;
            // The custom length is signed; zero or less counts as no data, which keeps a negative
            // value from becoming a huge unsigned count.
            count = param.cCustomLen > 0 ? static_cast<unsigned>(param.cCustomLen) : 0;
        } else if (std::strcmp(name, "package_rtp_extension_data") == 0) {
            bytes = param.pExtensionData;
            count = param.nExtensionLen;
        } else if (std::strcmp(name, "package_rtp_audio_custom_data") != 0) {
            return SC_OK;
        }
        // Data that does not fit is not cut short: 20 stored bytes and room for 16 give length 0
        // and SC_OK, the same answer as for no data. The audio custom data name arrives here with
        // a count of 0.
        if (length < count) {
            length = 0;
            return SC_OK;
        }
        // With nothing stored `bytes` may be null, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (count)
            std::memcpy(buffer, bytes, count);
        length = count;
        return SC_OK;
    });
}

} // namespace StreamConvertor
} // namespace Velkor
