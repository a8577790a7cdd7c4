// Process-wide client identity settings, each under its own lock. The locks
// are built with the program, so setters and getters are safe before the
// first trelvi_client_set_client too.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Infra/ConsoleLog.h"
#include "Settings.h"
#include "TrelviClient/TrelviClientSdk.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// The setting owns its text, which is null until the first store. Access goes through the lock,
// since a store frees the old text.
struct Setting {
    std::mutex lock;
    const_string_t value{nullptr};
};

Setting g_project, g_client_type, g_client_mac, g_client_pushid, g_client_version, g_client_id, g_uri_prefix,
    g_trusted_roots;

std::mutex g_proxy_lock;
const_string_t g_proxy_addr{nullptr};
// A port of -1 together with a null address means that no proxy is set.
int g_proxy_port = -1;

std::mutex g_logger_lock;
trelvi_logger_t g_logger = &default_logger;

// The copy is made before the lock is taken, which keeps the locked section short, and the caller
// keeps ownership of its own string.
void store(Setting& setting, const char* value) {
    const_string_t copy = const_string_new(value);
    std::lock_guard<std::mutex> guard(setting.lock);
    const_string_clear(&setting.value);
    setting.value = copy;
}

// The copy must be made under the lock, because another thread's store could free the text midway.
// The caller owns the result and must clear it.
const_string_t load(Setting& setting) {
    std::lock_guard<std::mutex> guard(setting.lock);
    return const_string_new(setting.value.cstr);
}

}  // namespace

// Resets the identity to its defaults and drops the proxy, so push id, version, id, URI prefix and
// proxy must be set after this call. A project already chosen and the trusted roots are kept.
void trelvi_client_set_client(const char* client_type, const char* client_mac) {
    shareHandle();  // the DNS cache exists from the first initialisation on
    {
        // Test and assignment share one lock, so a project set by another thread in between is not
        // overwritten. Calling store here would lock the same non-recursive mutex twice.
        std::lock_guard<std::mutex> guard(g_project.lock);
        if (g_project.value.cstr == nullptr)
            g_project.value = const_string_new("trelvi");
    }
    store(g_client_type, client_type);
    store(g_client_mac, client_mac);
    store(g_client_pushid, "");
    store(g_client_version, "");
    store(g_client_id, "");
    store(g_uri_prefix, "/civil/api/");
    trelvi_client_clear_proxy();
}

void trelvi_client_set_client_pushid(const char* value) {
    store(g_client_pushid, value);
}
void trelvi_client_set_project(const char* value) {
    store(g_project, value);
}
void trelvi_client_set_uri_prefix(const char* value) {
    store(g_uri_prefix, value);
}
void trelvi_client_set_client_version(const char* value) {
    store(g_client_version, value);
}
void trelvi_client_set_client_id(const char* value) {
    store(g_client_id, value);
}
void trelvi_client_set_trusted_roots(const char* pem) {
    store(g_trusted_roots, pem);
}

const_string_t trelvi_client_get_client_type() {
    return load(g_client_type);
}
const_string_t trelvi_client_get_client_mac() {
    return load(g_client_mac);
}
const_string_t trelvi_client_get_client_pushid() {
    return load(g_client_pushid);
}
const_string_t trelvi_client_get_project() {
    return load(g_project);
}
const_string_t trelvi_client_get_uri_prefix() {
    return load(g_uri_prefix);
}
const_string_t trelvi_client_get_client_version() {
    return load(g_client_version);
}
const_string_t trelvi_client_get_client_id() {
    return load(g_client_id);
}
const_string_t get_uri_prefix() {
    return trelvi_client_get_uri_prefix();
}
const_string_t trustedRoots() {
    return load(g_trusted_roots);
}

// A null address or negative port is ignored and keeps the current proxy; removing it takes
// trelvi_client_clear_proxy. Address and port change under one lock, so a reader cannot get the
// address of one proxy with the port of another.
void trelvi_client_set_proxy(const char* address, int port) {
    if (address == nullptr || port < 0)
        return;
    const_string_t copy = const_string_new(address);
    std::lock_guard<std::mutex> guard(g_proxy_lock);
    const_string_clear(&g_proxy_addr);
    g_proxy_addr = copy;
    g_proxy_port = port;
}

void trelvi_client_clear_proxy() {
    std::lock_guard<std::mutex> guard(g_proxy_lock);
    const_string_clear(&g_proxy_addr);
    g_proxy_port = -1;
}

// Copies both values out while locked. On false the outputs are left unchanged.
bool proxySetting(std::string& address, int& port) {
    std::lock_guard<std::mutex> guard(g_proxy_lock);
    if (g_proxy_addr.cstr == nullptr || g_proxy_port == -1)
        return false;
    address = g_proxy_addr.cstr;
    port = g_proxy_port;
    return true;
}

void trelvi_client_set_logger(trelvi_logger_t sink) {
    // Null is ignored, so g_logger is never null and logger can call it without a test.
    if (sink == nullptr)
        return;
    std::lock_guard<std::mutex> guard(g_logger_lock);
    g_logger = sink;
}

void default_logger(int level, const char* text) {
    static const char* const names[] = {"error", "warn", "info", "debug", "verbose"};
    // At the caller's console level, as every line of the library: error,
    // warn and info on the print log's scale, debug and verbose as its debug.
    const int onPrintScale = level <= TRELVI_LOG_ERROR ? 2 : level >= TRELVI_LOG_DEBUG ? 6 : level + 2;
    // A level outside 0 to 4 is printed with an empty tag instead of reading past the names.
    Velkor::Infra::printDiagnostic(onPrintScale, "[%s] %s\n", level >= 0 && level < 5 ? names[level] : "",
                                   text != nullptr ? text : "");
}

void logger(int level, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    const int needed = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    trelvi_logger_t sink;
    {
        // Only the pointer is read under the lock. The sink runs after it is released, so it may
        // itself log or replace the logger without a deadlock.
        std::lock_guard<std::mutex> guard(g_logger_lock);
        sink = g_logger;
    }
    // At most 1023 characters fit. A line of 1500 is cut, and a warning that 477 bytes are ignored
    // goes out just before it.
    if (needed > static_cast<int>(sizeof text) - 1) {
        char notice[64];
        std::snprintf(notice, sizeof notice, "the next log ignore %d bytes", needed - (static_cast<int>(sizeof text) - 1));
        sink(TRELVI_LOG_WARN, notice);
    }
    sink(level, text);
}

// The buffer must hold 64 bytes. The bracketed milliseconds are not padded, so 7 ms appears as
// [7]. Failure is logged and returns null.
char* getCurTime(char* buffer) {
    timespec now{};
    tm local{};
    if (buffer == nullptr || clock_gettime(CLOCK_REALTIME, &now) != 0 || localtime_r(&now.tv_sec, &local) == nullptr) {
        logger(TRELVI_LOG_DEBUG, "%s", "getCurTime: the clock could not be read");
        return nullptr;
    }
    std::snprintf(buffer, 64, "%04d-%02d-%02d %02d:%02d:%02d[%d]", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1000000));
    return buffer;
}

// Turns the null of a failed clock read into "", so the result can go straight to a %s format.
const char* currentTimeText(char* buffer) {
    return getCurTime(buffer) != nullptr ? buffer : "";
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
