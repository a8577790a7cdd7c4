#pragma once
// Writes the start and end lines of one facade operation: made on the stack
// at the top of the operation, so the end line follows everything the
// operation did, the interface lock's release included.
#include <string>

#include "StrovinExport.h"

class STROVIN_API KQSDK_CallTag {
public:
    KQSDK_CallTag(const std::string& tag, const std::string& name);
    ~KQSDK_CallTag();
    KQSDK_CallTag(const KQSDK_CallTag&) = delete;
    KQSDK_CallTag& operator=(const KQSDK_CallTag&) = delete;

private:
    std::string m_tag;
    std::string m_name;
};
