#include "KQSDK/KQSDK_CallTag.h"

#include "KQCommon/MobileLog.h"

KQSDK_CallTag::KQSDK_CallTag(const std::string& tag, const std::string& name) : m_tag(tag), m_name(name) {
    KQ_LOG(3, m_tag.c_str(), "%s start to be called!\n", m_name.c_str());
}

KQSDK_CallTag::~KQSDK_CallTag() {
    KQ_LOG(3, m_tag.c_str(), "%s end called!\n", m_name.c_str());
}
