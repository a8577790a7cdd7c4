/*
 * Declares a set of static functions without state, so they are called without an object.
 * TransDataStruct and TransFileInfo fill a map supplied by the caller, and the number translations
 * serve both them and the component classes.
 */
#pragma once
// The one place where frame, index and file records become the components'
// property maps, and where the parser's internal numbers become component
// numbers.

#include "StreamParser/FrameInfo.h"
#include "StreamParser/StreamParserData.h"

#include "Infra/String.h"
#include "Memory/SharedPtr.h"

#include <map>

namespace Velkor {
namespace StreamParser {

// Every value is a long long, whatever it stands for: counts, letters from TransFrameType and even
// an address share the type. The components pass their ParserProperties as this map, so the two
// types must keep fitting.
typedef std::map<Infra::CString, long long> PropertyMap;

class CParamsAdapter {
public:
    static Memory::TSharedPtr<IStreamParserData> TransDataStruct(SP_FRAME_INFO* frame, SP_INDEX_INFO* index,
                                                                 SP_FILE_INFO* file, PropertyMap& map);
    static void TransFileInfo(SP_FILE_INFO* file, PropertyMap& map);
    // Gives an internal number, the kind TransStreamType takes, not a component number.
    static int RevTransStringStreamType(const char* name);
    static int TransStreamType(int type);
    static int TransErrorID(int code);
    static bool TransRetVal(int code);

    static int TransFrameType(int type);
    static int TransFrameSubType(int subType);
    static int TransEncodeType(int frameType, int encodeType);
    static int TransErrorFlags(unsigned int status);
    static int TransDeinterlace(unsigned int deinterlace);
    static void TransSpTime(const SP_TIME& time, int timeStamp, PropertyMap& map);
    static void TransQxavProtocol(const SP_FRAME_INFO& frame, PropertyMap& map);
    // Company and encryption numbers pass through unchanged.
    static int TransComanyType(int type) { return type; }
    static int TransEncryptType(int type) { return type; }
    // Only 1 is kept; any other flag, such as 2, becomes 0. The signature encryption below follows
    // the same rule.
    static int TransDigestAlgorithmType(int type) { return type == 1 ? 1 : 0; }
    static int TransDigtalSignatureEncryptType(int type) { return type == 1 ? 1 : 0; }

private:
    static void ProcessMoreSlicePic(const SP_FRAME_INFO& frame, PropertyMap& map);
    static void TransFishEyeParams(const SP_FRAME_INFO& frame, PropertyMap& map);
    static void TransDigtSignParams(const SP_FRAME_INFO& frame, PropertyMap& map);
    static void TransEncodeParams(const SP_FRAME_INFO& frame, PropertyMap& map);
};

} // namespace StreamParser
} // namespace Velkor
