/* A C caller that passes every versioned record of one header family (the
 * table make_versioned_calls.py writes from the public headers) with
 * misdeclared sizes: dwSize 0, 4, one byte short of its sizeof and 4,096
 * bytes too large (in a buffer that large), and NULL, after the record of
 * its own size. Each record ends where its allocation ends, so a read or
 * write past the size the caller declared is caught (by AddressSanitizer,
 * or else by a guard page). It writes a line "broke: ..." to its error
 * output for each call that broke the versioned-record rule:
 *  - a failure whose last error is no SDK code (0x8000xxxx);
 *  - an output record of size 0 or NULL that was not refused (unless it
 *    has no member to fill).
 * Usage: versioned_record_calls ADDRESS PORT FAMILY [EXPORT-TO-SKIP...]
 * Exits 0 when every call kept the rule. With --families alone, it prints
 * the families that have rows, one a line. */
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "devicesdk/ClientSdk.h"

#if defined(__SANITIZE_ADDRESS__)
#define RECORDS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECORDS_UNDER_ASAN 1
#endif
#endif

#ifdef RECORDS_UNDER_ASAN
/* The handles that calls return on success are not closed here. */
__attribute__((visibility("default"))) const char* __asan_default_options(void);
const char* __asan_default_options(void)
{
    return "detect_leaks=0";
}
#endif

enum Verdict { kBool,
               kHandle,
               kCount,
               kNoVerdict };
enum Direction { kIn,
                 kOut,
                 kInOut };
struct Row {
    const char* family;
    const char* name;
    int parameter;
    const char* parameterName;
    size_t size;
    enum Verdict verdict;
    enum Direction direction;
    long long (*call)(void* record);
};

static LLONG g_login;
/* Short, so a call the stand-in device leaves unanswered ends soon. */
static const int kWait = 300;
enum { kScratchSize = 64 * 1024,
       kScratchCount = 8,
       kLarger = 4096,
       kMaxRecords = 8 };
static unsigned char g_scratch[kScratchCount][kScratchSize] __attribute__((aligned(16)));

/* A buffer of `size` bytes that ends where its allocation ends. */
struct Guarded {
    unsigned char* data;
    void* base;
    size_t length;
};
static struct Guarded guardedAlloc(size_t size)
{
    struct Guarded g = {NULL, NULL, 0};
#ifdef RECORDS_UNDER_ASAN
    g.base = calloc(1, size);
    g.data = g.base;
#else
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    const size_t aligned = (size + 15) & ~(size_t)15;
    g.length = (aligned + page - 1) / page * page + page;
    g.base = mmap(NULL, g.length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (g.base == MAP_FAILED) {
        perror("mmap");
        exit(2);
    }
    unsigned char* guard = (unsigned char*)g.base + g.length - page;
    mprotect(guard, page, PROT_NONE);
    g.data = guard - aligned;
#endif
    return g;
}
static void guardedFree(struct Guarded g)
{
#ifdef RECORDS_UNDER_ASAN
    free(g.base);
#else
    if (g.base) munmap(g.base, g.length);
#endif
}

/* The other versioned records of the call under test, each of its own size. */
static struct Guarded g_records[kMaxRecords];
static int g_recordCount;

static void* fullRecord(size_t size)
{
    if (g_recordCount == kMaxRecords) {
        fprintf(stderr, "too many records in one call\n");
        exit(2);
    }
    struct Guarded g = guardedAlloc(size);
    const uint32_t dwSize = (uint32_t)size;
    memcpy(g.data, &dwSize, sizeof dwSize);
    g_records[g_recordCount++] = g;
    return g.data;
}

static void* scratch(int parameter)
{
    unsigned char* buffer = g_scratch[parameter % kScratchCount];
    memset(buffer, 0, kScratchSize);
    return buffer;
}

#include "versioned_calls.inc"

struct Outcome {
    int failed;
    unsigned int error;
};

struct Case {
    const struct Row* row;
    void* record;
    struct Outcome outcome;
};

/* The call, on a thread of its own: its last error starts at 0, so a
 * failure that sets none shows. */
static void* runCase(void* argument)
{
    struct Case* c = argument;
    const long long result = c->row->call(c->record);
    switch (c->row->verdict) {
    case kBool:
    case kHandle:
        c->outcome.failed = result == 0;
        break;
    case kCount:
        c->outcome.failed = result < 0;
        break;
    case kNoVerdict:
        c->outcome.failed = 0;
        break;
    }
    c->outcome.error = CLIENT_GetLastError();
    return NULL;
}

#ifndef RECORDS_UNDER_ASAN
/* Outside a sanitizer, a fault at a guard page says where it was. */
static void faulted(int signal)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, 2);
    _exit(128 + signal);
}
#endif

/* The row's call with its record declaring `size` in a buffer of that size
 * (at least the size member's own four bytes), or NULL. */
static struct Outcome callWith(const struct Row* row, int null, size_t size)
{
    if (null) fprintf(stderr, "with NULL\n");
    else fprintf(stderr, "with dwSize %zu\n", size);
    struct Case c = {row, NULL, {0, 0}};
    struct Guarded record = {NULL, NULL, 0};
    if (!null) {
        record = guardedAlloc(size < sizeof(uint32_t) ? sizeof(uint32_t) : size);
        const uint32_t dwSize = (uint32_t)size;
        memcpy(record.data, &dwSize, sizeof dwSize);
        c.record = record.data;
    }
    g_recordCount = 0;
    pthread_t thread;
    if (pthread_create(&thread, NULL, runCase, &c) != 0 || pthread_join(thread, NULL) != 0) {
        fprintf(stderr, "no thread for the call\n");
        exit(2);
    }
    for (int i = 0; i < g_recordCount; ++i) guardedFree(g_records[i]);
    if (!null) guardedFree(record);
    return c.outcome;
}

static int g_broken;

static void broke(const struct Row* row, const char* what, const char* how, unsigned int error)
{
    fprintf(stderr, "broke: %s %s (parameter %d) %s: %s (last error %#x)\n", row->name, row->parameterName, row->parameter, what, how,
            error);
    ++g_broken;
}

static void checkError(const struct Row* row, const char* what, struct Outcome o)
{
    if (o.failed && (o.error & 0xFFFF0000u) != 0x80000000u) broke(row, what, "failed without an SDK code", o.error);
}

static void checkRow(const struct Row* row)
{
    const struct Outcome own = callWith(row, 0, row->size);
    checkError(row, "of its own size", own);
    checkError(row, "4096 bytes larger", callWith(row, 0, row->size + kLarger));
    const struct Outcome zero = callWith(row, 0, 0);
    checkError(row, "of size 0", zero);
    const struct Outcome null = callWith(row, 1, 0);
    checkError(row, "NULL", null);
    /* An output record with no member past its size has nothing to fill. */
    if (row->direction == kOut && row->verdict != kNoVerdict && row->size > sizeof(uint32_t)) {
        if (!zero.failed) broke(row, "of size 0", "an output record accepted", zero.error);
        if (!null.failed) broke(row, "NULL", "an output record accepted", null.error);
    }
    checkError(row, "of size 4", callWith(row, 0, 4));
    checkError(row, "one byte short", callWith(row, 0, row->size - 1));
}

static void listFamilies(void)
{
    for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i)
        if (i == 0 || strcmp(kRows[i].family, kRows[i - 1].family) != 0) printf("%s\n", kRows[i].family);
}

int main(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[1], "--families") == 0) {
        listFamilies();
        return 0;
    }
    if (argc != 4) {
        fprintf(stderr, "usage: %s ADDRESS PORT FAMILY\n", argv[0]);
        return 2;
    }
    if (!CLIENT_Init(NULL, 0)) {
        fprintf(stderr, "CLIENT_Init failed\n");
        return 2;
    }
#ifndef RECORDS_UNDER_ASAN
    signal(SIGSEGV, faulted);
    signal(SIGBUS, faulted);
#endif
    CLIENT_SetConnectTime(kWait, 1);
    int error = 0;
    g_login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    if (!g_login) {
        fprintf(stderr, "login failed (%d, last error %#x)\n", error, CLIENT_GetLastError());
        return 2;
    }
    int rows = 0;
    for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i) {
        const struct Row* row = &kRows[i];
        if (strcmp(row->family, argv[3]) != 0) continue;
        /* Where the call is, should it never return. */
        fprintf(stderr, "at %s %s\n", row->name, row->parameterName);
        checkRow(row);
        ++rows;
    }
    CLIENT_Logout(g_login);
    CLIENT_Cleanup();
    fprintf(stderr, "%d records of %s, %d calls broke the rule\n", rows, argv[3], g_broken);
    return g_broken ? 1 : 0;
}
