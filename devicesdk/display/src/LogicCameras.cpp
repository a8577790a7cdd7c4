// The logical cameras of a matrix, the remote devices behind them and the
// users of each camera.
#include <algorithm>
#include <cstddef>

#include "DisplayJson.h"
#include "Utils/PasswordUtils.h"
#include "configreq/ReqConfigRemote.h"
#include "display/ReqMatrix.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using display::Value;

namespace {

const char* const kChannelTypes[] = {"", "Local", "Remote", "Compose", "Matrix", "Cascade"};


// The members before the embedded remote device.
const VersionedMember kCameraHeadMembers[] = {
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, szName, true),
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, szDevID, true),
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, szControlID, true),
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, nChannelID, false),
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, nUniqueChannel, false),
    VERSIONED_MEMBER(tagQX_MATRIX_CAMERA_INFO, bRemoteDevice, false),
};

const VersionedMember kGetCamerasOutMembers[] = {
    VERSIONED_MEMBER(tagQX_OUT_MATRIX_GET_CAMERAS, pstuCameras, false),
    VERSIONED_MEMBER(tagQX_OUT_MATRIX_GET_CAMERAS, nMaxCameraCount, false),
    VERSIONED_MEMBER(tagQX_OUT_MATRIX_GET_CAMERAS, nRetCameraCount, false),
};
const VersionedMember kSetCamerasInMembers[] = {
    VERSIONED_MEMBER(tagQX_IN_MATRIX_SET_CAMERAS, pstuCameras, false),
    VERSIONED_MEMBER(tagQX_IN_MATRIX_SET_CAMERAS, nCameraCount, false),
};
const VersionedMember kUsersInMembers[] = {
    VERSIONED_MEMBER(tagNET_IN_MATRIX_GET_CAMERA_USERS, nChannelOffset, false),
    VERSIONED_MEMBER(tagNET_IN_MATRIX_GET_CAMERA_USERS, nCount, false),
};
const VersionedMember kUsersOutMembers[] = {
    VERSIONED_MEMBER(tagNET_OUT_MATRIX_GET_CAMERA_USERS, pstuUsers, false),
    VERSIONED_MEMBER(tagNET_OUT_MATRIX_GET_CAMERA_USERS, nRetCount, false),
};

// Where the embedded remote device of a camera record ends on one side: its
// own size member measures it, 0 standing for the current version.
size_t remoteDeviceEnd(const tagQX_MATRIX_CAMERA_INFO& camera)
{
    const size_t start = offsetof(tagQX_MATRIX_CAMERA_INFO, stuRemoteDevice);
    if (camera.dwSize < start + 4) return SIZE_MAX;
    const uint32_t embedded = camera.stuRemoteDevice.dwSize;
    return start + (embedded ? embedded : sizeof(tagQX_REMOTE_DEVICE));
}

// A current-version caller's camera, its remote device sized too.
tagQX_MATRIX_CAMERA_INFO currentCamera()
{
    tagQX_MATRIX_CAMERA_INFO camera;
    memset(&camera, 0, sizeof camera);
    camera.dwSize = sizeof camera;
    camera.stuRemoteDevice.dwSize = sizeof camera.stuRemoteDevice;
    return camera;
}

void readUser(const Value& entry, int position, tagMATRIX_CAMERA_USERS_INFO& user)
{
    memset(&user, 0, sizeof user);
    user.nChannel = position;
    if (!entry.isObject()) return;
    display::readText(entry["Name"], user.szName);
    display::readText(entry["Password"], user.szPassword);
}

} // namespace

int CReqMatrixGetCameraAll::ConvertChannelType(const std::string& type)
{
    const int index = nametable::find(kChannelTypes, type);
    return index < 0 ? 0 : index;
}

bool CReqMatrixGetCameraAll::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_lstCameras.clear();
    const Value& cameras = CheckedJson::Member(root["params"], "camera");
    if (!cameras.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < cameras.size(); ++i) {
        const Value& entry = cameras.subscript(i);
        if (entry.isNull()) continue;
        QXCameraInfo camera;
        if (entry.isObject()) {
            camera.nChannel = CheckedJson::IntOr(entry["Channel"]);
            display::readText(entry["Name"], camera.szName);
            display::readText(entry["DeviceID"], camera.szDevID);
            display::readText(entry["ControlID"], camera.szControlID);
            camera.nUniqueChannel = CheckedJson::IntOr(entry["UniqueChannel"]);
            if (entry["VideoStream"].isString()) camera.nStreamType = ParseStreamType(CheckedJson::TextPtr(entry["VideoStream"]));
            if (!entry["DeviceInfo"].isNull()) {
                CReqConfigRemoteDevice::ParseRemoteDevice(entry["DeviceInfo"], camera.stuRemoteDevice);
                camera.bRemoteDevice = 1;
            }
            camera.nChannelType = ConvertChannelType(CheckedJson::StringOrBoolText(entry["Type"]));
        }
        m_lstCameras.push_back(camera);
    }
    return true;
}

void CReqMatrixGetCameraAll::GetCameras(tagQX_OUT_MATRIX_GET_CAMERAS& out) const
{
    out.nRetCameraCount = static_cast<int>(m_lstCameras.size());
    if (!out.pstuCameras || out.nMaxCameraCount <= 0 || out.pstuCameras->dwSize < 4) return;
    int i = 0;
    for (const QXCameraInfo& camera : m_lstCameras) {
        if (i >= out.nMaxCameraCount) break;
        tagQX_MATRIX_CAMERA_INFO* element = display::strided(out.pstuCameras, i++);
        tagQX_MATRIX_CAMERA_INFO local = currentCamera();
        InterfaceParamConvert(element, &local);
        CopyCameraInfo(camera, local);
        InterfaceParamConvert(&local, element);
    }
}

void CReqMatrixGetCameraAll::CopyCameraInfo(const QXCameraInfo& from, tagQX_MATRIX_CAMERA_INFO& to)
{
    to.bRemoteDevice = from.bRemoteDevice;
    to.emStreamType = from.nStreamType;
    to.nChannelID = from.nChannel;
    to.nUniqueChannel = from.nUniqueChannel;
    to.emChannelType = from.nChannelType;
    display::copyText(to.szControlID, from.szControlID);
    display::copyText(to.szDevID, from.szDevID);
    display::copyText(to.szName, from.szName);
    if (from.bRemoteDevice != 1) return;
    tagQX_REMOTE_DEVICE device;
    memset(&device, 0, sizeof device);
    device.dwSize = sizeof device;
    InterfaceParamConvert(&to.stuRemoteDevice, &device);
    CReqCascadeSearch::CopyRemoteDevice(from.stuRemoteDevice, device);
    InterfaceParamConvert(&device, &to.stuRemoteDevice);
}

void CReqMatrixGetCameraAll::CopyCameraInfo(const tagQX_MATRIX_CAMERA_INFO& from, QXCameraInfo& to)
{
    to.bRemoteDevice = from.bRemoteDevice;
    to.nStreamType = from.emStreamType;
    to.nChannel = from.nChannelID;
    to.nUniqueChannel = from.nUniqueChannel;
    to.nChannelType = from.emChannelType;
    display::copyText(to.szControlID, from.szControlID);
    display::copyText(to.szDevID, from.szDevID);
    display::copyText(to.szName, from.szName);
    if (from.bRemoteDevice != 1) return;
    tagQX_REMOTE_DEVICE device;
    memset(&device, 0, sizeof device);
    device.dwSize = sizeof device;
    InterfaceParamConvert(&from.stuRemoteDevice, &device);
    CReqCascadeSearch::CopyRemoteDevice(device, to.stuRemoteDevice);
}

void CReqMatrixGetCameraAll::InterfaceParamConvert(const tagQX_REMOTE_DEVICE* from, tagQX_REMOTE_DEVICE* to)
{
    CReqCascadeSearch::InterfaceParamConvert(from, to);
}

void CReqMatrixGetCameraAll::InterfaceParamConvert(const tagQX_MATRIX_CAMERA_INFO* from, tagQX_MATRIX_CAMERA_INFO* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    copyVersioned(from, to, kCameraHeadMembers);
    // An older caller's remote device may be shorter: what follows it moves
    // with its end on each side.
    const size_t fromEnd = remoteDeviceEnd(*from);
    const size_t toEnd = remoteDeviceEnd(*to);
    if (fromEnd > from->dwSize || toEnd > to->dwSize) return;
    InterfaceParamConvert(&from->stuRemoteDevice, &to->stuRemoteDevice);
    const char* source = reinterpret_cast<const char*>(from);
    char* destination = reinterpret_cast<char*>(to);
    for (size_t field = 0; field < 2; ++field) {
        const size_t at = field * sizeof(int);
        if (from->dwSize < fromEnd + at + sizeof(int)) return;
        if (to->dwSize < toEnd + at + sizeof(int)) continue;
        memcpy(destination + toEnd + at, source + fromEnd + at, sizeof(int));
    }
}

void CReqMatrixGetCameraAll::InterfaceParamConvert(const tagQX_OUT_MATRIX_GET_CAMERAS* from,
                                                   tagQX_OUT_MATRIX_GET_CAMERAS* to)
{
    copyVersioned(from, to, kGetCamerasOutMembers);
}

void CReqMatrixGetCameraUsers::SetParam(unsigned int offset, unsigned int count)
{
    m_nOffset = offset;
    m_nCount = count;
}

bool CReqMatrixGetCameraUsers::OnSerialize(Value& root)
{
    root["params"]["ChannelOffset"] = m_nOffset;
    root["params"]["Count"] = m_nCount;
    return true;
}

bool CReqMatrixGetCameraUsers::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_lstUsers.clear();
    const Value& users = CheckedJson::Member(root["params"], "Users");
    tagMATRIX_CAMERA_USERS_INFO user;
    if (users.isObject()) {
        readUser(users, 0, user);
        m_lstUsers.push_back(user);
    } else if (users.isArray()) {
        for (Value::ArrayIndex i = 0; i < users.size(); ++i) {
            if (users.subscript(i).isNull()) continue;
            readUser(users.subscript(i), static_cast<int>(i), user);
            m_lstUsers.push_back(user);
        }
    }
    return true;
}

void CReqMatrixGetCameraUsers::GetUsers(tagNET_OUT_MATRIX_GET_CAMERA_USERS& out) const
{
    out.nRetCount = static_cast<int>(m_lstUsers.size());
    if (!out.pstuUsers) return;
    unsigned int i = 0;
    for (const tagMATRIX_CAMERA_USERS_INFO& user : m_lstUsers) {
        if (i >= m_nCount) break;
        tagMATRIX_CAMERA_USERS_INFO& element = out.pstuUsers[i++];
        element.nChannel = static_cast<int>(m_nOffset + static_cast<unsigned int>(user.nChannel));
        display::copyText(element.szName, user.szName);
        display::copyText(element.szPassword, user.szPassword);
    }
}

void CReqMatrixGetCameraUsers::InterfaceParamConvert(const tagNET_IN_MATRIX_GET_CAMERA_USERS* from,
                                                     tagNET_IN_MATRIX_GET_CAMERA_USERS* to)
{
    copyVersioned(from, to, kUsersInMembers);
}

void CReqMatrixGetCameraUsers::InterfaceParamConvert(const tagNET_OUT_MATRIX_GET_CAMERA_USERS* from,
                                                     tagNET_OUT_MATRIX_GET_CAMERA_USERS* to)
{
    copyVersioned(from, to, kUsersOutMembers);
}

void CReqMatrixSetCamera::SetCameras(const tagQX_IN_MATRIX_SET_CAMERAS& in)
{
    if (!in.pstuCameras || in.nCameraCount <= 0 || in.pstuCameras->dwSize < 4) return;
    for (int i = 0; i < in.nCameraCount; ++i) {
        tagQX_MATRIX_CAMERA_INFO local = currentCamera();
        CReqMatrixGetCameraAll::InterfaceParamConvert(display::strided(in.pstuCameras, i), &local);
        QXCameraInfo camera;
        CReqMatrixGetCameraAll::CopyCameraInfo(local, camera);
        m_lstCameras.push_back(camera);
    }
}

bool CReqMatrixSetCamera::OnSerialize(Value& root)
{
    if (m_lstCameras.empty()) return false;
    Value& cameras = root["params"]["cameras"];
    Value::ArrayIndex n = 0;
    for (const QXCameraInfo& camera : m_lstCameras) {
        Value& entry = cameras.subscript(n++);
        entry["ControlID"] = std::string(camera.szControlID, strnlen(camera.szControlID, sizeof camera.szControlID));
        display::writeText(entry["Name"], camera.szName);
        display::writeText(entry["DeviceID"], camera.szDevID);
        entry["Channel"] = camera.nChannel;
        entry["UniqueChannel"] = camera.nUniqueChannel;
        if (camera.bRemoteDevice)
            CReqConfigRemoteDevice::PacketRemoteDevice(entry["DeviceInfo"], camera.stuRemoteDevice);
    }
    return true;
}

bool CReqMatrixSetCamera::OnDeserialize(const Value& root)
{
    return jsonread::truthy(root["result"]);
}

void CReqMatrixSetCamera::InterfaceParamConvert(const tagQX_IN_MATRIX_SET_CAMERAS* from,
                                                tagQX_IN_MATRIX_SET_CAMERAS* to)
{
    copyVersioned(from, to, kSetCamerasInMembers);
}
