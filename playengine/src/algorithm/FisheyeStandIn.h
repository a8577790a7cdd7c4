#pragma once
// Stands in for the fisheye library's entries until the engine binds the
// library itself: no handle can be sized, so fisheye dewarping never starts
// and pictures pass unchanged.
#include "fisheye.h"

namespace qxplay {
namespace fisheye_standin {

int GetMemSize(FISHEYE_CreatParam*);
int CreateHandle(void**, FISHEYE_CreatParam*);
int DeleteHandle(void*);
int SetParam(void*, FISHEYE_OptParam*);
int GetParam(void*, FISHEYE_OptParam*);
int DeWarp(void*, FISHEYE_Img*, FISHEYE_Img*, FISHEYE_Img*);
int EptzUpdate(void*, FISHEYE_EPtzParam*);

}  // namespace fisheye_standin
}  // namespace qxplay
