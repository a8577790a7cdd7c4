// The decoder's records as the library compiles them, for pahole to read.
#include "manager/DecoderInfo.h"
#include "manager/DecoderTypes.h"
#include "manager/ResponseItem.h"

__DEV_DECODER_INFO layout_decoder_info;
__DEV_ENCODER_INFO layout_encoder_info;
__DEV_ENCODER_INFO_INNER layout_encoder_info_inner;
__DEV_DECODER_TV layout_decoder_tv;
__DEV_DECODER_TV_INNER layout_decoder_tv_inner;
__DEC_COMBIN_INFO layout_combin_info;
__DEC_TOUR_COMBIN layout_tour_combin;
__DEV_DECCHANNEL_STATE layout_channel_state;
__DEC_PLAYBACK_FILE_PARAM layout_playback_file;
__DEC_PLAYBACK_TIME_PARAM layout_playback_time;
tagQX_CTRL_DECTV_SCREEN layout_screen;
__NET_CALLBACK_DATA layout_callback_data;
