#pragma once
// What the stand-in drawing library records of each call it gets, and the
// functions through which a test reads the record and steers its answers.
#include <cstdint>

struct FakeDrawCall {
    char name[32];  // the entry called, e.g. "DRAW_Draw"
    int port;
    int kind;       // element kind, data kind or clean kind, as the entry has one
    int length;
    int frame;      // frame number or sequence, or the life count
    unsigned int color;
    int style;
    float pen[3];
    void* hDC;
    void* hWnd;
    unsigned char head[16];  // first bytes of the data handed in
};

extern "C" {
typedef int (*FakeIvsDraw_CallCountFn)();
typedef int (*FakeIvsDraw_GetCallFn)(int index, FakeDrawCall* out);
typedef void (*FakeIvsDraw_ResetFn)();
// Answers of DRAW_Startup (0 accepts) and DRAW_Open (0 refuses).
typedef void (*FakeIvsDraw_SetResultsFn)(int startup, int open);
}
