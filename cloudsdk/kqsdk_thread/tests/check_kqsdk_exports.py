#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. The cloud SDK's classes as libstrovin
# exports them (nm -DC): the operations callers need are there, and no inside
# object of a facade leaks out.
import subprocess
import sys

library = sys.argv[1]
out = subprocess.run(["nm", "-DC", "--defined-only", library], check=True, capture_output=True, text=True).stdout
# The ABI tag of functions returning std::string is not part of what we look for.
names = [line.split(" ", 2)[2].replace("[abi:cxx11]", "") for line in out.splitlines() if line.count(" ") >= 2]

required = [
    "KQSDK_CallTag::KQSDK_CallTag(",
    "KQSDK_ReleaseThread::shareInstance()",
    "KQSDK_ReleaseThread::pushThread(",
    "KQSDK_RestThread::KQSDK_RestThread(KQSDK_PlayerParams*)",
    "getUrlAutomatic(KQSDK_RTSPPlayerParams*)",
    "KQSDK_DeviceJson::KQSDK_DeviceJson(",
    "KQSDK_RestManager::shareInstance()",
    "KQSDK_RestManager::initRestApi(",
    "KQSDK_RestManager::unintRestApi()",
    "KQSDK_RestManager::getTransformStreamURL(",
    "KQSDK_RestManager::generateRecordUrlByRecordId(",
    "KQSDK_RestManager::getServerConfigByType(",
    "KQSDK_RestManager::getRestApiHost()",
    "KQSDK_RestManager::getClientID()",
    "KQSDK_RestAdapter::restApiRequest(",
    "KQSDK_TunnelCredential::set(",
    "CJsonSerializeBase::toJson()",
    "CRegisterClass::CRegisterClass(",
]
failed = False
for wanted in required:
    if not any(name.startswith(wanted) for name in names):
        print(f"not exported: {wanted}")
        failed = True
for name in names:
    if "_Inside" in name:
        print(f"exported inside object: {name}")
        failed = True
print(f"{sum('KQSDK_' in n for n in names)} KQSDK_ names exported")
sys.exit(1 if failed else 0)
