/*
 * Answers each entry with a fixed error code and touches no argument: sizing and creation give the
 * general error, while calls on an existing handle give the parameter error.
 */
#include "FisheyeStandIn.h"

namespace qxplay {
namespace fisheye_standin {

int GetMemSize(FISHEYE_CreatParam*) { return FISHEYE_ERR_GENERAL; }
int CreateHandle(void**, FISHEYE_CreatParam*) { return FISHEYE_ERR_GENERAL; }
int DeleteHandle(void*) { return FISHEYE_ERR_PARAM; }
int SetParam(void*, FISHEYE_OptParam*) { return FISHEYE_ERR_PARAM; }
int GetParam(void*, FISHEYE_OptParam*) { return FISHEYE_ERR_PARAM; }
int DeWarp(void*, FISHEYE_Img*, FISHEYE_Img*, FISHEYE_Img*) { return FISHEYE_ERR_PARAM; }
int EptzUpdate(void*, FISHEYE_EPtzParam*) { return FISHEYE_ERR_PARAM; }

}  // namespace fisheye_standin
}  // namespace qxplay
