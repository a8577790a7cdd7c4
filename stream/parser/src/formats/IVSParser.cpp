// Decoder of intelligent-video metadata (object tracks and object
// descriptions). Every walk is bounded by the bytes given: declared counts
// and lengths that reach past them end the walk with an error.
#include "StreamParser/IVSParser.h"

#include "SPErrors.h"
#include "es/ESLog.h"

#include <cstring>
#include <new>
#include <vector>

#define ES_LOG_SOURCE "Src/IVSParser"

namespace Velkor {
namespace StreamParser {

namespace {

const int kTooShort = 18;
const int kFormat = SP_ERR_FILE_FORMAT;

// Little-endian reader that never passes its end: a read beyond it fails
// and yields zeros.
class Reader {
public:
    // A negative length counts as zero, so every read that needs a byte then fails instead of
    // touching data.
    Reader(const unsigned char* data, int length) : m_data(data), m_length(length > 0 ? length : 0) {}

    bool Has(int n) const { return n >= 0 && m_pos + n <= m_length; }
    int Left() const { return m_length - m_pos; }
    int Pos() const { return m_pos; }
    const unsigned char* Here() const { return m_data + m_pos; }
    // Turns false at the first read past the end and is not set back, so one look after several
    // reads covers them all.
    bool ok = true;

    uint8_t U8() { return static_cast<uint8_t>(Take(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Take(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
    bool Skip(int n)
    {
        if (!Has(n)) {
            ok = false;
            m_pos = m_length;
            return false;
        }
        m_pos += n;
        return true;
    }
    void Bytes(uint8_t* out, int n)
    {
        for (int i = 0; i < n; ++i)
            out[i] = U8();
    }
    // Splits off the next n bytes as a reader of their own and moves this one past them at once.
    // However little the child reads, the parent stands at the next item. When fewer than n bytes
    // are left, the child gets what there is and ok turns false here, not in the child.
    Reader Sub(int n)
    {
        const int take = Has(n) ? n : Left();
        Reader sub(m_data + m_pos, take);
        m_pos += take;
        if (take < n)
            ok = false;
        return sub;
    }
    void Rect(SP_IVS_RECT16& r)
    {
        r.x = U16();
        r.y = U16();
        r.xSize = U16();
        r.ySize = U16();
    }

private:
    // Builds the value from the last byte down, so the bytes 34 12 (hex) give 0x1234. A failed
    // read also moves to the end, so that a later, shorter read cannot pick up bytes from the
    // middle of a broken field.
    uint64_t Take(int n)
    {
        if (!Has(n)) {
            ok = false;
            m_pos = m_length;
            return 0;
        }
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | m_data[m_pos + i];
        m_pos += n;
        return v;
    }

    const unsigned char* m_data;
    int m_length;
    int m_pos = 0;
};

// Sizes the vector with value-initialised records. Catching bad_alloc here turns it into a return
// value, which the parsers pass on as SP_ERR_NO_MEMORY, so this exception does not leave through
// the extern "C" entry point.
template <typename T>
bool Allocate(std::vector<T>& records, size_t count, const char* who)
{
    try {
        records.assign(count, T());
        return true;
    } catch (const std::bad_alloc&) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [%s] out of memory %d * %d\n", who, static_cast<int>(count),
               static_cast<int>(sizeof(T)));
        return false;
    }
}

// Passes the size in bytes, not the number of records, and a null pointer with size 0 for an empty
// list. The records belong to a vector local to the calling parser, so the callback has to copy
// what it wants to keep.
template <typename T>
void Hand(SP_IVS_CALLBACK callback, void* user, SP_IVS_PARSE_TYPE kind, std::vector<T>& records)
{
    callback(kind, records.empty() ? nullptr : records.data(), static_cast<int>(records.size() * sizeof(T)), user);
}

// One object of the track formats: header, extra words, points.
struct TrackObject {
    // These three are copies of bytes 0 to 3, 4 and 5 of the raw header kept in bytes.
    uint32_t id;
    uint8_t type;
    uint8_t count;
    uint8_t bytes[12];
    SP_IVS_POINT points[10];
};

// Reads one object of variable size and leaves the reader at the next one. Byte 7 of the header
// gives the number of 4-byte words to step over before the points. All declared points are read
// but just the first ten are stored: a count of 12 uses up 96 bytes and drops the last two points.
bool ReadTrackObject(Reader& r, TrackObject& o)
{
    if (!r.Has(12))
        return false;
    r.Bytes(o.bytes, 12);
    std::memcpy(&o.id, o.bytes, 4);
    o.type = o.bytes[4];
    o.count = o.bytes[5];
    if (!r.Skip(4 * o.bytes[7]))
        return false;
    for (int i = 0; i < o.count; ++i) {
        // Checked for each point because a read past the end would otherwise yield zeros that look
        // like coordinates.
        if (!r.Has(8))
            return false;
        // Elements in braces are evaluated left to right, so the four reads follow the stream
        // order. Function arguments would not promise that.
        SP_IVS_POINT p{static_cast<int16_t>(r.U16()), static_cast<int16_t>(r.U16()), static_cast<int16_t>(r.U16()),
                       static_cast<int16_t>(r.U16())};
        if (i < 10)
            o.points[i] = p;
    }
    return true;
}

// Collects all objects before the single callback, so a list that breaks off returns an error
// without delivering anything. Trailing bytes after the last object are ignored.
int ParseTrack(const unsigned char* data, int len, SP_IVS_CALLBACK callback, void* user)
{
    Reader r(data, len);
    if (!r.Has(4))
        return kTooShort;
    const int version = r.U16();
    if (version != 1) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSTrack] version is invalid! version = %d\n", version);
        return SP_ERR_IVS_VERSION;
    }
    const int count = r.U8();
    r.Skip(1);
    std::vector<SP_IVS_TRACK_INFO> records;
    if (!Allocate(records, static_cast<size_t>(count), "ParseIVSTrack"))
        return SP_ERR_NO_MEMORY;
    for (SP_IVS_TRACK_INFO& rec : records) {
        TrackObject o{};
        if (!ReadTrackObject(r, o))
            return kTooShort;
        rec.objectId = o.id;
        rec.flag = o.type != 3 ? 1 : 0;
        std::memcpy(rec.points, o.points, sizeof(rec.points));
        rec.pointCount = o.count;
    }
    Hand(callback, user, SP_IVS_TRACK, records);
    return SP_OK;
}

// Same object layout as ParseTrack, with more header bytes passed through, a limit of 200 objects
// and, in version 2, extension records behind the objects. Extensions are matched to objects by
// id, so all objects have to be read first.
int ParseTrackEx(const unsigned char* data, int len, SP_IVS_CALLBACK callback, void* user)
{
    if (len <= 3) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSTrackEx] data is not enough! %d\n", len);
        return kTooShort;
    }
    Reader r(data, len);
    const int version = r.U16();
    if (version != 1 && version != 2) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSTrackEx] version is invalid! version = %d\n", version);
        return SP_ERR_IVS_VERSION;
    }
    const int count = r.U8();
    if (count > 200) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSTrack] object num is invalid! nIvsObjNum = %d\n", count);
        return SP_ERR_IVS_OBJECT_COUNT;
    }
    const uint8_t headerByte = r.U8();
    std::vector<SP_IVS_TRACK_EX_INFO> records;
    if (!Allocate(records, static_cast<size_t>(count), "ParseIVSTrackEx"))
        return SP_ERR_NO_MEMORY;
    for (int i = 0; i < count; ++i) {
        SP_IVS_TRACK_EX_INFO& rec = records[static_cast<size_t>(i)];
        TrackObject o{};
        if (!ReadTrackObject(r, o))
            return kTooShort;
        rec.objectByte10 = o.bytes[10];
        rec.objectId = o.id;
        rec.flag = o.type < 3 ? 1 : 0;
        std::memcpy(rec.points, o.points, sizeof(rec.points));
        // Capped at the ten points ReadTrackObject stores, so the count does not run past
        // rec.points for an object that declares more.
        rec.pointCount = o.count < 10 ? o.count : 10;
        rec.typeByte = o.type;
        rec.index = i;
        rec.headerByte3 = headerByte;
        rec.objectByte6 = o.bytes[6];
        rec.objectByte11 = o.bytes[11];
        // Stays 0xFFFF when no extension record names this object, which lets it be told from an
        // object whose extension value is 0.
        rec.extValue1 = 0xFFFF;
    }
    // Extension records: length (whole record), object id and values.
    const int kExtensionFields = 28;
    // Extensions are optional: a length under the fixed fields or past the data ends the loop, and
    // the objects are still delivered with the extensions matched so far.
    while (version == 2 && r.Left() >= 3) {
        const int start = r.Pos();
        const int length = r.U16();
        if (length < kExtensionFields || start + length > len)
            break;
        const uint32_t id = r.U32();
        SP_IVS_TRACK_EX_INFO ext{};
        ext.extLength = static_cast<uint16_t>(length);
        ext.extValue1 = r.U16();
        ext.extValue2 = r.U16();
        ext.extValue3 = r.U16();
        ext.extByte1 = r.U8();
        ext.extByte2 = r.U8();
        for (uint16_t& w : ext.extWords)
            w = r.U16();
        ext.extDword = r.U32();
        // No stop at the first match, so objects that share an id all receive the values. A later
        // extension for the same id overwrites an earlier one.
        for (SP_IVS_TRACK_EX_INFO& rec : records) {
            if (rec.objectId != id)
                continue;
            rec.extLength = ext.extLength;
            rec.extValue1 = ext.extValue1;
            rec.extValue2 = ext.extValue2;
            rec.extValue3 = ext.extValue3;
            rec.extByte1 = ext.extByte1;
            rec.extByte2 = ext.extByte2;
            std::memcpy(rec.extWords, ext.extWords, sizeof(rec.extWords));
            rec.extDword = ext.extDword;
        }
        // Lets a record be longer than the fields known here. With start 100 and length 40 the
        // next record is taken from 140, wherever the field reads stopped.
        r.Skip(start + length - r.Pos());
    }
    Hand(callback, user, SP_IVS_TRACK_EX, records);
    return SP_OK;
}

// Here segmentLength is the segment without its first 8 bytes, while seg still begins at the first
// of them. An empty list is a valid result and reaches the callback as null and 0.
int ParseA1(Reader seg, int segmentLength, SP_IVS_CALLBACK callback, void* user)
{
    seg.Skip(4);
    const int count = seg.U8();
    const int objLength = seg.U8();
    std::vector<SP_IVS_A1_INFO> records;
    if (count == 0) {
        Hand(callback, user, SP_IVS_TRACK_A1, records);
        return SP_OK;
    }
    seg.Skip(2);
    // The declared sizes must fill the segment exactly: 3 objects of 24 bytes need a segmentLength
    // of 72, that is a segment of 80 bytes. The Has test is separate because objLength alone could
    // be smaller than the 24 bytes required per object.
    if (count * objLength == 0 || count * objLength != segmentLength || !seg.Has(24 * count)) {
        ES_LOG(2, ES_LOG_SOURCE,
               "[%s:%d] tid:%d, ParseIVSTrackA1 object data is not enough! objCount = %d, objInfoLen = %d, dataLen = "
               "%d\n",
               count, objLength, segmentLength);
        return kTooShort;
    }
    if (!Allocate(records, static_cast<size_t>(count), "ParseIVSTrackA1"))
        return SP_ERR_NO_MEMORY;
    for (SP_IVS_A1_INFO& rec : records) {
        rec.byte0 = seg.U8();
        rec.byte1 = seg.U8();
        seg.Skip(2);
        for (int16_t& v : rec.values)
            v = static_cast<int16_t>(seg.U16());
        for (uint32_t& w : rec.words)
            w = seg.U32();
    }
    Hand(callback, user, SP_IVS_TRACK_A1, records);
    return SP_OK;
}

// Attribute readers; false rejects the object.
bool ReadAttribute(int kind, Reader b, SP_IVS_ATTRIBUTE& a)
{
    // The reader b is a copy limited to one attribute's body. A body that is too short gives zeros
    // for the fields it lacks and does not reject the object; just the count checks below return
    // false.
    switch (kind) {
    case 0x80: {
        auto& v = a.arrtibute80;
        v.colorVailed = b.U8();
        v.carModel = b.U8();
        v.color_r = b.U8();
        v.color_g = b.U8();
        v.color_b = b.U8();
        v.color_a = b.U8();
        v.brand = b.U16();
        v.subbrand = b.U16();
        v.year = b.U16();
        b.Skip(2);
        b.Rect(v.windowPosition);
        ES_LOG(6, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseAttribute80] arrtibute80.brand = %d \n", v.brand);
        break;
    }
    case 0x81: {
        auto& v = a.arrtibute81;
        b.Rect(v.mainPosition);
        b.Rect(v.coPosition);
        b.Skip(1);
        const uint8_t belts = b.U8();
        // Two bits per seat: 0x06 is binary 0110, which gives 1 for mainSafetyBelt and 2 for
        // coSafetyBelt.
        v.mainSafetyBelt = (belts >> 2) & 3;
        v.coSafetyBelt = belts & 3;
        v.mainSunvisor = 0;
        v.coSunvisor = 0;
        break;
    }
    case 0x82: {
        auto& v = a.arrtibute82;
        v.plateEncode = b.U8();
        v.plateInfoLen = b.U8();
        // A length larger than the array copies nothing. plateInfoLen still holds the declared
        // value, so compare it with the array size before using plateInfo.
        if (v.plateInfoLen <= sizeof(v.plateInfo))
            b.Bytes(v.plateInfo, v.plateInfoLen);
        break;
    }
    case 0x83: {
        auto& v = a.arrtibute83;
        v.colorVailed = b.U8();
        v.color = b.U32();
        b.Bytes(reinterpret_cast<uint8_t*>(v.strCompany), 4);
        v.plateType = b.U16();
        v.plateWidth = b.U16();
        break;
    }
    case 0x84: {
        auto& v = a.arrtibute84;
        v.trackType = b.U8();
        v.pointCount = b.U8();
        // The loop below writes one point per count, so the limit has to be tested before it.
        if (v.pointCount >= 32) {
            ES_LOG(2, ES_LOG_SOURCE,
                   "[%s:%d] tid:%d, [ParseAttribute84] arrtibute84.pointCount is not correct "
                   ",attr.arrtibute84.pointCount = %d \n",
                   v.pointCount);
            return false;
        }
        v.fatherCount = b.U8();
        b.Skip(1);
        // Every declared entry is read although 16 at most are stored, because the points follow
        // directly behind. With a fatherCount of 20 the loop uses 80 bytes and keeps the first 64.
        for (int i = 0; i < v.fatherCount; ++i) {
            const uint32_t father = b.U32();
            if (i < 16)
                v.father[i] = father;
        }
        for (int i = 0; i < v.pointCount; ++i)
            b.Rect(v.points[i]);
        break;
    }
    case 0x85: {
        auto& v = a.arrtibute85;
        v.colorSpace = b.U8();
        v.mainColorCount = b.U8();
        // Keeps the loop below inside colors; 21 entries are still accepted.
        if (v.mainColorCount > 21) {
            ES_LOG(2, ES_LOG_SOURCE,
                   "[%s:%d] tid:%d, [ParseAttribute84] arrtibute85.mainColorCount is not correct "
                   ",attr.arrtibute84.pointCount = %d \n",
                   v.mainColorCount);
            return false;
        }
        for (int i = 0; i < v.mainColorCount; ++i) {
            b.Rect(v.colors[i].mainColRect);
            v.colors[i].mainColor = b.U32();
        }
        break;
    }
    case 0x86: {
        auto& v = a.arrtibute86;
        v.speedType = b.U8();
        v.speed = b.U16();
        v.speedX = b.U16();
        v.speedY = b.U16();
        break;
    }
    case 0x87: b.Rect(a.arrtibute87.trackPoint); break;
    // Fills eight bytes in a row starting at age, so the order of the members there has to follow
    // the stream.
    case 0x88: b.Bytes(&a.arrtibute88.age, 8); break;
    case 0x89: {
        auto& v = a.arrtibute89;
        v.yawAngle = b.U16();
        v.rollAngle = b.U16();
        v.pitchAngle = b.U16();
        // The order of this list is the order in the stream: an x and y style pair of words for
        // each array, so entries must not be rearranged.
        for (uint16_t* pair : {v.lEyePos, v.rEyePos, v.nosePos, v.lMouthPos, v.rMouthPos}) {
            pair[0] = b.U16();
            pair[1] = b.U16();
        }
        v.posCount = b.U8();
        if (v.posCount >= 57) {
            ES_LOG(2, ES_LOG_SOURCE,
                   "[%s:%d] tid:%d, [ParseAttribute84] arrtibute89.posCount is not correct ,attr.arrtibute89.posCount "
                   "= %d \n",
                   v.posCount);
            return false;
        }
        for (int i = 0; i < v.posCount; ++i)
            v.features[i] = b.U32();
        break;
    }
    case 0x8C: {
        auto& v = a.arrtibute8C;
        // All counts come before the first box, so they are read and checked in a pass of their
        // own. A count above 4 would run over its row of boxes.
        for (uint8_t& c : v.counts) {
            c = b.U8();
            if (c > 4)
                return false;
        }
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < v.counts[k]; ++i)
                b.Rect(v.boxes[k][i]);
        break;
    }
    case 0x8E: {
        auto& v = a.arrtibute8E;
        v.name_codec_format = b.U8();
        v.name_lenth = b.U8();
        if (v.name_lenth <= sizeof(v.name))
            b.Bytes(v.name, v.name_lenth);
        break;
    }
    default: return true; // 0x8A, 0x8B, 0x8D and unknown kinds are stepped over
    }
    // Maps kind - 0x80 to a bit in presence, with -1 for the kinds that already left through the
    // default case. For 0x89 the bit is 9, which sets value 2 in presence[1]. A new case above
    // needs its bit here, and the index holds just for 0x80 to 0x8E, which ReadAttributes checks.
    static const int kBits[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, 12, -1, 14};
    const int bit = kBits[kind - 0x80];
    if (bit >= 0)
        a.presence[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
    return true;
}

// Walks entries of kind, length and body, where length includes the two bytes before the body: 10
// means 8 bytes of body. Sub has already moved past the body when the kind is looked at, so
// unknown kinds need no handling. A last entry that claims too much is read from the bytes that
// are left.
bool ReadAttributes(Reader& r, SP_IVS_ATTRIBUTE& a)
{
    while (r.Left() >= 2) {
        const int kind = r.U8();
        const int length = r.U8();
        // A length that does not even cover its own two bytes ends the list.
        if (length < 2)
            break;
        Reader body = r.Sub(length - 2);
        if (kind >= 0x80 && kind <= 0x8E && !ReadAttribute(kind, body, a))
            return false;
    }
    return true;
}

// The 16-bit length covers the object's own 4-byte header, hence the - 4. Taking the body out with
// Sub moves seg to the next object before the type is examined, so bytes a case leaves unread do
// no harm to the objects behind it.
bool ReadObject(Reader& seg, SP_IVS_COMMON_OBJ_INFO& o)
{
    if (!seg.Has(4))
        return false;
    o.objectType = seg.U8();
    seg.Skip(1);
    const int length = seg.U16();
    if (length < 4 || !seg.Has(length - 4))
        return false;
    const unsigned char* bodyStart = seg.Here();
    Reader body = seg.Sub(length - 4);
    switch (o.objectType) {
    case 2:
    case 5:
        if (!body.Has(16))
            return false;
        o.objectId = body.U32();
        for (int16_t& p : o.position)
            p = static_cast<int16_t>(body.U16());
        o.validFlag = body.U8();
        o.operatorType = body.U8();
        body.Skip(2);
        return ReadAttributes(body, o.attribute);
    case 15:
        if (!body.Has(8))
            return false;
        o.objectId = body.U32();
        o.faceByte = body.U8();
        body.Skip(3);
        // Points into the buffer given to SP_ParseIVS, just behind the 8 fixed bytes. Nothing is
        // copied, so the pointer is good as long as the caller keeps that buffer.
        o.faceData = bodyStart + 8;
        return true;
    case 18: {
        if (!body.Has(8))
            return false;
        o.objectId = body.U32();
        o.operatorType = body.U8();
        body.Skip(3);
        // This type takes a single block of kind 0x8D, read here directly because ReadAttribute
        // steps over that kind.
        if (!body.Has(4) || body.U8() != 0x8D)
            return false;
        body.U8();
        const int count = body.U8();
        // Bounds the writes to signalFlow.entries; zero entries count as a format error as well.
        if (count < 1 || count > 5)
            return false;
        body.Skip(1);
        o.signalFlow.count = static_cast<uint8_t>(count);
        for (int i = 0; i < count; ++i) {
            auto& e = o.signalFlow.entries[i];
            if (!body.Has(48))
                return false;
            body.Bytes(e.bytes, 4);
            e.value = body.U32();
            for (uint16_t& w : e.words)
                w = body.U16();
        }
        return true;
    }
    default:
        if (!body.Has(8))
            return false;
        o.objectId = body.U32();
        o.operatorType = body.U8();
        body.Skip(3);
        return ReadAttributes(body, o.attribute);
    }
}

// Calls back once per group that has objects, not once per segment. A broken object ends the
// segment with an error and its group is not delivered, but groups before it already were. Callers
// must therefore expect records even when the result is an error.
int ParseCommon(Reader seg, int segmentLength, int type, SP_IVS_CALLBACK callback, void* user)
{
    std::vector<SP_IVS_COMMON_OBJ_INFO> none;
    // The fixed header takes 32 bytes and at least one must follow. Because of this test the
    // direct reads from head below stay inside the segment.
    if (segmentLength < 33) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSCommonObj] Enter %p, %d\n", static_cast<const void*>(seg.Here()),
               segmentLength);
        Hand(callback, user, SP_IVS_COMMON_OBJ, none);
        return SP_ERR_NULL_PARAM;
    }
    const unsigned char* head = seg.Here();
    SP_IVS_SEGMENT_INFO info{};
    // ParseSegments lets no type below 64 through, so this does not wrap: type 65 gives kind 1.
    info.kind = static_cast<uint8_t>(type - 64);
    info.groupCount = head[4];
    std::memcpy(info.value12, head + 12, 8);
    std::memcpy(info.value20, head + 20, 8);
    std::memcpy(&info.value28, head + 28, 4);
    // The reads through head did not move the reader, so the header is passed here in one step.
    seg.Skip(32);
    if (info.groupCount == 0) {
        Hand(callback, user, SP_IVS_COMMON_OBJ, none);
        return SP_OK;
    }
    for (int g = 0; g < info.groupCount; ++g) {
        // Fewer groups than declared is not an error: the walk stops and the result stays SP_OK.
        if (!seg.Has(8))
            break;
        const uint32_t groupId = seg.U32();
        const int count = seg.U8();
        seg.Skip(3);
        if (count == 0)
            continue;
        std::vector<SP_IVS_COMMON_OBJ_INFO> records;
        if (!Allocate(records, static_cast<size_t>(count), "ParseIVSTrackEx"))
            return SP_ERR_NO_MEMORY;
        for (SP_IVS_COMMON_OBJ_INFO& o : records) {
            // Each record carries its segment and group data, since the callback receives the
            // groups in separate calls with no other link between them.
            o.segment = info;
            o.groupId = groupId;
            if (!ReadObject(seg, o)) {
                ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseGroup] IVS format is error\n");
                ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [ParseIVSCommonObj] IVS format is error %p, %d\n",
                       static_cast<const void*>(head), segmentLength);
                return kFormat;
            }
        }
        Hand(callback, user, SP_IVS_COMMON_OBJ, records);
    }
    return SP_OK;
}

// Walks segments laid end to end and stops at the first error, after the callbacks of earlier
// segments have run. Up to 4 bytes left at the end are too few for a segment and are ignored.
int ParseSegments(const unsigned char* data, int len, SP_IVS_CALLBACK callback, void* user)
{
    int at = 0;
    while (len - at > 4) {
        const int type = data[at];
        // Little-endian length of the whole segment: the bytes 2C 01 (hex) give 44 + 256 = 300.
        const int length = data[at + 2] | (data[at + 3] << 8);
        if (type < 64) {
            ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, ParseIVSTrackEx2 invalid segment type = {%d, %d}! \n", type, length);
            return kTooShort;
        }
        // A segment must cover at least its own header and lie in the data.
        if (length < 5 || length > len - at)
            return kTooShort;
        Reader seg(data + at, length);
        // ParseA1 compares its object sizes with the length less 8 bytes. For a segment shorter
        // than 8 that is negative, which no product of counts can equal, so objects declared there
        // are refused.
        const int rc = type == 0xA1 ? ParseA1(seg, length - 8, callback, user)
                                    : ParseCommon(seg, length, type, callback, user);
        if (rc != SP_OK)
            return rc;
        at += length;
    }
    return SP_OK;
}

} // namespace

} // namespace StreamParser
} // namespace Velkor

// Runs the parser for kind on the caller's thread, and the callback is called before this returns,
// possibly several times for the segment format. The checks here are what the parsers rely on:
// they use data and callback without testing them again.
extern "C" STROVIN_API int SP_ParseIVS(unsigned char* data, int len, int kind, SP_IVS_CALLBACK callback, void* user)
{
    using namespace Velkor::StreamParser;
    if (!data || len <= 0) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [SP_ParseIVS] input param is invalid, %p, %d! \n",
               static_cast<void*>(data), len);
        return SP_ERR_NULL_PARAM;
    }
    if (!callback)
        return SP_ERR_NULL_PARAM;
    switch (kind) {
    case SP_IVS_KIND_TRACK: return ParseTrack(data, len, callback, user);
    case SP_IVS_KIND_TRACK_EX: return ParseTrackEx(data, len, callback, user);
    case SP_IVS_KIND_SEGMENTS: return ParseSegments(data, len, callback, user);
    default:
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, [SP_ParseIVS] ivs parse type is invalid, %d! \n", kind);
        return SP_ERR_IVS_PARSE_TYPE;
    }
}

#undef ES_LOG_SOURCE
