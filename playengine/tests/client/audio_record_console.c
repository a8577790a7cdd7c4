/* Opens the microphone capture and closes it again: on a machine without a
 * sound card the capture does not open, and what the sound library says of
 * that reaches standard error at the caller's console level alone. Either
 * answer is right; the caller exits 0 when a capture that opened also
 * closes. */
#include <stdio.h>

#include "play/PlayRecordApi.h"

static void onBlock(unsigned char* data, unsigned int length, void* user)
{
    (void)data, (void)length, (void)user;
}

int main(void)
{
    if (PLAY_OpenAudioRecord(onBlock, 16, 8000, 0, 0, NULL) && !PLAY_CloseAudioRecord()) {
        fputs("audio_record_console: an open capture did not close\n", stderr);
        return 1;
    }
    return 0;
}
