/* A C caller that hands the SDK records shorter than the ones the headers
 * name, each ending just before a page that may not be read.
 *
 * Without arguments: CLIENT_PacketData, for every name ConfigSdk.h lists,
 * with a record a byte short, 4 zero bytes, and 16 bytes whose first word
 * claims 100,000. A record versioned by its nStructSize is also given with
 * that size 0 (in both directions, packing and parsing) and claiming a byte
 * more than it holds. Each call runs in a process of its own, so a crash is
 * told by name, and must fail with CLIENT_ERR_INVALID_PARAM and leave the
 * output text as it was. The record of the header's size (zeroed, its
 * nStructSize set) is packed too and must not crash (a packer may refuse
 * what it holds, such as a null list).
 *
 * With a device's ADDRESS and PORT: logs in, then passes every type of
 * CLIENT_ControlDevice whose record starts with dwSize, and every type of
 * CLIENT_ControlDeviceEx, a record whose dwSize is 0 or 3 (in 4 bytes),
 * which must fail with the type's size fault, and, where the type reads
 * more than the size member, one whose dwSize is 4 and one a byte short of
 * what the type reads, which must fail with CLIENT_ERR_INVALID_PARAM (each
 * with an output record of its own size). An Ex type's whole input with an
 * output record whose dwSize is 0 must fail with CLIENT_ERR_BAD_SIZE. The
 * test that runs it checks that the device received nothing for them:
 * nothing beyond what a run with --login-only (a login and its logout)
 * brings.
 *
 * With --long-claims after them: passes every such type a record of its
 * whole size, zeroed but for its dwSize, ending at a guard page, first with
 * dwSize that size, then claiming 64 and 4096 bytes more, 0x7fffffff and
 * 0xffffffff: each claim must be answered as the record's own size was,
 * with the same result and last error. One type also gets a record claiming
 * 1 GiB, all of it readable, which may not grow the program's peak memory
 * by more than 64 MiB.
 *
 * It writes one line per broken call to its error output.
 * Usage: short_records_calls [ADDRESS PORT [--login-only | --long-claims]]
 * Exits 0 when every call kept the rule. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "devicesdk/ClientSdk.h"

struct PackName {
    const char* name;
    size_t size;
    int versioned;
};
static const struct PackName kNames[] = {
#include "pack_names.inc"
};

struct ControlType {
    const char* name;
    int type;
    size_t size;    /* what the type reads of its record */
    size_t whole;   /* the whole record's size */
    size_t outSize; /* 0: CLIENT_ControlDevice */
    unsigned int sizeFault; /* the last error of a dwSize below 4 */
};
static const struct ControlType kControlTypes[] = {
#include "control_types.inc"
};

enum { kOutSize = 256 * 1024,
       kUntouched = 0x5a,
       kClaimed = 100000 };
static char g_out[kOutSize];

/* `size` bytes, the first word `first`, the rest zero, ending where a page
 * that may not be read starts. */
static unsigned char* guardedRecord(size_t size, int32_t first)
{
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    const size_t span = (size + page - 1) / page * page + page;
    unsigned char* base = mmap(NULL, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        perror("mmap");
        exit(2);
    }
    mprotect(base + span - page, page, PROT_NONE);
    unsigned char* record = base + span - page - size;
    if (size >= sizeof first) memcpy(record, &first, sizeof first);
    return record;
}

static int untouched(void)
{
    for (size_t i = 0; i < sizeof g_out; ++i)
        if ((unsigned char)g_out[i] != kUntouched) return 0;
    return 1;
}

/* A child's verdict: 0 kept the rule, 1 accepted, 3 another last error, 4 wrote. */
static int refusedShortPack(const char* name, size_t size, int32_t first)
{
    unsigned char* record = guardedRecord(size, first);
    memset(g_out, kUntouched, sizeof g_out);
    if (CLIENT_PacketData(name, record, (unsigned int)size, g_out, sizeof g_out)) return 1;
    if (CLIENT_GetLastError() != CLIENT_ERR_INVALID_PARAM) return 3;
    return untouched() ? 0 : 4;
}

static int refusedZeroParse(const char* name, size_t size)
{
    static char reply[] = "{\"result\":true,\"params\":{\"table\":{}}}";
    unsigned char* record = guardedRecord(size, 0);
    if (CLIENT_ParseData(name, reply, record, (unsigned int)size, NULL)) return 1;
    return CLIENT_GetLastError() == CLIENT_ERR_INVALID_PARAM ? 0 : 3;
}

static int packedWhole(const char* name, size_t size, int versioned)
{
    unsigned char* record = guardedRecord(size, versioned ? (int32_t)size : 0);
    CLIENT_PacketData(name, record, (unsigned int)size, g_out, sizeof g_out);
    return 0;
}

enum CaseKind { kShortPack,
                kZeroParse,
                kWhole };
struct Case {
    enum CaseKind kind;
    size_t size;
    int32_t first;
    const char* what;
};

static int broken;

static void run(const struct PackName* row, struct Case c)
{
    fflush(NULL);
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        exit(2);
    }
    if (child == 0) {
        const int verdict = c.kind == kShortPack ? refusedShortPack(row->name, c.size, c.first)
                            : c.kind == kZeroParse ? refusedZeroParse(row->name, c.size)
                                                   : packedWhole(row->name, c.size, row->versioned);
        _exit(verdict);
    }
    int status = 0;
    waitpid(child, &status, 0);
    static const char* const kVerdicts[] = {"", "accepted", "", "failed with another last error",
                                            "wrote its output"};
    if (WIFSIGNALED(status)) {
        fprintf(stderr, "broke: \"%s\" %s (%zu bytes): killed by signal %d\n", row->name, c.what, c.size,
                WTERMSIG(status));
        ++broken;
    } else if (WEXITSTATUS(status) != 0) {
        const int verdict = WEXITSTATUS(status);
        fprintf(stderr, "broke: \"%s\" %s (%zu bytes): %s\n", row->name, c.what, c.size,
                verdict < 5 ? kVerdicts[verdict] : "exited");
        ++broken;
    }
}

/* A control call with a record whose dwSize is `size`, ending at a guard
 * page (a record of 4 bytes when the size is smaller, so that the size
 * member itself can be read). */
static void refusedShortControl(LLONG login, const struct ControlType* row, size_t size, size_t outSize,
                                unsigned int expected)
{
    const uint32_t dwSize = (uint32_t)size;
    fprintf(stderr, "at %s with dwSize %zu, output %zu\n", row->name, size, outSize);
    unsigned char* record = guardedRecord(size < sizeof dwSize ? sizeof dwSize : size, (int32_t)dwSize);
    BOOL result;
    if (row->outSize) {
        unsigned char* out = guardedRecord(outSize < sizeof dwSize ? sizeof dwSize : outSize, (int32_t)outSize);
        result = CLIENT_ControlDeviceEx(login, row->type, record, out, 300);
    } else {
        result = CLIENT_ControlDevice(login, row->type, record, 300);
    }
    const unsigned int code = CLIENT_GetLastError();
    if (result || code != expected) {
        fprintf(stderr, "broke: %s with dwSize %zu, output %zu: %s, last error %#x\n", row->name, size, outSize,
                result ? "accepted" : "refused", code);
        ++broken;
    }
}

/* One call with a record of `size` bytes whose dwSize is `claimed`, at
 * `record`; the output record, where the type takes one, of its own size. */
static BOOL controlWith(LLONG login, const struct ControlType* row, unsigned char* record, size_t size,
                        uint32_t claimed, unsigned int* code)
{
    memset(record, 0, size);
    memcpy(record, &claimed, sizeof claimed);
    BOOL result;
    if (row->outSize) {
        unsigned char* out = guardedRecord(row->outSize, (int32_t)row->outSize);
        result = CLIENT_ControlDeviceEx(login, row->type, record, out, 300);
    } else {
        result = CLIENT_ControlDevice(login, row->type, record, 300);
    }
    *code = CLIENT_GetLastError();
    return result;
}

static void answeredAsItsOwnSize(LLONG login, const struct ControlType* row)
{
    static const uint32_t kMore[] = {64, 4096};
    static const uint32_t kClaims[] = {0x7fffffff, 0xffffffff};
    unsigned char* record = guardedRecord(row->whole, 0);
    unsigned int expected = 0, code = 0;
    const BOOL answer = controlWith(login, row, record, row->whole, (uint32_t)row->whole, &expected);
    uint32_t claims[4];
    for (size_t i = 0; i < 2; ++i) claims[i] = (uint32_t)row->whole + kMore[i];
    for (size_t i = 0; i < 2; ++i) claims[2 + i] = kClaims[i];
    for (size_t i = 0; i < sizeof claims / sizeof claims[0]; ++i) {
        fprintf(stderr, "at %s with %zu bytes claiming %u\n", row->name, row->whole, claims[i]);
        const BOOL result = controlWith(login, row, record, row->whole, claims[i], &code);
        if (result != answer || code != expected) {
            fprintf(stderr, "broke: %s with %zu bytes claiming %u: %s, last error %#x, where its own size: %s, %#x\n",
                    row->name, row->whole, claims[i], result ? "accepted" : "refused", code,
                    answer ? "accepted" : "refused", expected);
            ++broken;
        }
    }
}

static long peakKiB(void)
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/* A claim of 1 GiB over memory that is all readable costs no copy of it. */
static void claimCostsNoGigabyte(LLONG login, const struct ControlType* row)
{
    const uint32_t claimed = 1u << 30;
    unsigned char* record = mmap(NULL, claimed, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                                 -1, 0);
    if (record == MAP_FAILED) {
        perror("mmap");
        exit(2);
    }
    const long before = peakKiB();
    unsigned int code = 0;
    controlWith(login, row, record, row->whole, claimed, &code);
    const long grown = peakKiB() - before;
    if (grown > 64 * 1024) {
        fprintf(stderr, "broke: %s claiming 1 GiB grew the peak memory by %ld KiB\n", row->name, grown);
        ++broken;
    }
    munmap(record, claimed);
}

static int controlTypes(const char* address, int port, const char* mode)
{
    const int loginOnly = mode && strcmp(mode, "--login-only") == 0;
    const int longClaims = mode && strcmp(mode, "--long-claims") == 0;
    if (!CLIENT_Init(NULL, 0)) return 2;
    NET_DEVICEINFO_Ex info;
    memset(&info, 0, sizeof info);
    int error = 0;
    const LLONG login = CLIENT_LoginEx2(address, port, "admin", "admin", 0, NULL, &info, &error);
    if (!login) {
        fprintf(stderr, "login failed: %d (%#x)\n", error, CLIENT_GetLastError());
        return 2;
    }
    size_t calls = 0;
    for (size_t i = 0; longClaims && i < sizeof kControlTypes / sizeof kControlTypes[0]; ++i) {
        answeredAsItsOwnSize(login, &kControlTypes[i]);
        calls += 5;
    }
    if (longClaims) {
        claimCostsNoGigabyte(login, &kControlTypes[0]);
        ++calls;
    }
    for (size_t i = 0; !loginOnly && !longClaims && i < sizeof kControlTypes / sizeof kControlTypes[0]; ++i) {
        const struct ControlType* row = &kControlTypes[i];
        refusedShortControl(login, row, 0, row->outSize, row->sizeFault);
        refusedShortControl(login, row, 3, row->outSize, row->sizeFault);
        calls += 2;
        if (row->outSize) {
            refusedShortControl(login, row, row->size, 0, CLIENT_ERR_BAD_SIZE);
            ++calls;
        }
        if (row->size <= 4) continue; /* the size member is the whole record */
        refusedShortControl(login, row, 4, row->outSize, CLIENT_ERR_INVALID_PARAM);
        refusedShortControl(login, row, row->size - 1, row->outSize, CLIENT_ERR_INVALID_PARAM);
        calls += 2;
    }
    CLIENT_Logout(login);
    CLIENT_Cleanup();
    printf("%zu control calls, %d broken\n", calls, broken);
    return broken ? 1 : 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 || argc == 4) return controlTypes(argv[1], atoi(argv[2]), argc == 4 ? argv[3] : NULL);
    size_t calls = 0;
    for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
        const struct PackName* row = &kNames[i];
        struct Case cases[8];
        int n = 0;
        cases[n++] = (struct Case){kWhole, row->size, 0, "with its whole record"};
        if (row->versioned) {
            cases[n++] = (struct Case){kShortPack, row->size, 0, "packed with nStructSize 0"};
            cases[n++] = (struct Case){kZeroParse, row->size, 0, "parsed into nStructSize 0"};
            cases[n++] = (struct Case){kShortPack, row->size - 1, (int32_t)row->size, "packed claiming a byte more"};
            cases[n++] = (struct Case){kShortPack, 4, 0, "packed from 4 zero bytes"};
            cases[n++] = (struct Case){kShortPack, 16, kClaimed, "packed from 16 bytes claiming 100,000"};
        } else {
            cases[n++] = (struct Case){kShortPack, row->size - 1, 0, "packed a byte short"};
            if (row->size > 4) cases[n++] = (struct Case){kShortPack, 4, 0, "packed from 4 zero bytes"};
            if (row->size > 16)
                cases[n++] = (struct Case){kShortPack, 16, kClaimed, "packed from 16 bytes claiming 100,000"};
        }
        for (int k = 0; k < n; ++k) run(row, cases[k]);
        calls += (size_t)n;
    }
    printf("%zu names, %zu calls, %d broken\n", sizeof kNames / sizeof kNames[0], calls, broken);
    return broken ? 1 : 0;
}
