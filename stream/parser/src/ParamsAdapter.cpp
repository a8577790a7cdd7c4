/*
 * Turns frame, index and file records into flat maps of text keys and integer values, and the
 * parser's internal numbers into the ones the components hand out. TransDataStruct takes whole
 * records: it writes the basic frame fields, passes the same map on for the time and the optional
 * groups, then adds the index and file fields. An optional group is written only when the field
 * that leads it is non-zero, so its keys are otherwise not added. Apart from constant tables
 * nothing is kept between calls. The maps are not cleared here, so keys from an earlier use stay
 * unless they are overwritten.
 */
#include "ParamsAdapter.h"

#include "SPConvert.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace Velkor {
namespace StreamParser {

namespace {

// Overwrites a value already stored under the key; later calls rely on this to replace what
// earlier ones wrote.
void Put(PropertyMap& map, const char* key, long long value)
{
    map[Infra::CString(key)] = value;
}

// Numbered keys for table rows: "blockpos_left_" and 1 give "blockpos_left_1".
Infra::CString BlockKey(const char* prefix, int n)
{
    return Infra::CString((std::string(prefix) + std::to_string(n)).c_str());
}

} // namespace

// The result is a character code held in an int: frame type 1 becomes 'V', which is 86. Unlisted
// types become 'U', not 0.
int CParamsAdapter::TransFrameType(int type)
{
    switch (type) {
    case 1: return 'V';
    case 2: return 'A';
    case 3: return 'X';
    default: return 'U';
    }
}

// Not reversible: 5 and 6 both become 6. The order is not kept either, as 16 becomes 24 and 17
// becomes 23. A number without a case, such as 12, gives 0.
int CParamsAdapter::TransFrameSubType(int subType)
{
    switch (subType) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return 6;
    case 7: return 8;
    case 8: return 9;
    case 9: return 10;
    case 10: return 11;
    case 11: return 12;
    case 13: return 14;
    case 14: return 15;
    case 15: return 16;
    case 16: return 24;
    case 17: return 23;
    case 18: return 25;
    case 19: return 26;
    case 20: return 27;
    case 128: return 17;
    case 129: return 18;
    case 130: return 19;
    case 131: return 20;
    case 132: return 21;
    case 255: return 22;
    default: return 0;
    }
}

// The same encode number means different things for different frame types, so both are needed: 8
// gives 2 for frame type 1 but 22 for frame type 2. The frame type expected is the internal
// number, not the letter from TransFrameType. Other frame types give 0.
int CParamsAdapter::TransEncodeType(int frameType, int encodeType)
{
    if (frameType == 1) {
        switch (encodeType) {
        case 0: case 1: case 2: case 3: return encodeType;
        case 4: case 8: return 2;
        case 9: return 6;
        case 11: return 4;
        case 12: return 5;
        case 35: return 7;
        // Five numbers in a row shifted down together: 37 becomes 8 and 41 becomes 12.
        case 37: case 38: case 39: case 40: case 41: return encodeType - 29;
        case 129: return 13;
        default: return 0;
        }
    }
    if (frameType == 2) {
        // 7 to 16 become 21 to 30, which ends just below the 31 that the switch starts with.
        if (encodeType >= 7 && encodeType <= 16)
            return encodeType + 14;
        switch (encodeType) {
        case 22: return 31;
        case 25: return 32;
        case 26: return 33;
        case 27: return 34;
        case 28: return 35;
        case 29: return 36;
        case 30: return 37;
        case 31: return 38;
        case 32: return 39;
        case 33: return 40;
        default: return 0;
        }
    }
    return 0;
}

// 0 to 5 and 7 to 10 keep their number, and 11 takes the number 6. What is left, 6 itself and
// anything from 12 up, is reported as 10.
int CParamsAdapter::TransErrorFlags(unsigned int status)
{
    if (status <= 5 || (status >= 7 && status <= 10))
        return static_cast<int>(status);
    if (status == 11)
        return 6;
    return 10;
}

// Clamped from above only, which is enough for an unsigned value: 0, 1 and 2 stay, 7 becomes 2.
int CParamsAdapter::TransDeinterlace(unsigned int deinterlace)
{
    return deinterlace > 2 ? 2 : static_cast<int>(deinterlace);
}

// Takes the internal numbers that RevTransStringStreamType gives and returns component numbers.
// The two sets overlap, so translating twice gives a wrong answer: 12 becomes 8, and 8 would
// become 6. Numbers with no counterpart here, such as 13 or 20, give 0.
int CParamsAdapter::TransStreamType(int type)
{
    switch (type) {
    case 1: case 11: return 4;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 8: return 6;
    case 9: return 12;
    case 10: return 13;
    case 12: return 8;
    case 14: return 11;
    case 16: return 5;
    case 17: return 10;
    case 18: return 16;
    case 19: return 18;
    case 24: return 19;
    case 25: return 24;
    case 26: return 25;
    case 27: return 14;
    case 28: return 26;
    case 7: case 15: case 21: case 22: case 23: return type;
    // This range has the same numbers on both sides.
    default: return (type >= 129 && type <= 149) ? type : 0;
    }
}

// The table is indexed by the internal code, so its sixteen entries and the bound of 15 must
// change together. Several codes share an id: 2, 3 and 15 all give 2. Codes outside the table give
// 0.
int CParamsAdapter::TransErrorID(int code)
{
    static const int ids[] = {0, 1, 2, 2, 3, 3, 4, 4, 6, 7, 6, 5, 8, 9, 10, 2};
    return (code >= 0 && code <= 15) ? ids[code] : 0;
}

bool CParamsAdapter::TransRetVal(int code)
{
    return code == 0;
}

// Gives the internal number of a stream type name. The match is exact, upper case included, and
// several names may share a number, as "PS" and "PSSTD" share 7. Null, "UNKNOWN" and names not in
// the table all give 0.
int CParamsAdapter::RevTransStringStreamType(const char* name)
{
    // Null has to be caught before the lookup below, which builds a std::string from the name.
    if (!name || std::strcmp(name, "UNKNOWN") == 0)
        return 0;
    static const std::unordered_map<std::string, int> names = {
        {"QXPT", 3},    {"NEW", 4},      {"HB", 5},       {"AUDIO", 6},   {"PSSTD", 7},    {"PS", 7},
        {"QXSTD", 8},   {"QXAV", 8},     {"ASF", 9},      {"WMV", 9},     {"RAW", 11},     {"TSSTD", 12},
        {"TS", 12},     {"SVC", 13},     {"AVI", 14},     {"3GP", 15},    {"MOV", 15},     {"MP4", 15},
        {"CGI", 16},    {"WAV", 17},     {"FLV", 18},     {"MKV", 19},    {"RTP", 20},     {"MPEG4", 21},
        {"H263", 22},   {"H264", 22},    {"AVC", 22},     {"H265", 23},   {"HEVC", 23},    {"MPEG2", 25},
        {"SVAC", 26},   {"VOB", 28},     {"RM", 30},      {"RMVB", 30},   {"QXPS", 31},    {"HENGYI", 129},
        {"HUANGHE", 130}, {"LANGCHI", 131}, {"TDWY", 132}, {"DALI", 133},  {"LVFF", 134},   {"H3C", 135},
        {"FENGDA", 136}, {"MDVRX", 137},  {"PU8000", 138}, {"DVR", 139},   {"IFV", 140},    {"264DV", 141},
        {"ZWSJ", 142},  {"SANLI", 143},  {"HIKPRIV", 144}, {"HIKPS", 145}, {"STAR", 146},  {"LIYUAN", 147},
        {"KAER", 148},
    };
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

// The date keys go in together when at least one part is non-zero, so midnight still gets its zero
// hour, minute and second. With an all-zero time they are left out and only the timestamp is
// written.
void CParamsAdapter::TransSpTime(const SP_TIME& t, int timeStamp, PropertyMap& map)
{
    if (t.year || t.month || t.day || t.hour || t.minute || t.second || t.millisecond) {
        Put(map, "year", t.year);
        Put(map, "month", t.month);
        Put(map, "day", t.day);
        Put(map, "hour", t.hour);
        Put(map, "minute", t.minute);
        Put(map, "second", t.second);
        Put(map, "millisecond", t.millisecond);
    }
    Put(map, "timestamp", timeStamp);
}

// Describes a picture made of several blocks. The block counts and the picture size are written
// first and stay in the map even when the block table is then refused. The table must hold one
// 16-byte record per block: 2 columns and 3 rows need a blockTableLen that divides to 6, so 96
// bytes.
void CParamsAdapter::ProcessMoreSlicePic(const SP_FRAME_INFO& f, PropertyMap& map)
{
    if (f.sliceColumns == 0 || f.sliceRows == 0)
        return;
    Put(map, "n_slice", f.sliceColumns);
    Put(map, "m_slice", f.sliceRows);
    // Replaces the width and height that TransDataStruct wrote from the frame itself, so this must
    // run after those.
    Put(map, "width", f.slicePicWidth);
    Put(map, "height", f.slicePicHeight);
    // Counted unsigned: two 16-bit counts multiply past what an int holds.
    const unsigned int blocks = static_cast<unsigned int>(f.sliceColumns) * f.sliceRows;
    // The table is read only where the record says it lies inside the frame.
    if (blocks != f.blockTableLen / 16u || !f.frameData ||
        static_cast<uint32_t>(f.blockTableOffset) + f.blockTableLen > f.frameDataLen)
        return;
    const unsigned char* table = f.frameData + f.blockTableOffset;
    // Keys count from 1 while the table counts from 0: block 1 is read at offset 0, block 2 at
    // offset 16.
    for (int n = 1; n <= static_cast<int>(blocks); ++n) {
        const unsigned char* b = table + 16 * (n - 1);
        // The four edges are signed 16-bit values. The cast before widening keeps the sign: 0xFFFE
        // is stored as -2, not 65534.
        map[BlockKey("blockpos_left_", n)] = static_cast<int16_t>(ReadLE16(b));
        map[BlockKey("blockpos_top_", n)] = static_cast<int16_t>(ReadLE16(b + 2));
        map[BlockKey("blockpos_right_", n)] = static_cast<int16_t>(ReadLE16(b + 4));
        map[BlockKey("blockpos_bottom_", n)] = static_cast<int16_t>(ReadLE16(b + 6));
        // The offset takes bytes 8 to 11 of the record; the last four bytes are not read.
        map[BlockKey("blockdata_offset_", n)] = static_cast<int32_t>(ReadLE32(b + 8));
    }
}

// An install style of 0 means no fisheye data: none of the keys is added, whatever the other
// fields hold.
void CParamsAdapter::TransFishEyeParams(const SP_FRAME_INFO& f, PropertyMap& map)
{
    if (f.fisheyeInstallStyle == 0)
        return;
    Put(map, "fisheyegain", f.fisheyeGain);
    Put(map, "fisheyedenoiselevel", f.fisheyeDenoiseLevel);
    Put(map, "fishinstallstyle", f.fisheyeInstallStyle);
    Put(map, "fisheyecircle_x", f.fisheyeCircleX);
    Put(map, "fisheyecircle_y", f.fisheyeCircleY);
    Put(map, "fisheyeradius", f.fisheyeRadius);
    Put(map, "fisheyecorrectmode", f.fisheyeCorrectMode);
}

// Adds the signature keys only for a non-zero sample length. Key spellings are part of what a
// reader of the map depends on, so they have to be matched letter by letter.
void CParamsAdapter::TransDigtSignParams(const SP_FRAME_INFO& f, PropertyMap& map)
{
    if (f.signSampleLen == 0)
        return;
    Put(map, "digtalsignaturesamplelen", f.signSampleLen);
    Put(map, "digtalsignatureencdeclen", f.signLen);
    Put(map, "digtalsignaturedigestalgorithm", TransDigestAlgorithmType(f.signDigestFlag));
    Put(map, "digtalsignatureencryptalogrithm", TransDigtalSignatureEncryptType(f.signCipherFlag));
    // The address itself travels as an integer. The map does not own the bytes, so the value is of
    // use only while the memory behind signData lives.
    Put(map, "digtalsignatureencdecptr", static_cast<long long>(reinterpret_cast<intptr_t>(f.signData)));
}

// Both sides of the ratio must be non-zero; with either one missing, all four keys are left out.
void CParamsAdapter::TransEncodeParams(const SP_FRAME_INFO& f, PropertyMap& map)
{
    if (f.ratioWidth == 0 || f.ratioHeight == 0)
        return;
    Put(map, "ratiowidth", f.ratioWidth);
    Put(map, "ratioheigth", f.ratioHeight);
    Put(map, "ratioencodewidth", f.ratioEncodeWidth);
    Put(map, "ratioencodeheight", f.ratioEncodeHeight);
}

// Writes the optional groups one after another, each behind its own test, so a frame may carry any
// mix of them. It expects the basic frame fields to be in the map already, since the slice step
// replaces width and height.
void CParamsAdapter::TransQxavProtocol(const SP_FRAME_INFO& f, PropertyMap& map)
{
    if (f.fogPresent) {
        Put(map, "fogthmode", f.fogThMode);
        Put(map, "fogthintension", f.fogThIntensity);
        Put(map, "fogairlightmode", f.fogAirLightMode);
        Put(map, "fogairlightintension", f.fogAirLightIntensity);
    }
    if (f.svcAllLevels) {
        Put(map, "svcalllevels", f.svcAllLevels);
        Put(map, "svclevelorder", f.svcLevelOrder);
    }
    if (f.companyType) {
        Put(map, "tpcompanytype", TransComanyType(f.companyType));
        Put(map, "tpstreamheaderlen", f.companyStreamHeaderLen);
    }
    if (f.totalChannels) {
        Put(map, "matotalchannels", f.totalChannels);
        Put(map, "macurchannel", f.curChannel);
    }
    if (f.encryptType) {
        Put(map, "encrypttype", TransEncryptType(f.encryptType));
        Put(map, "encryptlen", f.encryptLen);
        Put(map, "encryptoffset", f.encryptOffset);
    }
    if (f.customChangeType) {
        Put(map, "customchangetype", f.customChangeType);
        Put(map, "custonchangelen", f.customChangeLen);
        Put(map, "custonchangevalue", f.customChangeValue);
    }
    // Tested on the denominator, not the value, so a pair with a zero denominator is not written,
    // while a rate value of 0 over 1 is.
    if (f.rateDenominator) {
        Put(map, "ratevalue", f.rateValue);
        Put(map, "ratedenominator", f.rateDenominator);
    }
    ProcessMoreSlicePic(f, map);
    TransFishEyeParams(f, map);
    TransDigtSignParams(f, map);
    TransEncodeParams(f, map);
    if (f.rotationAngle)
        Put(map, "rotationangle", f.rotationAngle);
    if (f.programCount) {
        Put(map, "programcount", f.programCount);
        Put(map, "programnumber", f.programNumber);
    }
}

// A null record adds nothing, which lets TransDataStruct pass on its file argument without a test.
void CParamsAdapter::TransFileInfo(SP_FILE_INFO* file, PropertyMap& map)
{
    if (!file)
        return;
    Put(map, "filelength", file->fileLength);
    Put(map, "fileduration", file->fileDuration);
    Put(map, "createtime", file->createTime);
    Put(map, "framecount", file->frameCount);
    Put(map, "videocount", file->videoCount);
    Put(map, "audiocount", file->audioCount);
    Put(map, "keyframecount", file->keyFrameCount);
    Put(map, "maxframesize", file->maxFrameSize);
}

// Each of the three records may be null and is then skipped. The returned pointer is set even
// without a frame; the object behind it just gets no buffer.
Memory::TSharedPtr<IStreamParserData> CParamsAdapter::TransDataStruct(SP_FRAME_INFO* frame, SP_INDEX_INFO* index,
                                                                      SP_FILE_INFO* file, PropertyMap& map)
{
    CStreamParserDataImpl* data = new CStreamParserDataImpl();
    // Takes ownership at once, so the object is released if filling the map throws. The raw
    // pointer stays in use for setBuffer below.
    Memory::TSharedPtr<IStreamParserData> result(data);
    if (frame) {
        const SP_FRAME_INFO& f = *frame;
        Put(map, "frametype", TransFrameType(f.frameType));
        Put(map, "framesubtype", TransFrameSubType(f.frameSubType));
        Put(map, "encodetype", TransEncodeType(f.frameType, f.encodeType));
        Put(map, "streamtype", TransStreamType(f.streamType));
        Put(map, "frameseq", f.frameSeq);
        Put(map, "valid", TransErrorFlags(f.frameStatus));
        Put(map, "framedatalen", f.frameDataLen);
        Put(map, "framebodylen", f.frameBodyLen);
        // Distance from the frame's start to its body: a body 40 bytes in gives 40. It is 0 when
        // either pointer is null. CFileParserImpl::getFrameDataByIndexInfo adds this value to the
        // file offset to find the body again.
        Put(map, "headerlen", (f.frameBody && f.frameData) ? f.frameBody - f.frameData : 0);
        // Branches on the internal frame type; the map already holds the translated letter.
        if (f.frameType == 2) {
            Put(map, "samplespersec", f.samplesPerSec);
            Put(map, "bitspersample", f.bitsPerSample);
            Put(map, "channels", f.channels);
            Put(map, "bitspersec", f.bitsPerSec);
        } else if (f.frameType == 1) {
            Put(map, "rate", f.frameRate);
            Put(map, "width", f.width);
            Put(map, "height", f.height);
            Put(map, "deinterlace", TransDeinterlace(f.deinterlace));
            Put(map, "mediaflag", f.mediaFlag);
        }
        TransSpTime(f.frameTime, f.timeStamp, map);
        // Must follow the width and height above, which a sliced picture replaces.
        TransQxavProtocol(f, map);
        data->setBuffer(f.frameData, f.frameDataLen);
    }
    // These two keys are what getFrameDataByIndexInfo later reads to fetch the same frame.
    if (index) {
        Put(map, "fileoffset", index->frameOffset);
        Put(map, "fileindex", index->index);
    }
    TransFileInfo(file, map);
    return result;
}

} // namespace StreamParser
} // namespace Velkor
