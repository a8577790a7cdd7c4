/* A C caller of a port's settings that sees only the installed headers: the
 * keyed values, split processing, the SVAC layer choice and speech
 * enhancement, each reached by the names the headers give and answering as
 * the headers say. It exits 0 when each answer is the one expected. */
#include <stdio.h>

#include "play/PlayApi.h"
#include "play/PlaySettingsApi.h"
#include "play/PlaySoundApi.h"

/* Yields 0 or 1 so that main can add up the mismatches and carry on, letting one run report every
   wrong answer. */
static int expect(int got, int wanted, const char* what)
{
    if (got == wanted) return 0;
    fprintf(stderr, "port_settings: %s answered %d, not %d\n", what, got, wanted);
    return 1;
}

int main(void)
{
    int failed = 0;
    unsigned int taken = 0;
    /* Everything below needs a port, so this failure ends the run at once instead of being
       counted. */
    if (PLAY_GetFreePort(&taken) != 1) {
        fprintf(stderr, "port_settings: no free port\n");
        return 1;
    }
    const int port = (int)taken;

    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECCB_STREAM, PLAY_DECCB_AUDIO), 1, "PLAY_KEY_DECCB_STREAM audio");
    /* One past the last named value probes the upper edge of the accepted range; the later checks
       with + 1 do the same for their settings. */
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECCB_STREAM, PLAY_DECCB_BOTH + 1), 0, "PLAY_KEY_DECCB_STREAM past both");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_IVS_FRAME_ID, 17), 1, "PLAY_KEY_IVS_FRAME_ID");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECODE_THREADS, 2), 1, "PLAY_KEY_DECODE_THREADS 2");
    /* A negative thread count is answered with -1, unlike the 0 that the other refused settings
       here give, so a caller testing only for 0 would miss it. */
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECODE_THREADS, -1), -1, "PLAY_KEY_DECODE_THREADS -1");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECODE_STRATEGY, PLAY_DECODE_STRATEGY_EXPLODE), 1,
                     "PLAY_KEY_DECODE_STRATEGY");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_FRAME_CHOICE, PLAY_FRAME_CHOICE_ENHANCEMENT), 1,
                     "PLAY_KEY_FRAME_CHOICE");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECODE_DIRECTION, PLAY_DIRECTION_BACKWARD), 1,
                     "PLAY_KEY_DECODE_DIRECTION");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_DECODE_ENGINE, PLAY_DECODE_SOFTWARE), 1, "PLAY_KEY_DECODE_ENGINE");
    /* This key is refused even though the value is a plain 1, so a refusal can depend on the key
       as well as on the range. */
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_RENDER_MODE, 1), 0, "PLAY_KEY_RENDER_MODE");
    failed += expect(PLAY_SetInt32(port, PLAY_KEY_FLUSH, 1), 1, "PLAY_KEY_FLUSH");

    /* The starting 77 is a marker: if the refused read wrote anything else to its output, the
       second check would fail. The same key was accepted for setting just above. */
    int value = 77;
    failed += expect(PLAY_GetInt32(port, PLAY_KEY_FLUSH, &value), 0, "PLAY_GetInt32");
    failed += expect(value, 77, "the value PLAY_GetInt32 leaves");
    /* Here the calls answer 1 yet leave the output alone, so success does not mean a value was
       delivered. 3.5 is exact in binary, which makes the == comparison below reliable. */
    double view = 3.5;
    failed += expect(PLAY_GetDoubleRegion(port, 0, PLAY_KEY_VIEW3D_VALUE, &view), 1, "PLAY_KEY_VIEW3D_VALUE");
    failed += expect(PLAY_GetDoubleRegion(port, 0, PLAY_KEY_VIEW3D_INDEXED_2, &view), 1, "PLAY_KEY_VIEW3D_INDEXED_2");
    failed += expect(view == 3.5, 1, "the value a render without 3-D views leaves");

    failed += expect(PLAY_ChooseFrame(port, PLAY_FRAME_CHOICE_BASE), 1, "PLAY_ChooseFrame base");
    failed += expect(PLAY_ChooseFrame(port, PLAY_FRAME_CHOICE_ENHANCEMENT + 1), 0, "PLAY_ChooseFrame past enhancement");

    failed += expect(PLAY_SplitProc(port, PLAY_SPLIT_STOP), 1, "PLAY_SPLIT_STOP");
    failed += expect(PLAY_SplitProc(port, PLAY_SPLIT_BELOW_SIX + 1), 0, "PLAY_SplitProc past the last layout");

    failed += expect(PLAY_SetSEnhanceMode(port, PLAY_SENHANCE_OFF), 1, "PLAY_SENHANCE_OFF");
    failed += expect(PLAY_SetSEnhanceMode(port, PLAY_SENHANCE_MODE_MAX + 1), 0, "PLAY_SetSEnhanceMode past the last mode");

    /* The port was taken but never opened, and closing it still answers 1 and gives it back. */
    failed += expect(PLAY_CloseStream(port), 1, "PLAY_CloseStream");
    /* The count is folded to 0 or 1, since an exit status keeps only its low eight bits on POSIX
       systems and 256 failures would read as success. */
    return failed == 0 ? 0 : 1;
}
