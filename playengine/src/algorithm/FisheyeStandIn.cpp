// Stands in for the fisheye library until it joins the engine: no handle can
// be sized, so fisheye dewarping never starts and pictures pass unchanged.
#include "fisheye.h"

extern "C" {

int Fisheye_GetMemSize(FISHEYE_CreatParam*) { return FISHEYE_ERR_GENERAL; }
int Fisheye_CreateHandle(void**, FISHEYE_CreatParam*) { return FISHEYE_ERR_GENERAL; }
int Fisheye_DeleteHandle(void*) { return FISHEYE_ERR_PARAM; }
int Fisheye_SetParam(void*, FISHEYE_OptParam*) { return FISHEYE_ERR_PARAM; }
int Fisheye_GetParam(void*, FISHEYE_OptParam*) { return FISHEYE_ERR_PARAM; }
int Fisheye_DeWarp(void*, FISHEYE_Img*, FISHEYE_Img*, FISHEYE_Img*) { return FISHEYE_ERR_PARAM; }
int Fisheye_EptzUpdate(void*, FISHEYE_EPtzParam*) { return FISHEYE_ERR_PARAM; }

}  // extern "C"
