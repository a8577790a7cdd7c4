/* A C caller of the play engine's ports that sees only the installed
 * headers: the answers of releasing and closing ports that hold nothing, as
 * the header gives them. It exits 0 when each answer is the one expected. */
#include <stdio.h>

#include "play/PlayApi.h"

static int expect(int got, int wanted, const char* what)
{
    if (got == wanted) return 0;
    fprintf(stderr, "port_answers: %s answered %d, not %d\n", what, got, wanted);
    return 1;
}

int main(void)
{
    int failed = 0;
    /* Releasing changes nothing and answers 1, for any number. */
    failed += expect(PLAY_ReleasePort(-1), 1, "PLAY_ReleasePort(-1)");
    failed += expect(PLAY_ReleasePort(100000), 1, "PLAY_ReleasePort(100000)");

    unsigned int port = 0;
    failed += expect(PLAY_GetFreePort(&port), 1, "PLAY_GetFreePort");
    failed += expect(PLAY_ReleasePort((int)port), 1, "PLAY_ReleasePort of a taken port");
    failed += expect(PLAY_ReleasePort((int)port), 1, "a second PLAY_ReleasePort");
    /* A release leaves the port taken: the next free port is another. */
    unsigned int next = 0;
    failed += expect(PLAY_GetFreePort(&next), 1, "PLAY_GetFreePort after a release");
    failed += expect(next != port, 1, "the released port is still taken");

    /* A close frees a taken port, opened or not; a port that is free, or out
     * of range, is refused. */
    failed += expect(PLAY_CloseStream((int)port), 1, "PLAY_CloseStream of a taken, never opened port");
    failed += expect(PLAY_CloseStream((int)port), 0, "a second PLAY_CloseStream");
    failed += expect(PLAY_CloseStream(50), 0, "PLAY_CloseStream of a port never taken");
    failed += expect(PLAY_CloseStream(-1), 0, "PLAY_CloseStream(-1)");
    failed += expect(PLAY_CloseStream(100000), 0, "PLAY_CloseStream(100000)");
    failed += expect(PLAY_CloseStream((int)next), 1, "PLAY_CloseStream of the other taken port");
    return failed == 0 ? 0 : 1;
}
