// A request's text and a reply fed to it, for the request tests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

namespace devsdktest {

inline std::string requestText(IPDU& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? std::string(text.get(), static_cast<size_t>(length)) : std::string();
}

inline int replyTo(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

inline DuzADE::Json::Value parsedJson(const std::string& text)
{
    DuzADE::Json::Value value;
    DuzADE::Json::ReadText(text.c_str(), text.size(), value);
    return value;
}

} // namespace devsdktest
