#include "codec/SpecialDetectProperty.h"

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace {
const char* const kProperties[] = {"", "Highlight", "RegularBlink", "IrregularBlink"};
}

int ParseSpecialDetectPropertys(const DuzADE::Json::Value& array, int n, int* props, int* count)
{
    if (!props) return 0;
    for (int i = 0; i < n; ++i) {
        const DuzADE::Json::Value& element = array.subscript(i);
        if (element.isNull()) continue;
        if (count) ++*count;
        const std::string text = CheckedJson::StringOrBoolText(element);
        for (int value = 1; value < 4; ++value)
            if (_stricmp(text.c_str(), kProperties[value]) == 0) props[i] = value;
    }
    return 1;
}

int PacketSpecialDetectPropertys(const int* props, int count, DuzADE::Json::Value& array)
{
    if (!props) return 0;
    for (int i = 0; i < count; ++i)
        if (props[i] >= 1 && props[i] <= 3) array.subscript(i) = kProperties[props[i]];
    return 1;
}
