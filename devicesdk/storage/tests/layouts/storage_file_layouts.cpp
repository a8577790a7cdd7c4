// The remote-file, log, network-storage, record-state and delivery records
// as the library compiles them, for pahole to read.
#include "storage/DeliverySerializers.h"
#include "storage/LogRequests.h"
#include "storage/NetStorageRequests.h"
#include "storage/RecordStateRequests.h"
#include "manager/RemoteFileTypes.h"

tagQX_REMOTE_FILE_INFO layout_remote_file;
tagQX_IN_LIST_REMOTE_FILE layout_list_in;
tagQX_OUT_LIST_REMOTE_FILE layout_list_out;
tagQX_IN_SET_FILEATTRIBUTE layout_attribute;
tagNET_IN_DOWNLOAD_PIECE_FILE layout_piece_in;
tagNET_OUT_DOWNLOAD_PIECE_FILE layout_piece_out;
tagNET_LOG_INFO layout_log;
tagNET_STORAGE_WRITE_INFO layout_write_info;
tagNET_RECORD_STATE_DETAIL layout_record_state;
tagNET_DELIVERY_FILE_INFO layout_delivery_file;
tagNET_IN_MANUAL_UPLOAD_PICTURE layout_upload_picture;
