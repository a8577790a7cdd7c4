/* A C caller of the file parser that sees only the installed headers: a file
 * that does not exist gives no parser, and its failure is the library's to
 * log, not the caller's standard output. It exits 0 when no parser came. */
#include <stdio.h>

#include "StreamParser/StreamParserApi.h"

int main(void)
{
    const intptr_t parser = SP_CreateFileParser("no-such-recording.dav", NULL, NULL);
    if (parser != 0) {
        fprintf(stderr, "missing_file: a parser for a missing file\n");
        SP_Destroy(parser);
        return 1;
    }
    return 0;
}
