/* A C caller of the device SDK's main jobs, built from the exported header
 * alone and meeting every number it passes or reads by its name: a login of
 * each login type that reaches the device's own port, one through a SOCKS5
 * proxy, one over a link of its own (the cloud login), the UDP and multicast
 * logins, one over the link a registering device opened to a listening
 * server, the policy login and the asynchronous ones, each logged out again;
 * then, on one login, a
 * live view of extra stream 1 whose data must come raw, the device's clock
 * query and a search for every recording of a window.
 *
 * usage: device_jobs_calls <host> <device port> <SOCKS5 proxy port> <port to listen on>
 * Every line goes to standard error ("login NAME" for each login, then one
 * line per job); it exits 0 when each step went as the header says. */
#define _POSIX_C_SOURCE 200809L
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "devicesdk/ClientSdk.h"

/* What the stand-in device streams on the live view. */
static const char kLiveBytes[] = "live bytes of extra stream 1";

static int fail(const char* step)
{
    fprintf(stderr, "%s failed (last error %#x)\n", step, CLIENT_GetLastError());
    return 1;
}

static void pause10ms(void)
{
    const struct timespec wait = {0, 10 * 1000 * 1000};
    nanosleep(&wait, NULL);
}

/* Waits up to 30 s for a flag a callback raises. */
static int waitFor(atomic_int* flag)
{
    for (int i = 0; i < 3000 && !atomic_load(flag); ++i) pause10ms();
    return atomic_load(flag);
}

#define NAMED(value) value, #value

/* The synchronous logins over TCP to the device's port, in the order the
 * device serves them. */
static const struct {
    int type;
    const char* name;
    const char* capParam;
} kTcpLogins[] = {
    {NAMED(CLIENT_LOGIN_TYPE_TCP), NULL},          {NAMED(CLIENT_LOGIN_TYPE_OLDER_FORM), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY), NULL}, {NAMED(CLIENT_LOGIN_TYPE_PLAIN), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_WITH_TEXT), "box"},   {NAMED(CLIENT_LOGIN_TYPE_NO_QUERIES), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_KIND_6), NULL},       {NAMED(CLIENT_LOGIN_TYPE_LDAP_3), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_LDAP_4), NULL},       {NAMED(CLIENT_LOGIN_TYPE_LDAP_5), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_CLOUD_FORM), NULL},   {NAMED(CLIENT_LOGIN_TYPE_KIND_8), NULL},
    {NAMED(CLIENT_LOGIN_TYPE_P2P), NULL},          {NAMED(CLIENT_LOGIN_TYPE_KIND_3), NULL},
};

/* One synchronous login and its logout. */
static int loginOnce(const char* host, int port, int type, const char* name, void* capParam)
{
    NET_DEVICEINFO_Ex info;
    memset(&info, 0, sizeof info);
    int error = 0;
    const LLONG login = CLIENT_LoginEx2(host, port, "admin", "secret", type, capParam, &info, &error);
    if (!login) {
        fprintf(stderr, "%s: failure %d\n", name, error);
        return fail(name);
    }
    fprintf(stderr, "login %s: %d channels\n", name, info.nChanNum);
    return CLIENT_Logout(login) ? 0 : fail("logout");
}

/* The cloud login over a link this caller made to the device. */
static int cloudLogin(const char* host, int port)
{
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in device;
    memset(&device, 0, sizeof device);
    device.sin_family = AF_INET;
    device.sin_port = htons((uint16_t)port);
    if (link < 0 || inet_pton(AF_INET, host, &device.sin_addr) != 1 ||
        connect(link, (const struct sockaddr*)&device, sizeof device) != 0)
        return fail("the cloud login's link");
    int descriptor = link;
    return loginOnce(host, port, NAMED(CLIENT_LOGIN_TYPE_CLOUD), &descriptor);
}

static atomic_int g_registered;
static char g_registeredSerial[48], g_registeredAddress[64];
static uint16_t g_registeredPort;

static int onListen(LLONG lServerHandle, char* pClientIP, uint16_t wClientPort, int lCommand, void* pParam,
                    unsigned int dwParamLen, LLONG dwUserData)
{
    (void)lServerHandle, (void)dwUserData;
    if (lCommand != CLIENT_LISTEN_REGISTERED || !pParam || !pClientIP || atomic_load(&g_registered)) return 0;
    snprintf(g_registeredSerial, sizeof g_registeredSerial, "%.*s", (int)(dwParamLen < 47 ? dwParamLen : 47),
             (const char*)pParam);
    snprintf(g_registeredAddress, sizeof g_registeredAddress, "%s", pClientIP);
    g_registeredPort = wClientPort;
    atomic_store(&g_registered, 1);
    return 0;
}

/* The login over the link a registering device opened to this caller's
 * listening server, as its listen callback named it. */
static int serverConnectionLogin(const char* host, int listenPort)
{
    char address[64];
    snprintf(address, sizeof address, "%s", host);
    const LLONG server = CLIENT_ListenServer(address, (uint16_t)listenPort, 0, onListen, 0);
    if (!server) return fail("CLIENT_ListenServer");
    fprintf(stderr, "listening\n");
    int failed = !waitFor(&g_registered) ? fail("a device registering")
                                         : loginOnce(g_registeredAddress, g_registeredPort,
                                                     NAMED(CLIENT_LOGIN_TYPE_SERVER_CONNECTION), g_registeredSerial);
    if (!CLIENT_StopListenServer(server)) failed = fail("CLIENT_StopListenServer");
    return failed;
}

static int policyLogin(const char* host, int port)
{
    tagNET_IN_LOGIN_POLICY_PARAM in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nDevPort = port;
    in.szDevIp = host;
    in.szUserName = "admin";
    in.szPassword = "secret";
    in.emSpecCap = CLIENT_LOGIN_TYPE_KIND_3;
    in.nLoginPolicy = CLIENT_LOGIN_POLICY_NO_DEVICE_INFO;
    tagNET_OUT_LOGIN_POLICY_PARAM out;
    memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    const LLONG login = CLIENT_LoginWithPolicy(&in, &out, 5000);
    if (!login) return fail("CLIENT_LoginWithPolicy");
    fprintf(stderr, "login CLIENT_LOGIN_POLICY_NO_DEVICE_INFO: %d channels\n", out.stuDeviceInfo.nChanNum);
    return CLIENT_Logout(login) ? 0 : fail("logout");
}

static atomic_int g_loggedIn, g_loginOnline;

static void onLogin(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline,
                    NET_DEVICEINFO_Ex stuDeviceInfo, int nError, LLONG dwUser, void* reserved)
{
    (void)lLoginID, (void)pchDVRIP, (void)nDVRPort, (void)stuDeviceInfo, (void)nError, (void)dwUser, (void)reserved;
    atomic_store(&g_loginOnline, bOnline == 1);
    atomic_store(&g_loggedIn, 1);
}

static int startLogin(const char* host, int port, int type, const char* name)
{
    atomic_store(&g_loggedIn, 0);
    const LLONG login = CLIENT_StartLogin(host, port, "admin", "secret", type, NULL, onLogin, 0);
    if (!login) return fail(name);
    if (!waitFor(&g_loggedIn) || !atomic_load(&g_loginOnline)) {
        CLIENT_StopLogin(login);
        return fail(name);
    }
    fprintf(stderr, "login %s asynchronously\n", name);
    return CLIENT_Logout(login) ? 0 : fail("logout");
}

/* The refusals that reach no device: the synchronous logins take no
 * CLIENT_LOGIN_TYPE_START_ONLY, and CLIENT_StartRealPlay no 25-picture
 * preview; neither touches the last error. */
static int refusals(const char* host, int port, LLONG login)
{
    int failed = 0, error = 0;
    const unsigned int before = CLIENT_GetLastError();
    if (CLIENT_LoginEx2(host, port, "admin", "secret", CLIENT_LOGIN_TYPE_START_ONLY, NULL, NULL, &error) ||
        error != CLIENT_LOGIN_FAIL_NOT_SENT || CLIENT_GetLastError() != before)
        failed = fail("a synchronous CLIENT_LOGIN_TYPE_START_ONLY login is refused");
    if (CLIENT_StartRealPlay(login, 0, NULL, CLIENT_RTYPE_MULTIPLAY_25, NULL, NULL, 0, 1000) ||
        CLIENT_GetLastError() != before)
        failed = fail("CLIENT_StartRealPlay refuses CLIENT_RTYPE_MULTIPLAY_25");
    return failed;
}

struct Live {
    atomic_int wrongType, complete;
    size_t got;
    char bytes[sizeof kLiveBytes];
};

static void onLiveData(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer, unsigned int dwBufSize,
                       int param, LLONG dwUser)
{
    (void)lRealHandle, (void)param;
    struct Live* live = (struct Live*)dwUser;
    if (dwDataType != CLIENT_REALDATA_RAW) atomic_store(&live->wrongType, 1);
    for (unsigned int i = 0; i < dwBufSize && live->got < sizeof live->bytes - 1; ++i)
        live->bytes[live->got++] = (char)pBuffer[i];
    if (live->got == sizeof live->bytes - 1) atomic_store(&live->complete, 1);
}

/* The device breaks nothing off here; a break it did make would have to
 * come with a named cause. */
static atomic_int s_unnamedBreak;
static void onBroken(LLONG lOperateHandle, int dwEventType, void* param, LDWORD dwUser)
{
    (void)lOperateHandle, (void)param, (void)dwUser;
    if (dwEventType != CLIENT_REALPLAY_DISCONNECT_PREEMPTED && dwEventType != CLIENT_REALPLAY_DISCONNECT_FORBIDDEN &&
        dwEventType != CLIENT_REALPLAY_DISCONNECT_LINK_LOST)
        atomic_store(&s_unnamedBreak, 1);
}

static int liveView(LLONG login)
{
    static struct Live live;
    /* No window (NULL): the library draws nothing, the data callback gets the stream; a 10000 ms wait. */
    const LLONG view =
        CLIENT_StartRealPlay(login, 0, NULL, CLIENT_RTYPE_REALPLAY_EXTRA1, onLiveData, onBroken, (LLONG)&live, 10000);
    if (!view) return fail("CLIENT_StartRealPlay");
    int failed = 0;
    if (!waitFor(&live.complete) || strcmp(live.bytes, kLiveBytes) != 0) failed = fail("the live bytes");
    if (atomic_load(&live.wrongType)) failed = fail("live data of CLIENT_REALDATA_RAW");
    if (atomic_load(&s_unnamedBreak)) failed = fail("a break of the view with a named cause");
    if (!CLIENT_StopRealPlay(view)) failed = fail("CLIENT_StopRealPlay");
    if (!failed) fprintf(stderr, "live view: \"%s\", CLIENT_REALDATA_RAW\n", live.bytes);
    return failed;
}

static int clockQuery(LLONG login)
{
    tagNET_SYSTEM_RTC_INFO clock = {sizeof clock, -1};
    char unread[8] = {0};
    if (!CLIENT_QueryDevInfo(login, CLIENT_DEVINFO_SYSTEM_INFO, unread, &clock, NULL, 5000))
        return fail("CLIENT_QueryDevInfo CLIENT_DEVINFO_SYSTEM_INFO");
    fprintf(stderr, "clock: %d\n", clock.bHasRTC);
    return 0;
}

static int recordSearch(LLONG login)
{
    NET_TIME from = {2026, 12, 17, 8, 0, 0}, to = {2026, 12, 17, 9, 0, 0};
    NET_RECORDFILE_INFO files[8];
    memset(files, 0, sizeof files);
    int count = 0;
    if (!CLIENT_QueryRecordFile(login, 0, CLIENT_RECORD_FILE_ALL, &from, &to, NULL, files, (int)sizeof files, &count,
                                5000, FALSE))
        return fail("CLIENT_QueryRecordFile CLIENT_RECORD_FILE_ALL");
    static const struct {
        int kind;
        const char* name;
    } kKinds[] = {{NAMED(CLIENT_FOUND_RECORD_ORDINARY)}, {NAMED(CLIENT_FOUND_RECORD_LOCAL_ALARM)},
                  {NAMED(CLIENT_FOUND_RECORD_MOTION)},   {NAMED(CLIENT_FOUND_RECORD_CARD)},
                  {NAMED(CLIENT_FOUND_RECORD_PICTURE)},  {NAMED(CLIENT_FOUND_RECORD_OTHER_EVENT)},
                  {NAMED(CLIENT_FOUND_RECORD_POS)}};
    char kinds[256] = "";
    for (int i = 0; i < count; ++i) {
        const char* name = "a kind the header does not name";
        for (size_t k = 0; k < sizeof kKinds / sizeof kKinds[0]; ++k)
            if (files[i].nRecordFileType == kKinds[k].kind) name = kKinds[k].name;
        strncat(kinds, " ", sizeof kinds - strlen(kinds) - 1);
        strncat(kinds, name, sizeof kinds - strlen(kinds) - 1);
    }
    fprintf(stderr, "records from %02u:%02u:%s\n", count > 0 ? files[0].starttime.dwHour : 0,
            count > 0 ? files[0].starttime.dwMinute : 0, kinds);
    /* The stream each recording holds, by its name. */
    static const struct {
        int stream;
        const char* name;
    } kStreams[] = {{NAMED(CLIENT_RECTYPE_MAIN)},   {NAMED(CLIENT_RECTYPE_EXTRA1)}, {NAMED(CLIENT_RECTYPE_EXTRA2)},
                    {NAMED(CLIENT_RECTYPE_EXTRA3)}, {NAMED(CLIENT_RECTYPE_UNKNOWN)}};
    char streams[256] = "";
    for (int i = 0; i < count; ++i) {
        const char* name = "a stream the header does not name";
        for (size_t k = 0; k < sizeof kStreams / sizeof kStreams[0]; ++k)
            if (files[i].bRecType == kStreams[k].stream) name = kStreams[k].name;
        strncat(streams, " ", sizeof streams - strlen(streams) - 1);
        strncat(streams, name, sizeof streams - strlen(streams) - 1);
    }
    fprintf(stderr, "record streams:%s\n", streams);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    const char* host = argv[1];
    const int port = atoi(argv[2]);
    if (!CLIENT_Init(NULL, 0)) return fail("CLIENT_Init");
    int failed = 0;
    for (size_t i = 0; i < sizeof kTcpLogins / sizeof kTcpLogins[0] && !failed; ++i)
        failed = loginOnce(host, port, kTcpLogins[i].type, kTcpLogins[i].name, (void*)kTcpLogins[i].capParam);
    char proxy[64];
    snprintf(proxy, sizeof proxy, "%s&&%s", host, argv[3]);
    if (!failed) failed = loginOnce(host, port, NAMED(CLIENT_LOGIN_TYPE_SOCKS5), proxy);
    if (!failed) failed = cloudLogin(host, port);
    if (!failed) failed = loginOnce(host, port, NAMED(CLIENT_LOGIN_TYPE_UDP), NULL);
    if (!failed) failed = loginOnce(host, port, NAMED(CLIENT_LOGIN_TYPE_MULTICAST), NULL);
    if (!failed) failed = serverConnectionLogin(host, atoi(argv[4]));
    if (!failed) failed = policyLogin(host, port);
    if (!failed) failed = startLogin(host, port, NAMED(CLIENT_LOGIN_TYPE_START_ONLY));
    if (!failed) failed = startLogin(host, port, NAMED(CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY));

    int error = 0;
    const LLONG login =
        failed ? 0 : CLIENT_LoginEx2(host, port, "admin", "secret", CLIENT_LOGIN_TYPE_TCP, NULL, NULL, &error);
    if (!failed && !login) failed = fail("the jobs' login");
    if (login) {
        failed |= refusals(host, port, login);
        if (!failed) failed = liveView(login);
        if (!failed) failed = clockQuery(login);
        if (!failed) failed = recordSearch(login);
        if (!CLIENT_Logout(login)) failed = fail("logout");
    }
    CLIENT_Cleanup();
    fprintf(stderr, failed ? "failed\n" : "done\n");
    return failed;
}
