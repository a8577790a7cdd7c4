/* A C caller that receives the library's texts and gives them back as the
 * headers say: it sees only the exported header and libstrovin. Arguments:
 * the device's address and port. It pages a face-database search twice and
 * reads each page's person comments and face picture paths while they are
 * the library's (until the next page, then until the stop), stops the
 * search and logs out. It frees nothing of the library's: under the address
 * sanitizer a text kept past the stop, or one freed the wrong way, fails
 * it. It exits 0 when every text was the one the device sent. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

static int sameText(const char* got, const char* expected, const char* what)
{
    if (got && strcmp(got, expected) == 0) return 1;
    fprintf(stderr, "%s: \"%s\", not \"%s\"\n", what, got ? got : "(null)", expected);
    return 0;
}

/* One page: two candidates, each with its comment and one face picture. */
static int readPage(LLONG handle, int number)
{
    __NET_IN_DOFIND_FACERECONGNITION in = {sizeof in, handle, 0, 10};
    __NET_OUT_FINDNEXT_FACERECONGNITION* out = calloc(1, sizeof *out);
    if (!out) return fail("no memory");
    out->dwSize = sizeof *out;
    if (!CLIENT_DoFindFaceRecognition(&in, out, 5000)) {
        free(out);
        return fail("a page of the search");
    }
    int ok = out->nCadidateNum == 2;
    if (!ok) fprintf(stderr, "page %d: %d candidates\n", number, out->nCadidateNum);
    static const char* const kComments[] = {"night shift", "visitor"};
    static const char* const kPictures[] = {"/faces/a.jpg", "/faces/b.jpg"};
    for (int i = 0; ok && i < 2; ++i) {
        const tagFACERECOGNITION_PERSON_INFO* person = &out->stCadidateInfo[i].stPersonInfo;
        ok = sameText(person->pszComment, kComments[i], "comment") && person->wFacePicNum == 1 &&
             sameText(person->szFacePicInfo[0].pszFilePath, kPictures[i], "picture path");
    }
    free(out);
    return ok ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s ADDRESS PORT\n", argv[0]);
        return 2;
    }
    if (!CLIENT_Init(NULL, 0)) return fail("CLIENT_Init");
    int error = 0;
    const LLONG login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    if (!login) return fail("login");
    __NET_IN_STARTFIND_FACERECONGNITION* start = calloc(1, sizeof *start);
    if (!start) return fail("no memory");
    start->dwSize = sizeof *start;
    __NET_OUT_STARTFIND_FACERECONGNITION started;
    memset(&started, 0, sizeof started);
    started.dwSize = sizeof started;
    const BOOL found = CLIENT_StartFindFaceRecognition(login, start, &started, 5000);
    free(start);
    if (!found) return fail("the search's start");
    int failed = readPage((LLONG)started.lFindHandle, 1) || readPage((LLONG)started.lFindHandle, 2);
    if (!CLIENT_StopFindFaceRecognition((LLONG)started.lFindHandle)) failed |= fail("the search's stop");
    CLIENT_Logout(login);
    CLIENT_Cleanup();
    return failed;
}
