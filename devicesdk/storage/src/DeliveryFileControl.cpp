#include "storage/DeliveryFileControl.h"

#include "rpc/ProtocolManager.h"
#include "storage/DeliverySerializers.h"

int DeliveryFileControl(CManager&, long login, void* param, int waitMs)
{
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager manager("VideoOutput", login, waitMs, 0);
    reqres_default<false> none;
    return manager.RequestResponse(*static_cast<const tagNET_CTRL_DELIVERY_FILE*>(param), none, "deliveryFile");
}
