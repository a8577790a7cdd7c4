#include "storage/DeliverySerializers.h"

#include <algorithm>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "rpc/Request.h"

namespace {

const char* const kPlayModes[] = {"", "Once", "Repeat"};
const char* const kFileTypes[] = {"", "Video", "Image"};
const char* const kTargetTypes[] = {"Client", "FTPServer"};

// A fixed-width text that may fill its field without a terminator.
template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, std::find(field, field + N, '\0'));
}

} // namespace

bool serialize(const tagNET_CTRL_DELIVERY_FILE& in, DuzADE::Json::Value& params)
{
    params["Port"] = in.nPort;
    JsonTime::pack(params["StartTime"], in.stuStartTime);
    JsonTime::pack(params["EndTime"], in.stuEndTime);
    params["Mode"] = nametable::at(kPlayModes, in.emPlayMode);
    DuzADE::Json::Value& list = params["FileList"];
    list = ::Json::Value(::Json::arrayValue);
    // A negative count, taken as unsigned, is capped like any other.
    const unsigned int count = std::min(static_cast<unsigned int>(in.nFileCount), static_cast<unsigned int>(kMaxDeliveryFiles));
    for (unsigned int i = 0; i < count; ++i) {
        const tagNET_DELIVERY_FILE_INFO& file = in.stuFileInfo[i];
        DuzADE::Json::Value& entry = list[static_cast<int>(i)];
        entry["FileType"] = nametable::at(kFileTypes, file.emFileType);
        entry["URL"] = fieldText(file.szFileURL);
        entry["Sustain"] = file.nImageSustain;
    }
    return true;
}

bool serialize(const tagNET_IN_MANUAL_UPLOAD_PICTURE& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& filter = params["filter"];
    filter["TargetType"] = nametable::at(kTargetTypes, static_cast<long long>(in.emTargetType));
    SetJsonString(filter["ClientIP"], fieldText(in.szClientIP).c_str(), true);
    filter["StartTime"] = CRequest::NetTimeEx2Str(in.stuStartTime);
    filter["EndTime"] = CRequest::NetTimeEx2Str(in.stuEndTime);
    return true;
}
