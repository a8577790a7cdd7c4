// Analog matrices with their control protocols and input sources, the
// subordinate matrices and the composite channels: plain caller structures;
// a matrix's input sources live in an array the caller owns.
#pragma once

#include "codec/CodecExport.h"
#include "codec/CommAttr.h"

// emFormat has one value, 0 ("VGA").
struct tagCFG_ANALOG_MATRIX_INPUT_SOURCE {
    char szName[128];
    char szControlID[128];
    int bActive;
    int emFormat;
};

// nMaxInputSources: the capacity of pstuInputSources (parse), the sources
// written (pack); nRetInputSources: the sources filled.
struct tagCFG_ANALOG_MATRIX_INFO {
    char szKey[128];
    char szName[128];
    char szModel[32];
    char szUserName[64];
    char szPassword[64];
    int nInputChannelCount;
    int nOutputChannelCount;
    tagCFG_ANALOG_MATRIX_INPUT_SOURCE* pstuInputSources;
    int nMaxInputSources;
    int nRetInputSources;
    int nPortIndex;
    int nAddress;
    tagCFG_COMM_PROP stuCommAttr;
    char szProtocol[128];
};

struct tagCFG_ANALOG_MATRIX_PROTOCOL {
    char szKey[128];
    char szProtocol[128];
};

struct tagCFG_LOWER_MATRIX_OUTPUT {
    char szName[128];
    int emSplitMode; // tagCFG_SPLITMODE
    int nInputChannels[64];
    int nInputChannelCount;
};

struct tagCFG_LOWER_MATRIX_INFO {
    int nOutputCount;
    tagCFG_LOWER_MATRIX_OUTPUT stuOutput[32];
};

struct tagCFG_LOWER_MATRIX_LIST {
    int nMatrixCount;
    tagCFG_LOWER_MATRIX_INFO stuMatrix[16];
};

struct tagCFG_COMPOSE_CHANNEL {
    int emSplitMode; // tagCFG_SPLITMODE
    int nChannelCombination[256];
    int nChannelCount;
};

// Every word reads as 0; 0 writes as "VGA".
CFGCODEC_API int ConvertInputChannlSourceFormat(const char* text);
CFGCODEC_API const char* ConvertInputChannlSourceFormat(int format);

extern "C" {
// Matrices in ascending order of their keys, as many as the buffer holds.
CFGCODEC_API int AnalogMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AnalogMatrixProtocolParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogMatrixProtocolPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
// The structure is cleared first, also when the reply is then refused.
CFGCODEC_API int LowerMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int LowerMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
// "ComposeChannel" and "ComposeLinkage".
CFGCODEC_API int ComposeChannelParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int ComposeChannelPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
