/* Records of the configurations "AnalogMatrix", "AnalogMatrixProtocol",
 * "ComposeChannel", "ComposeLinkage", "LowerMatrix", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_MATRIXCOMPOSESDK_H
#define STROVIN_DEVICESDK_MATRIXCOMPOSESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CommAttrSdk.h"

/* emFormat has one value, 0 ("VGA"). */
typedef struct tagCFG_ANALOG_MATRIX_INPUT_SOURCE {
    char szName[128];
    char szControlID[128];
    int bActive;
    int emFormat;
} tagCFG_ANALOG_MATRIX_INPUT_SOURCE;

/* nMaxInputSources: the capacity of pstuInputSources (parse), the sources
 * written (pack); nRetInputSources: the sources filled. */
typedef struct tagCFG_ANALOG_MATRIX_INFO {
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
} tagCFG_ANALOG_MATRIX_INFO;

typedef struct tagCFG_ANALOG_MATRIX_PROTOCOL {
    char szKey[128];
    char szProtocol[128];
} tagCFG_ANALOG_MATRIX_PROTOCOL;

typedef struct tagCFG_LOWER_MATRIX_OUTPUT {
    char szName[128];
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nInputChannels[64];
    int nInputChannelCount;
} tagCFG_LOWER_MATRIX_OUTPUT;

typedef struct tagCFG_LOWER_MATRIX_INFO {
    int nOutputCount;
    tagCFG_LOWER_MATRIX_OUTPUT stuOutput[32];
} tagCFG_LOWER_MATRIX_INFO;

typedef struct tagCFG_LOWER_MATRIX_LIST {
    int nMatrixCount;
    tagCFG_LOWER_MATRIX_INFO stuMatrix[16];
} tagCFG_LOWER_MATRIX_LIST;

typedef struct tagCFG_COMPOSE_CHANNEL {
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nChannelCombination[256];
    int nChannelCount;
} tagCFG_COMPOSE_CHANNEL;

#endif /* STROVIN_DEVICESDK_MATRIXCOMPOSESDK_H */
