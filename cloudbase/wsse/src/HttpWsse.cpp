#include "KQCommon/HttpWsse.h"

#include <cstdlib>
#include <ctime>

#include "HttpWsseImpl.h"
#include "Infra/Mutex.h"
#include "CheckedText.h"

namespace Velkor {
namespace KQCommon {

namespace {

int field(const std::string& date, size_t position, size_t length) {
    return CheckedText::IntOf(date.substr(position, length).c_str());
}

}  // namespace

bool HttpWsseInfo::valid() const {
    return !password.empty() && !nonce.empty() && CHttpWsse::isValidWsseDate(created);
}

void HttpWsseInfo::clear() {
    user.clear();
    password.clear();
    nonce.clear();
    created.clear();
}

CHttpWsse* CHttpWsse::instance() {
    // Made on first use, thread-safely, and kept until the process ends.
    static CHttpWsse* s_instance = new CHttpWsse;
    return s_instance;
}

CHttpWsse::CHttpWsse(Clock clock) : m_impl(new CHttpWsseImpl(std::move(clock))) {}

CHttpWsse::~CHttpWsse() = default;

bool CHttpWsse::isValidWsseDate(const std::string& date) {
    const size_t n = date.size();
    if (n != 20 && n != 25)
        return false;
    if (date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':' || date[16] != ':')
        return false;
    if (n == 20)
        return date[19] == 'Z';
    return (date[19] == '+' || date[19] == '-') && date[22] == ':';
}

int64_t CHttpWsse::wsseDate2Timet(const std::string& date) {
    if (!isValidWsseDate(date))
        return 0;
    tm fields{};
    fields.tm_year = field(date, 0, 4) - 1900;
    fields.tm_mon = field(date, 5, 2) - 1;
    fields.tm_mday = field(date, 8, 2);
    fields.tm_hour = field(date, 11, 2);
    fields.tm_min = field(date, 14, 2);
    fields.tm_sec = field(date, 17, 2);
    int64_t value = static_cast<int64_t>(timegm(&fields));
    if (date.size() == 25) {
        const int64_t offset = field(date, 20, 2) * 3600LL + field(date, 23, 2) * 60LL;
        value += date[19] == '+' ? -offset : offset;
    }
    return value;
}

std::string CHttpWsse::genWsseCreated() {
    return m_impl->genWsseCreated();
}

std::string CHttpWsse::genWsseCreatedWithTimezone() {
    return m_impl->genWsseCreatedWithTimezone();
}

void CHttpWsse::setNonceTimeout(int seconds) {
    m_impl->setNonceTimeout(seconds);
}

void CHttpWsse::setDefaultPass(const std::string& password) {
    m_impl->setDefaultPass(password);
}

void CHttpWsse::setDefaultTimeLimit(int seconds) {
    m_impl->setDefaultTimeLimit(seconds);
}

bool CHttpWsse::setTimeOffset(const std::string& serverDate) {
    return m_impl->setTimeOffset(serverDate);
}

std::string CHttpWsse::genWsse(HttpWsseInfo& info) {
    return m_impl->genWsse(info);
}

int CHttpWsse::checkWsse(const HttpWsseInfo& info) {
    return m_impl->checkWsse(info, m_impl->defaultPass());
}

int CHttpWsse::checkWsse(const HttpWsseInfo& info, const std::string& password) {
    return m_impl->checkWsse(info, password);
}

}  // namespace KQCommon
}  // namespace Velkor
