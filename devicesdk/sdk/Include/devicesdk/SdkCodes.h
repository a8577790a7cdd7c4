/* The numbers the device SDK's calls take and leave, by name: the last
 * errors that CLIENT_GetLastError() returns, the login failure numbers of
 * the logins' `error` out-parameter, the commands (`lCommand`) the alarm and
 * message callbacks deliver, the analysis event types of the picture
 * subscriptions and rules, and the PTZ commands of `dwPTZCommand`. The
 * library uses these same names; the numbers are those of the devices and
 * the interface and never change. */
#ifndef STROVIN_DEVICESDK_SDKCODES_H
#define STROVIN_DEVICESDK_SDKCODES_H

/* Last errors: unsigned 32-bit codes, compared with CLIENT_GetLastError().
 * A call that fails leaves one of them with the calling thread; a call that
 * succeeds leaves the thread's code as it was. The few 0x9000xxxx codes are
 * the connection layer's own, passed on unchanged. Codes of the outside AV
 * network library (a login through the bridge) are passed on as it set them. */
#define CLIENT_ERR_NONE 0x00000000u /* no error was set */
/* a failure without a code of its own, a module's -1 passed on: CLIENT_StopSearchDevices when no
 * device search runs (none started, or already stopped), a JSON-RPC request that could not be sent */
#define CLIENT_ERR_UNSPECIFIED                   0xffffffffu
#define CLIENT_ERR_NO_MEMORY                     0x80000001u /* memory cannot be allocated */
#define CLIENT_ERR_TIMEOUT                       0x80000002u /* no reply within the wait time, or the network failed */
/* a legacy exchange ended without the device's result, or its reply did not fit and was not copied */
#define CLIENT_ERR_NO_RESULT                     0x80000003u
/* the login, play, listen or other handle is not one the library holds */
#define CLIENT_ERR_INVALID_HANDLE                0x80000004u
#define CLIENT_ERR_CHANNEL_NOT_OPENED            0x80000005u /* a channel to the device could not be opened */
/* closing or reading a channel to the device reported failure */
#define CLIENT_ERR_CHANNEL_CLOSE_FAILED          0x80000006u
/* an argument is invalid: a null pointer, a zero dwSize or nStructSize, a record shorter than the
 * call reads, a negative wait, an unknown type */
#define CLIENT_ERR_INVALID_PARAM                 0x80000007u
#define CLIENT_ERR_INIT_FAILED                   0x80000008u /* the SDK could not be initialised */
/* releasing resources failed: a module's close or clean-up failed */
#define CLIENT_ERR_CLEANUP_FAILED                0x80000009u
#define CLIENT_ERR_NO_RENDER_RESOURCE            0x8000000au /* no render resources can be had for the window */
#define CLIENT_ERR_DECODER_OPEN_FAILED           0x8000000bu /* the decoder library could not be opened */
#define CLIENT_ERR_DECODER_STOP_FAILED           0x8000000cu /* the render's decoder would not stop */
#define CLIENT_ERR_TALK_DATA_REFUSED             0x80000010u /* the talk channel did not take the data */
#define CLIENT_ERR_ALREADY_SAVING                0x80000011u /* the live data is already being saved to a file */
#define CLIENT_ERR_NOT_SAVING                    0x80000012u /* the live data is not being saved */
#define CLIENT_ERR_FILE_OPEN_FAILED              0x80000013u /* a local file cannot be opened */
/* the timer that repeats a held PTZ command cannot start */
#define CLIENT_ERR_TIMER_FAILED                  0x80000014u
/* the reply cannot be used: not parsable, members missing, or a device code the library does not know;
 * also a login whose peer answered what no device sends (CLIENT_LOGIN_FAIL_NOT_A_DEVICE) */
#define CLIENT_ERR_BAD_REPLY                     0x80000015u
/* the caller's buffer is too small for the answer, or the event's data cannot be held */
#define CLIENT_ERR_BUFFER_TOO_SMALL              0x80000016u
/* not supported here: a bridge login in a call the bridge does not serve, a retired type, a family not built */
#define CLIENT_ERR_NOT_SUPPORTED                 0x80000017u
/* no record matches the query (also the device's code 0x11030004) */
#define CLIENT_ERR_NO_RECORD_FOUND               0x80000018u
/* the device refused: no right, or not permitted (its answer 1; device codes 0x110f000c, 0x11010029) */
#define CLIENT_ERR_REFUSED                       0x80000019u
/* the device declined a control command (its answer 2) or a network change */
#define CLIENT_ERR_DEVICE_DECLINED               0x8000001au
#define CLIENT_ERR_NO_RENDER                     0x8000001bu /* there is no render object for the play handle */
#define CLIENT_ERR_NO_SOUND_OPEN                 0x8000001cu /* no live view had its sound open */
/* the SDK is not initialised (CLIENT_Init was not called or failed, or CLIENT_Cleanup ended it): a
 * login, and a call given any handle, fail with it */
#define CLIENT_ERR_NOT_INITIALISED               0x8000001du
/* the listen server holds no connection with that address and port */
#define CLIENT_ERR_NO_SUCH_CONNECTION            0x8000001fu
#define CLIENT_ERR_VIDEO_STANDARD_UNREADABLE     0x80000023u /* the device's video standards cannot be read */
/* the device's legacy network configuration cannot be read */
#define CLIENT_ERR_NETWORK_CONFIG_UNREADABLE     0x80000024u
/* the channel names cannot be read, or the channel is not among them */
#define CLIENT_ERR_CHANNEL_NAMES_UNREADABLE      0x80000025u
#define CLIENT_ERR_RECORD_CONFIG_UNREADABLE      0x80000027u /* the record configuration cannot be read */
/* some parts of a configuration spread over several blocks were not written */
#define CLIENT_ERR_CONFIG_PART_NOT_WRITTEN       0x80000038u
#define CLIENT_ERR_CHANNEL_NAMES_UNWRITTEN       0x80000039u /* the channel names cannot be written */
/* a legacy channel configuration (names, snapshot) cannot be read or written */
#define CLIENT_ERR_CHANNEL_CONFIG_FAILED         0x8000003au
#define CLIENT_ERR_RECORD_CONFIG_UNWRITTEN       0x8000003bu /* the record configuration cannot be written */
#define CLIENT_ERR_SERIAL_CONFIG_PART_FAILED     0x8000003cu /* part of the serial port configuration was not written */
#define CLIENT_ERR_ALARM_SCHEDULE_PART_FAILED    0x8000003eu /* a step of the alarm schedule write failed */
#define CLIENT_ERR_WATERMARK_SEND_FAILED         0x80000045u /* the watermark configuration cannot be sent */
#define CLIENT_ERR_INFRARED_CONFIG_UNWRITTEN     0x8000004au /* the wireless alarm configuration cannot be written */
#define CLIENT_ERR_ALARM_KINDS_UNWRITTEN         0x8000004bu /* the alarm kinds configuration cannot be written */
#define CLIENT_ERR_TALK_ENCODER_NOT_READY        0x8000004du /* the talk encoder is not initialised */
#define CLIENT_ERR_TALK_INPUT_TOO_LONG           0x8000004eu /* the talk data to encode is too long */
/* the device does not offer what the call needs (a method, a function, preview or talk) */
#define CLIENT_ERR_NOT_OFFERED                   0x8000004fu
#define CLIENT_ERR_NO_DEVICE_RESOURCES           0x80000050u /* the device's resources are not sufficient */
#define CLIENT_ERR_NO_REGISTERED_CONNECTION      0x80000053u /* no registered connection has that serial number */
#define CLIENT_ERR_DISK_NOT_FOUND                0x80000054u /* the disk is not found */
#define CLIENT_ERR_SESSION_FAILED                0x80000055u /* the device's session query failed */
/* the device refused the password change (its answer 11) */
#define CLIENT_ERR_PASSWORD_REFUSED_11           0x80000056u
#define CLIENT_ERR_LOGIN_PASSWORD                0x80000064u /* login failure 1: the device refused the password */
/* login failure 2: the device refused the login with its code 1 */
#define CLIENT_ERR_LOGIN_REFUSED_1               0x80000065u
#define CLIENT_ERR_LOGIN_NO_REPLY                0x80000066u /* login failure 3: no login reply within the wait time */
/* login failure 4: the device refused the login with its code 3 */
#define CLIENT_ERR_LOGIN_REFUSED_3               0x80000067u
/* login failure 5: the device refused the login with its code 4 */
#define CLIENT_ERR_LOGIN_REFUSED_4               0x80000068u
/* login failure 6: the device refused the login with its code 5 */
#define CLIENT_ERR_LOGIN_REFUSED_5               0x80000069u
/* login failure 7: the device object could not be created */
#define CLIENT_ERR_LOGIN_NO_DEVICE               0x8000006au
/* login failure 9: no connection, or it ended before the login completed */
#define CLIENT_ERR_LOGIN_DISCONNECTED            0x8000006bu
/* login failures 14 to 16 and any number without a code of its own */
#define CLIENT_ERR_LOGIN_OTHER                   0x8000006cu
#define CLIENT_ERR_LOGIN_SUBCONNECTION           0x8000006du /* login failure 8: a sub-connection failed */
/* login failure 10: the device refused the login with its code 9 */
#define CLIENT_ERR_LOGIN_REFUSED_9               0x8000006eu
/* login failure 11: the device accepts this login only over the third protocol */
#define CLIENT_ERR_LOGIN_THIRD_PROTOCOL          0x8000006fu
/* login failure 12: the device refused the login with its code 11 */
#define CLIENT_ERR_LOGIN_REFUSED_11              0x80000070u
/* login failure 13: a cloud login's first reply asked for no digest, or the device's code 12 */
#define CLIENT_ERR_LOGIN_NO_CHALLENGE            0x80000071u
/* login failure 17: the device refused the login with its code 16 */
#define CLIENT_ERR_LOGIN_REFUSED_16              0x80000075u
#define CLIENT_ERR_SOUND_OPEN_FAILED             0x80000078u /* the sound cannot be switched on */
#define CLIENT_ERR_SOUND_CLOSE_FAILED            0x80000079u /* the sound cannot be switched off */
#define CLIENT_ERR_VOLUME_REFUSED                0x8000007au /* the volume cannot be set */
#define CLIENT_ERR_PICTURE_ADJUST_REFUSED        0x8000007bu /* the render refused the colour or fluency setting */
#define CLIENT_ERR_PAUSE_REFUSED                 0x8000007cu /* the render refused to pause or resume */
#define CLIENT_ERR_SNAPSHOT_REFUSED              0x8000007du /* the render refused the snapshot */
#define CLIENT_ERR_STEP_REFUSED                  0x8000007eu /* the render refused the single step */
#define CLIENT_ERR_SPEED_REFUSED                 0x8000007fu /* the render refused the play speed or frame rate */
#define CLIENT_ERR_DISPLAY_REGION_REFUSED        0x80000080u /* the render refused the display region */
#define CLIENT_ERR_OSD_TIME_UNREADABLE           0x80000081u /* the render gave no on-screen time */
#define CLIENT_ERR_GROUP_ADD_REFUSED_2           0x8000008cu /* the device refused adding the group (its answer 2) */
/* the device refused the group change or the new user (its answer 4) */
#define CLIENT_ERR_GROUP_REFUSED_4               0x8000008du
#define CLIENT_ERR_GROUP_ADD_REFUSED_3           0x8000008eu /* the device refused adding the group (its answer 3) */
#define CLIENT_ERR_GROUP_DELETE_REFUSED_5        0x8000008fu /* the device refused deleting the group (its answer 5) */
#define CLIENT_ERR_GROUP_MODIFY_REFUSED_5        0x80000090u /* the device refused changing the group (its answer 5) */
#define CLIENT_ERR_GROUP_MODIFY_REFUSED_2        0x80000091u /* the device refused changing the group (its answer 2) */
/* the device refused adding or changing the user (its answer 2) */
#define CLIENT_ERR_USER_REFUSED_2                0x80000092u
/* the device refused deleting or changing the user (its answer 4; device code 0x11100002) */
#define CLIENT_ERR_USER_REFUSED_4                0x80000093u
/* the device refused adding or changing the user (its answer 6) */
#define CLIENT_ERR_USER_REFUSED_6                0x80000094u
/* the device refused the password change (its answer 10) */
#define CLIENT_ERR_PASSWORD_REFUSED_10           0x80000095u
/* the device refused the password change (its answer 8), a network change, or gave device code 0x01003007 or
 * 0x11100003 */
#define CLIENT_ERR_PASSWORD_REFUSED_8            0x80000096u
#define CLIENT_ERR_PASSWORD_REFUSED_9            0x80000097u /* the device refused the password change (its answer 9) */
/* the device refused deleting or changing the user (its answer 5) */
#define CLIENT_ERR_USER_REFUSED_5                0x80000098u
#define CLIENT_ERR_INFRARED_CONFIG_UNREADABLE    0x80000131u /* the wireless alarm configuration cannot be read whole */
/* the device reports no support for the partitions asked for */
#define CLIENT_ERR_NO_PARTITION_SUPPORT          0x80000143u
#define CLIENT_ERR_REG_SERVER_QUERY_FAILED       0x80000144u /* querying the device's registration servers failed */
#define CLIENT_ERR_REG_SERVER_SWITCH_FAILED      0x80000145u /* switching a registration server on failed */
#define CLIENT_ERR_REG_SERVER_DISCONNECT_FAILED  0x80000146u /* disconnecting from a registration server failed */
/* the device refused the transfer's data link (also device code 0x11100007) */
#define CLIENT_ERR_DATA_LINK_REFUSED             0x80000154u
/* the device did not take the file transfer's announcement */
#define CLIENT_ERR_TRANSFER_ANNOUNCE_FAILED      0x80000155u
#define CLIENT_ERR_SERIAL_STATE_INCOMPLETE       0x8000015au /* a required key is missing from the serial port state */
#define CLIENT_ERR_DEVICE_CLOSE_FAILED           0x8000015du /* the device's own close reported failure at logout */
#define CLIENT_ERR_DECODER_TOUR_FAILED           0x80000165u /* a decoder tour control failed */
#define CLIENT_ERR_GROUP_ADD_REFUSED_11          0x80000166u /* the device refused adding the group (its answer 11) */
#define CLIENT_ERR_USER_ADD_REFUSED_12           0x80000167u /* the device refused adding the user (its answer 12) */
#define CLIENT_ERR_NO_STREAM_PROTOCOL            0x80000172u /* the device names no stream protocol the library knows */
#define CLIENT_ERR_TALK_REFUSED                  0x80000177u /* the device refused the talk (reason 0) */
/* the device already has a talk on that talk channel (reason 1) */
#define CLIENT_ERR_TALK_BUSY                     0x80000178u
#define CLIENT_ERR_TALK_REFUSED_2                0x80000179u /* the device refused the talk (reason 2) */
#define CLIENT_ERR_TALK_REFUSED_3                0x8000017au /* the device refused the talk (reason 3) */
/* the user lacks the right (a live view, playback, or talk reason 4) */
#define CLIENT_ERR_NO_RIGHT                      0x8000017bu
#define CLIENT_ERR_TALK_REFUSED_NO_REASON        0x8000017cu /* the device refused the talk without a reason */
#define CLIENT_ERR_NO_REPLY_DATA                 0x8000017fu /* a reply arrived without data */
#define CLIENT_ERR_NO_REMOTE_OBJECT              0x80000181u /* the device did not create the requested object */
/* a request over a kept JSON channel could not be sent or got no reply */
#define CLIENT_ERR_CHANNEL_REQUEST_FAILED        0x80000182u
#define CLIENT_ERR_REPLY_NOT_JSON                0x80000183u /* a reply that should be JSON is not */
#define CLIENT_ERR_RECORD_TOO_LARGE              0x80000184u /* a record is larger than the library knows it */
#define CLIENT_ERR_DEVICE_ANSWER_5               0x80000185u /* the device answered 5 to a control command */
#define CLIENT_ERR_DEVICE_11020402               0x80000186u /* the device refused with its code 0x11020402 */
#define CLIENT_ERR_RESOURCE_TAKEN                0x80000187u /* a user of a higher level took this user's resource */
#define CLIENT_ERR_NETWORK_FORBIDDEN             0x80000188u /* the device forbids the network access */
#define CLIENT_ERR_OPERATION_TIMED_OUT           0x8000018du /* the current operation ran over its time */
/* the registered connection or remote device is not there or its serial number differs */
#define CLIENT_ERR_NOT_REGISTERED                0x8000018fu
/* the operation is not supported for this device or connection */
#define CLIENT_ERR_OPERATION_UNSUPPORTED         0x80000190u
#define CLIENT_ERR_NO_ONE_WAY_SPEAK              0x80000196u /* one-way speak was asked for and the device lacks it */
/* the device offers no configuration pack or burner protocol */
#define CLIENT_ERR_NO_CONFIG_PACK                0x80000197u
#define CLIENT_ERR_DEVICE_11030002               0x80000198u /* the device refused with its code 0x11030002 */
#define CLIENT_ERR_DEVICE_11030003               0x80000199u /* the device refused with its code 0x11030003 */
#define CLIENT_ERR_DEVICE_110F0000               0x8000019au /* the device refused with its code 0x110f0000 */
#define CLIENT_ERR_DEVICE_110F0001               0x8000019bu /* the device refused with its code 0x110f0001 */
#define CLIENT_ERR_DEVICE_110F0002               0x8000019cu /* the device refused with its code 0x110f0002 */
#define CLIENT_ERR_DEVICE_110F0003               0x8000019du /* the device refused with its code 0x110f0003 */
#define CLIENT_ERR_LARGE_PICTURE_REFUSED         0x8000019eu /* the render refused the large-picture adjustment */
#define CLIENT_ERR_UPGRADE_FAILED                0x8000019fu /* the device's upgrade could not be started */
#define CLIENT_ERR_DEVICE_11100000               0x800001a0u /* the device refused with its code 0x11100000 */
#define CLIENT_ERR_DEVICE_11100001               0x800001a1u /* the device refused with its code 0x11100001 */
#define CLIENT_ERR_DEVICE_11100004               0x800001a2u /* the device refused with its code 0x11100004 */
#define CLIENT_ERR_DEVICE_11100005               0x800001a3u /* the device refused with its code 0x11100005 */
#define CLIENT_ERR_DEVICE_11100006               0x800001a4u /* the device refused with its code 0x11100006 */
#define CLIENT_ERR_DEVICE_11100008               0x800001a5u /* the device refused with its code 0x11100008 */
#define CLIENT_ERR_LOG_FILE_FAILED               0x800001a6u /* the log file settings cannot be applied */
/* a versioned record's dwSize is unusable, or the login type is invalid */
#define CLIENT_ERR_BAD_SIZE                      0x800001a7u
#define CLIENT_ERR_DEVICE_11160001               0x800001a8u /* the device refused with its code 0x11160001 */
#define CLIENT_ERR_SUB_REQUEST_FAILED            0x800001a9u /* a request of a batch failed */
#define CLIENT_ERR_TARGET_LACKS_METHOD           0x800001aau /* the addressed sub-device does not offer the method */
#define CLIENT_ERR_LOCAL_FILE_WRITE_FAILED       0x800001feu /* the local file cannot be written */
/* the device reports "Busy", or such an operation already runs */
#define CLIENT_ERR_BUSY                          0x800001ffu
/* the device refused the password change (its answer 14) */
#define CLIENT_ERR_PASSWORD_REFUSED_14           0x80000200u
/* the device refused the password change (its answer 13) */
#define CLIENT_ERR_PASSWORD_REFUSED_13           0x80000201u
#define CLIENT_ERR_CONFIG_DECLINED               0x80000202u /* the device answered 2 to a configuration exchange */
#define CLIENT_ERR_TALK_RECORD_FAILED            0x80000203u /* the render refused to record the talk's sound */
#define CLIENT_ERR_SERIAL_SEND_FAILED            0x80000204u /* the data cannot be sent to the serial port */
#define CLIENT_ERR_RETIRED                       0x80000205u /* the function is retired */
#define CLIENT_ERR_REPLY_TOO_LARGE               0x80000206u /* the reply does not fit the caller's buffer */
/* the device asks for authentication (also device code 0x0100300f) */
#define CLIENT_ERR_AUTH_REQUIRED                 0x80000207u
#define CLIENT_ERR_DEVICE_11010022               0x80000208u /* the device refused with its code 0x11010022 */
/* an encrypted reply or its plain text is not JSON, or its result is not a boolean */
#define CLIENT_ERR_SECURE_REPLY_BAD              0x800003f3u
#define CLIENT_ERR_DEVICE_111D0000               0x800003f4u /* the device refused with its code 0x111d0000 */
#define CLIENT_ERR_DEVICE_111D0001               0x800003f5u /* the device refused with its code 0x111d0001 */
#define CLIENT_ERR_DEVICE_111D0002               0x800003f6u /* the device refused with its code 0x111d0002 */
#define CLIENT_ERR_ENCRYPT_FAILED                0x800003f7u /* the request cannot be encrypted */
/* the device refused the account initialisation (device code 0x1101002c) */
#define CLIENT_ERR_ACCOUNT_INIT_REFUSED          0x800003f8u
/* the device refused the account initialisation (device code 0x1101002d) */
#define CLIENT_ERR_ACCOUNT_INIT_REFUSED_2        0x800003f9u
#define CLIENT_ERR_DEVICE_11230001               0x800003fau /* the device refused with its code 0x11230001 */
#define CLIENT_ERR_DEVICE_11230009               0x800003fbu /* the device refused with its code 0x11230009 */
#define CLIENT_ERR_DEVICE_1123000A               0x800003fcu /* the device refused with its code 0x1123000a */
/* the device answered busy to a control command, or a test or check it ran failed */
#define CLIENT_ERR_DEVICE_BUSY                   0x800003fdu
/* an encrypted reply cannot be decrypted (also device code 0x11230005) */
#define CLIENT_ERR_DECRYPT_FAILED                0x800003feu
#define CLIENT_ERR_DEVICE_1123000B               0x800003ffu /* the device refused with its code 0x1123000b */
/* a local-network search or device change had no socket to send its request on, or sending it
 * failed (the platform layer's code, passed on) */
#define CLIENT_ERR_SEARCH_NOT_SENT               0x90000001u
/* the request channel cannot be created (the platform layer's code, passed on) */
#define CLIENT_ERR_CHANNEL_NOT_CREATED           0x90000002u
/* the request packet cannot be built or sent (the platform layer's code, passed on) */
#define CLIENT_ERR_SEND_FAILED                   0x90002008u

/* Login failure numbers: what the logins write to `error` (0 on success) and
 * what the asynchronous login's callback receives. Each gives the last error
 * of the same name (CLIENT_LOGIN_FAIL_X, CLIENT_ERR_LOGIN_X), but for
 * CLIENT_LOGIN_FAIL_NOT_A_DEVICE, which gives CLIENT_ERR_BAD_REPLY; a number
 * not listed gives CLIENT_ERR_LOGIN_OTHER. Numbers 1, 2, 4 to 6 and 10 to 17
 * are the device's own refusal code plus 1. */
/* no login was sent: the SDK is not initialised, or an argument is missing
 * or too long (the last error says which), or the login type is unknown
 * (the last error is left as it was) */
#define CLIENT_LOGIN_FAIL_NOT_SENT        (-1)
#define CLIENT_LOGIN_FAIL_PASSWORD        1 /* the device refused the password */
#define CLIENT_LOGIN_FAIL_REFUSED_1       2 /* the device refused the login with its code 1 */
#define CLIENT_LOGIN_FAIL_NO_REPLY        3 /* no login reply within the wait time */
#define CLIENT_LOGIN_FAIL_REFUSED_3       4 /* the device refused the login with its code 3 */
#define CLIENT_LOGIN_FAIL_REFUSED_4       5 /* the device refused the login with its code 4 */
#define CLIENT_LOGIN_FAIL_REFUSED_5       6 /* the device refused the login with its code 5 */
#define CLIENT_LOGIN_FAIL_NO_DEVICE       7 /* the device object could not be created */
#define CLIENT_LOGIN_FAIL_SUBCONNECTION   8 /* a sub-connection failed */
#define CLIENT_LOGIN_FAIL_DISCONNECTED    9 /* no connection, or it ended before the login completed */
#define CLIENT_LOGIN_FAIL_REFUSED_9       10 /* the device refused the login with its code 9 */
/* the device accepts the login only over the third protocol (its port follows) */
#define CLIENT_LOGIN_FAIL_THIRD_PROTOCOL  11
#define CLIENT_LOGIN_FAIL_REFUSED_11      12 /* the device refused the login with its code 11 */
/* a cloud login's first reply asked for no digest; also the device's refusal code 12 */
#define CLIENT_LOGIN_FAIL_NO_CHALLENGE    13
/* the device refused the login with its code 13; last error CLIENT_ERR_LOGIN_OTHER */
#define CLIENT_LOGIN_FAIL_REFUSED_13      14
/* the device refused the login with its code 14; last error CLIENT_ERR_LOGIN_OTHER */
#define CLIENT_LOGIN_FAIL_REFUSED_14      15
/* the device refused the login with its code 15; last error CLIENT_ERR_LOGIN_OTHER */
#define CLIENT_LOGIN_FAIL_REFUSED_15      16
#define CLIENT_LOGIN_FAIL_REFUSED_16      17 /* the device refused the login with its code 16 */
/* the peer answered with bytes no device sends (an HTTP server or another
 * service listens on that port): the wait ends at once; last error
 * CLIENT_ERR_BAD_REPLY. Above every number a device's refusal code can give. */
#define CLIENT_LOGIN_FAIL_NOT_A_DEVICE    257

/* Events of the message callbacks (fMessCallBack, fMessCallBackEx1), by the
 * device's event name each stands for (given after it): the device reports
 * the name, the callback receives the command. Two names share 0x2143 and
 * two share 0x2178. */
#define CLIENT_EVENT_COIL_FAULT                        0x2119 /* "CoilFault" */
#define CLIENT_EVENT_OVERSPEED_EVENT                   0x2120 /* "OverspeedEvent" */
#define CLIENT_EVENT_DRIVER_CHECK_EVENT                0x2121 /* "DriverCheckEvent" */
#define CLIENT_EVENT_ENCLOSURE_EVENT                   0x2126 /* "EnclosureEvent" */
#define CLIENT_EVENT_BATTERY_LOW_POWER                 0x2134 /* "BatteryLowPower" */
#define CLIENT_EVENT_TEMPERATURE_ALARM                 0x2135 /* "TemperatureAlarm" */
#define CLIENT_EVENT_VBSM_INFO                         0x2141 /* "VBSMInfo" */
#define CLIENT_EVENT_VBSM_ALARM                        0x2142 /* "VBSMAlarm" */
#define CLIENT_EVENT_GPS                               0x2143 /* "GPS" */
#define CLIENT_EVENT_GPS_STATUS                        0x2143 /* "GPSStatus" */
#define CLIENT_EVENT_STORAGE_LOW_SPACE                 0x2145 /* "StorageLowSpace" */
#define CLIENT_EVENT_FAN_SPEED_ALARM                   0x2162 /* "FanSpeedAlarm" */
#define CLIENT_EVENT_STORAGE_FAILURE                   0x2163 /* "StorageFailure" */
#define CLIENT_EVENT_RECORD_FAILURE                    0x2164 /* "RecordFailure" */
#define CLIENT_EVENT_STORAGE_BREAKDOWN                 0x2165 /* "StorageBreakdown" */
#define CLIENT_EVENT_VIDEO_IN_INVALID                  0x2166 /* "VideoInInvalid" */
#define CLIENT_EVENT_VEHICLE_TURNOVER                  0x2167 /* "VehicleTurnover" */
#define CLIENT_EVENT_VEHICLE_COLLISION                 0x2168 /* "VehicleCollision" */
#define CLIENT_EVENT_VEHICLE_CONFIRM_INFO              0x2169 /* "VehicleConfirmInfo" */
#define CLIENT_EVENT_VEHICLE_LARGE_ANGLE               0x2170 /* "VehicleLargeAngle" */
#define CLIENT_EVENT_INVITE                            0x2171 /* "Invite" */
#define CLIENT_EVENT_ALARM_LOCAL                       0x2175 /* "AlarmLocal" */
#define CLIENT_EVENT_VIDEO_TIMING                      0x2176 /* "VideoTiming" */
#define CLIENT_EVENT_UPS_INFO_REPORT                   0x2177 /* "UPSInfoReport" */
#define CLIENT_EVENT_AUDIO_ABNORMAL_DETECTION          0x2178 /* "AudioAbnormalDetection" */
#define CLIENT_EVENT_AUDIO_ANOMALY                     0x2178 /* "AudioAnomaly" */
#define CLIENT_EVENT_AUDIO_MUTATION                    0x2179 /* "AudioMutation" */
#define CLIENT_EVENT_TYRE_INFO_EVENT                   0x2180 /* "TyreInfoEvent" */
#define CLIENT_EVENT_REGISTER_OFF                      0x2182 /* "RegisterOff" */
#define CLIENT_EVENT_ALARM_FALLING                     0x2184 /* "AlarmFalling" */
#define CLIENT_EVENT_CROSS_LINE_DETECTION              0x2188 /* "CrossLineDetection" */
#define CLIENT_EVENT_CROSS_REGION_DETECTION            0x2189 /* "CrossRegionDetection" */
#define CLIENT_EVENT_LEFT_DETECTION                    0x218A /* "LeftDetection" */
#define CLIENT_EVENT_FACE_DETECTION                    0x218B /* "FaceDetection" */
#define CLIENT_EVENT_ALARM_IPC                         0x218C /* "AlarmIPC" */
#define CLIENT_EVENT_TAKEN_AWAY_DETECTION              0x218D /* "TakenAwayDetection" */
#define CLIENT_EVENT_VIDEO_ABNORMAL_DETECTION          0x218E /* "VideoAbnormalDetection" */
#define CLIENT_EVENT_VIDEO_MOTION                      0x218F /* "VideoMotion" */
#define CLIENT_EVENT_HOT_PLUG                          0x2191 /* "HotPlug" */
#define CLIENT_EVENT_OIL4_G_FLOW_RATE                  0x2192 /* "Oil4GFlowRate" */
#define CLIENT_EVENT_MOVE_DETECTION                    0x2193 /* "MoveDetection" */
#define CLIENT_EVENT_WANDER_DETECTION                  0x2194 /* "WanderDetection" */
#define CLIENT_EVENT_CROSS_FENCE_DETECTION             0x2195 /* "CrossFenceDetection" */
#define CLIENT_EVENT_PARKING_DETECTION                 0x2196 /* "ParkingDetection" */
#define CLIENT_EVENT_RIOTER_DETECTION                  0x2197 /* "RioterDetection" */
#define CLIENT_EVENT_TRAFFIC_FLOW_INFO                 0x3009 /* "TrafficFlowInfo" */
#define CLIENT_EVENT_YUE_QING_LIGHTING_STATE           0x300D /* "YueQingLightingState" */
#define CLIENT_EVENT_STORAGE_NOT_EXIST                 0x3167 /* "StorageNotExist" */
#define CLIENT_EVENT_POWER_FAULT                       0x3172 /* "PowerFault" */
#define CLIENT_EVENT_CHASSIS_INTRUDED                  0x3173 /* "ChassisIntruded" */
#define CLIENT_EVENT_ALARM_EXTENDED                    0x3174 /* "AlarmExtended" */
#define CLIENT_EVENT_ARM_MODE_CHANGE                   0x3175 /* "ArmModeChange" */
#define CLIENT_EVENT_BYPASS_MODE_CHANGE                0x3176 /* "BypassModeChange" */
#define CLIENT_EVENT_DOOR_NOT_CLOSED                   0x3177 /* "DoorNotClosed" */
#define CLIENT_EVENT_BREAK_IN                          0x3178 /* "BreakIn" */
#define CLIENT_EVENT_REPEAT_ENTER                      0x3179 /* "RepeatEnter" */
#define CLIENT_EVENT_DURESS                            0x3180 /* "Duress" */
#define CLIENT_EVENT_ACCESS_CONTROL                    0x3181 /* "AccessControl" */
#define CLIENT_EVENT_EMERGENCY                         0x3182 /* "Emergency" */
#define CLIENT_EVENT_ALARM_INPUT_SOURCE_SIGNAL         0x3183 /* "AlarmInputSourceSignal" */
#define CLIENT_EVENT_ANALOG_ALARM                      0x3184 /* "AnalogAlarm" */
#define CLIENT_EVENT_DOOR_STATUS                       0x3185 /* "DoorStatus" */
#define CLIENT_EVENT_ACCESS_SNAP                       0x3186 /* "AccessSnap" */
#define CLIENT_EVENT_ALARM_CLEAR                       0x3187 /* "AlarmClear" */
#define CLIENT_EVENT_CID_EVENT                         0x3188 /* "CIDEvent" */
#define CLIENT_EVENT_HANGUP                            0x3189 /* "Hangup" */
#define CLIENT_EVENT_BANK_CARD_INSERT                  0x318A /* "BankCardInsert" */
#define CLIENT_EVENT_RC_EMERGENCY_CALL                 0x318B /* "RCEmergencyCall" */
#define CLIENT_EVENT_OPEN_DOOR_GROUP                   0x318C /* "OpenDoorGroup" */
#define CLIENT_EVENT_FINGERPRINT                       0x318D /* "Fingerprint" */
#define CLIENT_EVENT_SUB_SYSTEM_STATUS_CHANGE          0x318F /* "SubSystemStatusChange" */
#define CLIENT_EVENT_BATTERY_POWER                     0x3190 /* "BatteryPower" */
#define CLIENT_EVENT_BELL_STATUS                       0x3191 /* "BellStatus" */
#define CLIENT_EVENT_DEFENCE_STATUS_CHANGE             0x3192 /* "DefenceStatusChange" */
#define CLIENT_EVENT_TICKET_STATISTIC                  0x3193 /* "TicketStatistic" */
#define CLIENT_EVENT_LOGIN_FAILURE                     0x3194 /* "LoginFailure" */
#define CLIENT_EVENT_MODULE_LOST                       0x3195 /* "ModuleLost" */
#define CLIENT_EVENT_PSTN_BREAK_LINE                   0x3196 /* "PSTNBreakLine" */
#define CLIENT_EVENT_ANALOG_PULSE                      0x3197 /* "AnalogPulse" */
#define CLIENT_EVENT_MISSION_CONFIRM                   0x3198 /* "MissionConfirm" */
#define CLIENT_EVENT_DEVICE_MSG_NOTIFY                 0x3199 /* "DeviceMsgNotify" */
#define CLIENT_EVENT_VEHICLE_STANDING_OVER_TIME        0x319A /* "VehicleStandingOverTime" */
#define CLIENT_EVENT_ENCLOSURE_ALARM                   0x319B /* "EnclosureAlarm" */
#define CLIENT_EVENT_GUARD_DETECT                      0x319C /* "GuardDetect" */
#define CLIENT_EVENT_GUARD_INFO_UPDATE                 0x319D /* "GuardInfoUpdate" */
#define CLIENT_EVENT_NODE_ACTIVE                       0x319E /* "NodeActive" */
#define CLIENT_EVENT_VIDEO_STATIC                      0x319F /* "VideoStatic" */
#define CLIENT_EVENT_REGISTER_RE_ONLINE                0x31A0 /* "RegisterReOnline" */
#define CLIENT_EVENT_ISCSI_STATUS                      0x31A1 /* "ISCSIStatus" */
#define CLIENT_EVENT_SCADA_DEV_ALARM                   0x31A2 /* "SCADADevAlarm" */
#define CLIENT_EVENT_AUXILIARY_DEV_STATE               0x31A3 /* "AuxiliaryDevState" */
#define CLIENT_EVENT_PARKING_CARD                      0x31A4 /* "ParkingCard" */
#define CLIENT_EVENT_PROFILE_ALARM_TRANSMIT            0x31A5 /* "ProfileAlarmTransmit" */
#define CLIENT_EVENT_VEHICLE_ACC                       0x31A6 /* "VehicleACC" */
#define CLIENT_EVENT_TRAFFIC_SUSPICIOUS_CAR            0x31A7 /* "TrafficSuspiciousCar" */
#define CLIENT_EVENT_LOCK_STATUS                       0x31A8 /* "LockStatus" */
#define CLIENT_EVENT_FINACE_SCHEME                     0x31A9 /* "FinaceScheme" */
#define CLIENT_EVENT_HEAT_IMAGING_TEMPER               0x31AA /* "HeatImagingTemper" */
#define CLIENT_EVENT_IGNORE_INVITE                     0x31AB /* "IgnoreInvite" */
#define CLIENT_EVENT_BUS_SHARP_TURN                    0x31AC /* "BusSharpTurn" */
#define CLIENT_EVENT_BUS_SCRAM                         0x31AD /* "BusScram" */
#define CLIENT_EVENT_BUS_SHARP_ACCELERATE              0x31AE /* "BusSharpAccelerate" */
#define CLIENT_EVENT_BUS_SHARP_DECELERATE              0x31AF /* "BusSharpDecelerate" */
#define CLIENT_EVENT_ACCESS_CONTROL_CARD_OPERATE       0x31B0 /* "AccessControlCardOperate" */
#define CLIENT_EVENT_POLICE_CHECK                      0x31B1 /* "PoliceCheck" */
#define CLIENT_EVENT_NEW_FILE                          0x31B3 /* "NewFile" */
#define CLIENT_EVENT_FIRE_WARNING                      0x31B5 /* "FireWarning" */
#define CLIENT_EVENT_RECORD_LOSS                       0x31B6 /* "RecordLoss" */
#define CLIENT_EVENT_VIDEO_FRAME_LOSS                  0x31B7 /* "VideoFrameLoss" */
#define CLIENT_EVENT_RECORD_VOLUME_FAILURE             0x31B8 /* "RecordVolumeFailure" */
#define CLIENT_EVENT_SNAP_UPLOAD                       0x31B9 /* "SnapUpload" */
#define CLIENT_EVENT_AUDIO_DETECT                      0x31BA /* "AudioDetect" */
#define CLIENT_EVENT_UPLOAD_PIC                        0x31BB /* "UploadPic" */
#define CLIENT_EVENT_POS_MANAGE                        0x31BC /* "POSManage" */
#define CLIENT_EVENT_REMOTE_CONTROL_STATUS             0x31BD /* "RemoteControlStatus" */
#define CLIENT_EVENT_PASSENGER_CARD_CHECK              0x31BE /* "PassengerCardCheck" */
#define CLIENT_EVENT_SOUND_ALARM                       0x31BF /* "SoundAlarm" */
#define CLIENT_EVENT_LOCK_BREAK                        0x31C0 /* "LockBreak" */
#define CLIENT_EVENT_UPLOAD_PIC_FAIL                   0x31C5 /* "UploadPicFail" */
#define CLIENT_EVENT_FLOW_METER_INFO                   0x31C6 /* "FlowMeterInfo" */
#define CLIENT_EVENT_AROUD_WIFI_SEARCH                 0x31C7 /* "AroudWifiSearch" */
#define CLIENT_EVENT_WIRE_LESS_DEV_LOW_POWER           0x31C8 /* "WireLessDevLowPower" */
#define CLIENT_EVENT_PTZ_DIAGNOSES                     0x31C9 /* "PtzDiagnoses" */
#define CLIENT_EVENT_FLASH_LIGHT_FAULT                 0x31CA /* "FlashLightFault" */
#define CLIENT_EVENT_STROBOSCOPIC_LIGHT_FAULT          0x31CB /* "StroboscopicLightFault" */
#define CLIENT_EVENT_NUMBER_STAT                       0x31CC /* "NumberStat" */
#define CLIENT_EVENT_BUF_DROP_FRAME                    0x31CD /* "BufDropFrame" */
#define CLIENT_EVENT_VIDEO_UN_FOCUS                    0x31CE /* "VideoUnFocus" */
#define CLIENT_EVENT_DOUBLE_DEV_VERSION_ABNORMAL       0x31CF /* "DoubleDevVersionAbnormal" */
#define CLIENT_EVENT_DCS_SWTICH                        0x31D0 /* "DCSSwtich" */
#define CLIENT_EVENT_RADAR_CONNECT_STATE               0x31D1 /* "RadarConnectState" */
#define CLIENT_EVENT_DEFENCE_ARM_MODE_CHANGE           0x31D2 /* "DefenceArmModeChange" */
#define CLIENT_EVENT_ALARM_SUB_SYSTEM_STATUS           0x31D3 /* "AlarmSubSystemStatus" */
#define CLIENT_EVENT_RFID_INFO                         0x31D4 /* "RFIDInfo" */
#define CLIENT_EVENT_SMOKE_DETECTION                   0x31D5 /* "SmokeDetection" */
#define CLIENT_EVENT_BETWEEN_RULES_TEMPER_DIFF_ALARM   0x31D6 /* "BetweenRulesTemperDiffAlarm" */
#define CLIENT_EVENT_TRAFFIC_PICTURE_ANALYSE           0x31D7 /* "TrafficPictureAnalyse" */
#define CLIENT_EVENT_HOT_SPOT_WARNING                  0x31D8 /* "HotSpotWarning" */
#define CLIENT_EVENT_COLD_SPOT_WARNING                 0x31D9 /* "ColdSpotWarning" */
#define CLIENT_EVENT_FIRE_WARNING_INFO                 0x31DA /* "FireWarningInfo" */
#define CLIENT_EVENT_FACE_OVER_HEATING                 0x31DB /* "FaceOverHeating" */
#define CLIENT_EVENT_SENSOR_ABNORMAL                   0x31DC /* "SensorAbnormal" */
#define CLIENT_EVENT_PATIENT_DETECTION                 0x31DE /* "PatientDetection" */
#define CLIENT_EVENT_RADAR_HIGH_SPEED                  0x31DF /* "RadarHighSpeed" */
#define CLIENT_EVENT_POLLING_ALARM                     0x31E0 /* "PollingAlarm" */
#define CLIENT_EVENT_TRAFFIC_STROBE_STATE              0x31E2 /* "TrafficStrobeState" */
#define CLIENT_EVENT_TELEPHONE_CHECK                   0x31E3 /* "TelephoneCheck" */
#define CLIENT_EVENT_PASTE_DETECTION                   0x31E4 /* "PasteDetection" */
#define CLIENT_EVENT_SHOOTING_SCORE_RECOGNITION        0x31E5 /* "ShootingScoreRecognition" */
#define CLIENT_EVENT_SWIPE_OVER_TIME                   0x31E6 /* "SwipeOverTime" */
#define CLIENT_EVENT_DRIVING_WITHOUT_CARD              0x31E7 /* "DrivingWithoutCard" */
#define CLIENT_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT  0x31E8 /* "TrafficPedestrianRunRedLight" */
#define CLIENT_EVENT_FIGHT_DETECTION                   0x31E9 /* "FightDetection" */
#define CLIENT_EVENT_OIL4_G_OVER_FLOW                  0x31EA /* "Oil4GOverFlow" */
#define CLIENT_EVENT_ACCESS_IDENTIFY                   0x31EB /* "AccessIdentify" */
#define CLIENT_EVENT_POWER_SWITCHER_ALARM              0x31EC /* "PowerSwitcherAlarm" */
#define CLIENT_EVENT_SCENE_CHANGE                      0x31ED /* "SceneChange" */
#define CLIENT_EVENT_AROUD_WIFI_VIRTUAL_INFO           0x31EF /* "AroudWifiVirtualInfo" */
#define CLIENT_EVENT_TRAFFIC_OVER_SPEED                0x31F0 /* "TrafficOverSpeed" */
#define CLIENT_EVENT_TRAFFIC_UNDER_SPEED               0x31F1 /* "TrafficUnderSpeed" */
#define CLIENT_EVENT_TRAFFIC_PEDESTRAIN                0x31F2 /* "TrafficPedestrain" */
#define CLIENT_EVENT_TRAFFIC_JAM                       0x31F3 /* "TrafficJam" */
#define CLIENT_EVENT_TRAFFIC_PARKING                   0x31F4 /* "TrafficParking" */
#define CLIENT_EVENT_TRAFFIC_THROW                     0x31F5 /* "TrafficThrow" */
#define CLIENT_EVENT_TRAFFIC_RETROGRADE                0x31F6 /* "TrafficRetrograde" */
#define CLIENT_EVENT_CALL_NO_ANSWERED                  0x31F8 /* "CallNoAnswered" */
#define CLIENT_EVENT_RETROGRADE_DETECTION              0x31FA /* "RetrogradeDetection" */
#define CLIENT_EVENT_AIO_APP_CONFIG_EVENT              0x31FB /* "AIOAppConfigEvent" */
#define CLIENT_EVENT_ALARM_RAID                        0x31FC /* "AlarmRaid" */
#define CLIENT_EVENT_STORAGE_IPC_FAILURE               0x31FD /* "StorageIPCFailure" */
#define CLIENT_EVENT_DEV_STAY                          0x31FE /* "DevStay" */
#define CLIENT_EVENT_SUB_WAY_DOOR_STATE                0x31FF /* "SubWayDoorState" */
#define CLIENT_EVENT_SUB_WAY_PECE_SWITCH               0x3200 /* "SubWayPECESwitch" */
#define CLIENT_EVENT_SUB_WAY_FIRE_ALARM                0x3201 /* "SubWayFireAlarm" */
#define CLIENT_EVENT_SUB_WAY_EMER_HANDLE               0x3202 /* "SubWayEmerHandle" */
#define CLIENT_EVENT_SUB_WAY_CAB_COVER                 0x3203 /* "SubWayCabCover" */
#define CLIENT_EVENT_SUB_WAY_DERA_OBST                 0x3204 /* "SubWayDeraObst" */
#define CLIENT_EVENT_SUB_WAY_PECU_CALL                 0x3205 /* "SubWayPECUCall" */
#define CLIENT_EVENT_ALARM_BOX                         0x3206 /* "AlarmBox" */
#define CLIENT_EVENT_DOOR_CLOSED_MANUALLY              0x3207 /* "DoorClosedManually" */
#define CLIENT_EVENT_DOOR_NOT_CLOSED_LONG_TIME         0x3208 /* "DoorNotClosedLongTime" */
#define CLIENT_EVENT_UNDER_VOLTAGE                     0x3209 /* "UnderVoltage" */
#define CLIENT_EVENT_OVER_VOLTAGE                      0x320A /* "OverVoltage" */
#define CLIENT_EVENT_ALARM_CUT_LINE                    0x320B /* "AlarmCutLine" */
#define CLIENT_EVENT_WIDE_VIEW_REGION                  0x320D /* "WideViewRegion" */
#define CLIENT_EVENT_FIBRE_OPTIC_ABORT                 0x320E /* "FibreOpticAbort" */
#define CLIENT_EVENT_TAIL_DETECTION                    0x320F /* "TailDetection" */
#define CLIENT_EVENT_BIT_RATES_OVER_LIMIT              0x3210 /* "BitRatesOverLimit" */
#define CLIENT_EVENT_RECORD                            0x3211 /* "Record" */
#define CLIENT_EVENT_HIGH_DECIBEL                      0x3212 /* "HighDecibel" */
#define CLIENT_EVENT_SHAKE_DETECTION                   0x3213 /* "ShakeDetection" */
#define CLIENT_EVENT_TUMBLE_DETECTION                  0x3214 /* "TumbleDetection" */
#define CLIENT_EVENT_MALICIOUS_ACCESS_CONTROL          0x3215 /* "MaliciousAccessControl" */
#define CLIENT_EVENT_USER_ID_REGISTER                  0x3216 /* "UserIDRegister" */
#define CLIENT_EVENT_REVERSE_LOCK                      0x3217 /* "ReverseLock" */
#define CLIENT_EVENT_USER_ID_DELETE                    0x3218 /* "UserIDDelete" */
#define CLIENT_EVENT_DOOR_BELL                         0x3219 /* "DoorBell" */
#define CLIENT_EVENT_WIRE_LESS_DEV_FACTORY_RESET       0x321A /* "WireLessDevFactoryReset" */
#define CLIENT_EVENT_POLICE_RECORD_PROGRESS            0x321B /* "PoliceRecordProgress" */
#define CLIENT_EVENT_POLICE_PLUGIN                     0x321C /* "PolicePlugin" */
#define CLIENT_EVENT_GPS_NOT_ALIGNED                   0x321D /* "GpsNotAligned" */
#define CLIENT_EVENT_WIRE_LESS_NOT_CONNECTED           0x321E /* "WireLessNotConnected" */
#define CLIENT_EVENT_CABINET                           0x321F /* "Cabinet" */
#define CLIENT_EVENT_SWITCH_SCREEN                     0x3220 /* "SwitchScreen" */
#define CLIENT_EVENT_NEAR_DISTANCE_DETECTION           0x3221 /* "NearDistanceDetection" */
#define CLIENT_EVENT_MAN_STAND_DETECTION               0x3222 /* "ManStandDetection" */
#define CLIENT_EVENT_MAN_NUM_DETECTION                 0x3223 /* "ManNumDetection" */
#define CLIENT_EVENT_MCS_GENERAL_CAPACITY_LOW          0x3224 /* "MCSGeneralCapacityLow" */
#define CLIENT_EVENT_MCS_DATA_NODE_OFFLINE             0x3225 /* "MCSDataNodeOffline" */
#define CLIENT_EVENT_MCS_DISK_OFFLINE                  0x3226 /* "MCSDiskOffline" */
#define CLIENT_EVENT_MCS_DISK_SLOW                     0x3227 /* "MCSDiskSlow" */
#define CLIENT_EVENT_MCS_DISK_BROKEN                   0x3228 /* "MCSDiskBroken" */
#define CLIENT_EVENT_MCS_DISK_UNKNOW_ERROR             0x3229 /* "MCSDiskUnknowError" */
#define CLIENT_EVENT_MCS_METADATA_SERVER_ABNORMAL      0x322A /* "MCSMetadataServerAbnormal" */
#define CLIENT_EVENT_MCS_CATALOG_SERVER_ABNORMAL       0x322B /* "MCSCatalogServerAbnormal" */
#define CLIENT_EVENT_MCS_GENERAL_CAPACITY_RESUME       0x322C /* "MCSGeneralCapacityResume" */
#define CLIENT_EVENT_MCS_DATA_NODE_ONLINE              0x322D /* "MCSDataNodeOnline" */
#define CLIENT_EVENT_MCS_DISK_ONLINE                   0x322E /* "MCSDiskOnline" */
#define CLIENT_EVENT_MCS_METADATA_SLAVE_ONLINE         0x322F /* "MCSMetadataSlaveOnline" */
#define CLIENT_EVENT_MCS_CATALOG_SERVER_ONLINE         0x3230 /* "MCSCatalogServerOnline" */
#define CLIENT_EVENT_OFFLINE_LOG_SYNC                  0x3231 /* "OfflineLogSync" */
#define CLIENT_EVENT_UPGRADE                           0x3232 /* "Upgrade" */

/* Further events a caller names when it resets or clears an alarm. */
#define CLIENT_EVENT_CARD_RECORD                       0x318E /* "CardRecord" */
#define CLIENT_EVENT_ALARM_NET                         0x31B2 /* "AlarmNet" */
#define CLIENT_EVENT_VIDEO_MOTION_EVENT                0x320C /* "VideoMotion" as a resettable event */

/* Alarms of the message callbacks from the device's older alarm reports,
 * by the event name the library resets them with. The data is one flag byte
 * per channel or input unless a record is named. */
#define CLIENT_ALARM_LOCAL               0x2101 /* "AlarmLocal": the alarm inputs */
#define CLIENT_ALARM_VIDEO_MOTION        0x2102 /* "VideoMotion": motion, per channel */
#define CLIENT_ALARM_VIDEO_LOSS          0x2103 /* "VideoLoss": video lost, per channel */
#define CLIENT_ALARM_VIDEO_BLIND         0x2104 /* "VideoBlind": video blinded, per channel */
#define CLIENT_ALARM_AUDIO_DETECT        0x2105 /* "AudioDetect": sound detected, per channel */
#define CLIENT_ALARM_STORAGE_LOW_SPACE   0x2106 /* "StorageLowSpace": one byte */
#define CLIENT_ALARM_STORAGE_FAILURE     0x2107 /* "StorageFailure": one byte per disk */
#define CLIENT_ALARM_EMERGENCY           0x210B /* "Emergency" */
#define CLIENT_ALARM_RECORD              0x2116 /* "Record" */
#define CLIENT_ALARM_REBOOT              0x2118 /* "Reboot": no data */
#define CLIENT_ALARM_NET_MONITOR_ABORT   0x2132 /* "NetMonitorAbort" */
#define CLIENT_ALARM_STORAGE_STATE       0x213E /* "StorageState" */

/* Further alarms of the device's alarm reports that no event name stands
 * for, by their number: what the callback's data holds. */
#define CLIENT_ALARM_210D                0x210D /* audio detection (reset as "AudioDetect"): the audio record */
#define CLIENT_ALARM_212C                0x212C /* a 156-byte record */
#define CLIENT_ALARM_212D                0x212D /* a 668-byte traffic record */
#define CLIENT_ALARM_212E                0x212E /* a 160-byte record */
#define CLIENT_ALARM_212F                0x212F /* a 164-byte record */
#define CLIENT_ALARM_2130                0x2130 /* a list of items */
#define CLIENT_ALARM_2131                0x2131 /* a list of items (reset as "StorageFailure") */
#define CLIENT_ALARM_2133                0x2133 /* type 101 with header byte 8 = 5: three 32-bit values */
#define CLIENT_ALARM_2136                0x2136 /* a 36-byte record */
#define CLIENT_ALARM_2137                0x2137 /* a record of the first of four related reports */
#define CLIENT_ALARM_2138                0x2138 /* the second of those four */
#define CLIENT_ALARM_2139                0x2139 /* the third of those four */
#define CLIENT_ALARM_213A                0x213A /* the fourth of those four */
#define CLIENT_ALARM_213C                0x213C /* a 60-byte vehicle record */
#define CLIENT_ALARM_213F                0x213F /* a list of items */
#define CLIENT_ALARM_2140                0x2140 /* a 296-byte record */
#define CLIENT_ALARM_2144                0x2144 /* an 8-byte record */
#define CLIENT_ALARM_2160                0x2160 /* the data flux of alarm type 144 */
#define CLIENT_ALARM_2161                0x2161 /* the data flux of alarm type 145 */
#define CLIENT_ALARM_2181                0x2181 /* a 36-byte record with its channel */
#define CLIENT_ALARM_2183                0x2183 /* a 32-byte record */

/* The alarms by the device's own alarm number n: a GPS status lists n in its
 * "AlarmPoints", the older alarm packets carry n + 100 as their type. */
#define CLIENT_ALARM_TYPE_1              0x2101
#define CLIENT_ALARM_TYPE_2              0x2102
#define CLIENT_ALARM_TYPE_3              0x2103
#define CLIENT_ALARM_TYPE_4              0x2104
#define CLIENT_ALARM_TYPE_5              0x2105
#define CLIENT_ALARM_TYPE_6              0x2106
#define CLIENT_ALARM_TYPE_7              0x2107
#define CLIENT_ALARM_TYPE_10             0x210A
#define CLIENT_ALARM_TYPE_11             0x210B
#define CLIENT_ALARM_TYPE_12             0x210C
#define CLIENT_ALARM_TYPE_13             0x210F
#define CLIENT_ALARM_TYPE_14             0x2110
#define CLIENT_ALARM_TYPE_15             0x2111
#define CLIENT_ALARM_TYPE_16             0x2112
#define CLIENT_ALARM_TYPE_17             0x2114
#define CLIENT_ALARM_TYPE_18             0x2116
#define CLIENT_ALARM_TYPE_19             0x2118
#define CLIENT_ALARM_TYPE_20             0x2117
#define CLIENT_ALARM_TYPE_22             0x2122
#define CLIENT_ALARM_TYPE_23             0x2123
#define CLIENT_ALARM_TYPE_25             0x2119
#define CLIENT_ALARM_TYPE_26             0x211A
#define CLIENT_ALARM_TYPE_27             0x211B
#define CLIENT_ALARM_TYPE_28             0x211C
#define CLIENT_ALARM_TYPE_30             0x211E
#define CLIENT_ALARM_TYPE_32             0x211F
#define CLIENT_ALARM_TYPE_33             0x2120
#define CLIENT_ALARM_TYPE_34             0x2121
#define CLIENT_ALARM_TYPE_35             0x2124
#define CLIENT_ALARM_TYPE_36             0x2125
#define CLIENT_ALARM_TYPE_156            0x210E
#define CLIENT_ALARM_TYPE_161            0x2113
#define CLIENT_ALARM_TYPE_162            0x2115
#define CLIENT_ALARM_TYPE_164            0x211D
#define CLIENT_ALARM_TYPE_165            0x2126
#define CLIENT_ALARM_TYPE_166            0x2127
#define CLIENT_ALARM_TYPE_167            0x2128
#define CLIENT_ALARM_TYPE_168            0x212A
#define CLIENT_ALARM_TYPE_169            0x212B
#define CLIENT_ALARM_TYPE_170            0x2129
#define CLIENT_ALARM_TYPE_194            0x2185
#define CLIENT_ALARM_TYPE_202            0x2187

/* The older alarm states a device pushes, by the state's type in the packet
 * (the data as the packet carries it, the flags of type 4 one byte each). */
#define CLIENT_ALARM_STATE_TYPE_0        0x1100
#define CLIENT_ALARM_STATE_TYPE_3        0x1101
#define CLIENT_ALARM_STATE_TYPE_2        0x1102
#define CLIENT_ALARM_STATE_TYPE_1        0x1103
#define CLIENT_ALARM_STATE_TYPE_4        0x1104
#define CLIENT_ALARM_STATE_TYPE_5        0x1105

/* What the device's connection reports through the message callbacks. */
/* a configuration changed on the device: its type, sub-type and two values */
#define CLIENT_DEVICE_EVENT_CONFIG_CHANGED 0x3000
#define CLIENT_DEVICE_EVENT_REPORT_0     0x3001 /* the connection's report 0, without data */
#define CLIENT_DEVICE_EVENT_REPORT_2     0x3002 /* the connection's report 2, without data */
#define CLIENT_DEVICE_EVENT_REPORT_3     0x3003 /* the connection's report 3, without data */
#define CLIENT_DEVICE_EVENT_REPORT_4     0x3004 /* the connection's report 4, without data */
#define CLIENT_DEVICE_EVENT_TEXT         0x3005 /* a text the device sent */
#define CLIENT_DEVICE_EVENT_RELOGIN_FAILED 0x3006 /* a re-login failed: 4 bytes, the login failure number */
#define CLIENT_DEVICE_EVENT_STATUS_9     0x3007 /* the connection's status report 9: a 32-bit, then a 64-bit value */
#define CLIENT_DEVICE_EVENT_STATUS_10    0x3008 /* the connection's status report 10: as STATUS_9 */
/* the device's answer to a talk: its first value a last error (CLIENT_ERR_TALK_...) or 0 */
#define CLIENT_DEVICE_EVENT_TALK_RESULT  0x300B
#define CLIENT_DEVICE_EVENT_REPORT_12    0x300C /* the connection's report 12, without data */

/* Commands of the alarm server's callback (fServiceCallBack), by the alarm
 * type the pushing device wrote in its packet. */
#define CLIENT_ALARM_SERVER_TYPE_1       0x4000 /* type 1 without "mac": the common record */
#define CLIENT_ALARM_SERVER_TYPE_2       0x4001
#define CLIENT_ALARM_SERVER_TYPE_3       0x4002
#define CLIENT_ALARM_SERVER_TYPE_4       0x4003
#define CLIENT_ALARM_SERVER_TYPE_5       0x4004
#define CLIENT_ALARM_SERVER_TYPE_6       0x4005
#define CLIENT_ALARM_SERVER_TYPE_7       0x4006
#define CLIENT_ALARM_SERVER_TYPE_9       0x400B /* with "DeAlarm index" */
#define CLIENT_ALARM_SERVER_TYPE_120     0x400C /* its address the "Global IP" */
#define CLIENT_ALARM_SERVER_TYPE_182     0x400D /* the analysis record, or the common record */
#define CLIENT_ALARM_SERVER_TEMPERATURE  0x400E /* type 172: the temperature record */
#define CLIENT_ALARM_SERVER_PICTURE      0x400F /* type 1 with "mac": the picture record */
#define CLIENT_ALARM_SERVER_LOGIN_FAILURE 0x4010 /* type 24: the login-failure record */
#define CLIENT_ALARM_SERVER_TYPE_121     0x4011 /* the first 512 bytes of the body */
#define CLIENT_ALARM_SERVER_TYPE_38      0x4012
#define CLIENT_ALARM_SERVER_TYPE_122     0x4013
#define CLIENT_ALARM_SERVER_TYPE_123     0x4014
#define CLIENT_ALARM_SERVER_TYPE_167     0x4015
#define CLIENT_ALARM_SERVER_TYPE_15      0x4016

/* Analysis event types: the dwAlarmType that CLIENT_RealLoadPicture,
 * CLIENT_RealLoadPictureEx and CLIENT_LoadOffLineFile take (EVENT_IVS_ALL for
 * every type) and that fRealLoadPicCallBack delivers, and the dwRuleType of
 * an analysis rule. Each names the device's word for it, the record the
 * callback's pAlarmInfo points to and, for a type a rule can have, the rule's
 * record in the rule buffer of "VideoAnalyseRule". A type without a record
 * is delivered without pAlarmInfo. */
enum CLIENT_ANALYSE_EVENT_TYPE {
    EVENT_IVS_ALL = 0x001, /* "All" */
    /* "CrossLineDetection": tagDEV_EVENT_CROSSLINEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_CROSSLINE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_CROSSLINEDETECTION = 0x002,
    /* "CrossRegionDetection": tagDEV_EVENT_CROSSREGIONDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_CROSSREGION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_CROSSREGIONDETECTION = 0x003,
    /* "PasteDetection": tagDEV_EVENT_PASTEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_FIRE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_PASTEDETECTION = 0x004,
    /* "LeftDetection": tagDEV_EVENT_LEFTDETECTION_INFO (IntelligentSdk.h); rule tagCFG_LEFT_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_LEFTDETECTION = 0x005,
    /* "StayDetection": tagDEV_EVENT_STAYDETECTION_INFO (IntelligentSdk.h); rule tagCFG_STAY_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_STAYDETECTION = 0x006,
    /* "WanderDetection": tagDEV_EVENT_WANDERDETECTION_INFO (IntelligentSdk.h); rule tagCFG_STAY_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_WANDERDETECTION = 0x007,
    /* "Preservation": tagDEV_EVENT_PRESERVATION_INFO (IntelligentSdk.h); rule tagCFG_PRESERVATION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_PRESERVATION = 0x008,
    /* "MoveDetection": tagDEV_EVENT_MOVEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_MOVE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_MOVEDETECTION = 0x009,
    /* "TailDetection": tagDEV_EVENT_TAILDETECTION_INFO (IntelligentSdk.h); rule tagCFG_PRESERVATION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TAILDETECTION = 0x00A,
    /* "RioterDetection": tagDEV_EVENT_RIOTERDETECTION_INFO (IntelligentSdk.h); rule tagCFG_RIOTER_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_RIOTERDETECTION = 0x00B,
    /* "FireDetection": tagDEV_EVENT_FIREDETECTION_INFO (IntelligentSdk.h); rule tagCFG_FIRE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_FIREDETECTION = 0x00C,
    /* "SmokeDetection": tagDEV_EVENT_SMOKEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_FIRE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_SMOKEDETECTION = 0x00D,
    /* "FightDetection": tagDEV_EVENT_FIGHTDETECTION_INFO (IntelligentSdk.h); rule tagCFG_FIGHT_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_FIGHTDETECTION = 0x00E,
    /* "FlowStat": tagDEV_EVENT_FLOWSTAT_INFO (DeviceSdk.h); rule tagCFG_FLOWSTAT_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_FLOWSTAT = 0x00F,
    /* "NumberStat": tagDEV_EVENT_NUMBERSTAT_INFO (DeviceSdk.h); rule tagCFG_NUMBERSTAT_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_NUMBERSTAT = 0x010,
    EVENT_IVS_CAMERA_COVERD_DETECTION = 0x011, /* "CameraCoverdDetection" */
    EVENT_IVS_CAMERA_MOVED_DETECTION = 0x012, /* "CameraMovedDetection" */
    /* "VideoAbnormalDetection": tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO (DeviceSdk.h); rule
     * tagCFG_VIDEOABNORMALDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_VIDEOABNORMALDETECTION = 0x013,
    EVENT_IVS_VIDEO_BAD_DETECTION = 0x014, /* "VideoBadDetection" */
    /* "TrafficControl": tagDEV_EVENT_TRAFFIC_CONTROL_INFO (TrafficSdk.h); rule tagCFG_TRAFFICCONTROL_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFICCONTROL = 0x015,
    /* "TrafficAccident": tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO (TrafficSdk.h); rule tagCFG_TRAACCIDENT_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFICACCIDENT = 0x016,
    /* "TrafficJunction": tagDEV_EVENT_TRAFFICJUNCTION_INFO (TrafficSdk.h); rule tagCFG_TRAJUNCTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFICJUNCTION = 0x017,
    /* "TrafficGate": tagDEV_EVENT_TRAFFIC_GATE_INFO (TrafficSdk.h); rule tagCFG_TRAFFICGATE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFICGATE = 0x018,
    EVENT_IVS_TRAFFIC_SNAPSHOT = 0x019, /* "TrafficSnapshot": tagDEV_EVENT_TRAFFICSNAPSHOT_INFO (IntelligentSdk.h) */
    /* "FaceDetection": tagDEV_EVENT_FACEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_FACEDETECT_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_FACEDETECT = 0x01A,
    /* "TrafficJam": tagDEV_EVENT_TRAFFICJAM_INFO (IntelligentSdk.h); rule tagCFG_TRAFFICJAM_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFICJAM = 0x01B,
    /* "TrafficRunRedLight": tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_RUNREDLIGHT_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_RUNREDLIGHT = 0x100,
    /* "TrafficOverLine": tagDEV_EVENT_TRAFFIC_OVERLINE_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_OVERLINE = 0x101,
    /* "TrafficRetrograde": tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_RETROGRADE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_RETROGRADE = 0x102,
    /* "TrafficTurnLeft": tagDEV_EVENT_TRAFFIC_TURNLEFT_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_TURNLEFT = 0x103,
    /* "TrafficTurnRight": tagDEV_EVENT_TRAFFIC_TURNRIGHT_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_TURNRIGHT = 0x104,
    /* "TrafficU-Turn": tagDEV_EVENT_TRAFFIC_UTURN_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_UTURN_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_UTURN = 0x105,
    /* "TrafficOverSpeed": tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_OVERSPEED_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_OVERSPEED = 0x106,
    /* "TrafficUnderSpeed": tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_OVERSPEED_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_UNDERSPEED = 0x107,
    /* "TrafficParking": tagDEV_EVENT_TRAFFIC_PARKING_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_PARKING_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PARKING = 0x108,
    /* "TrafficWrongRoute": tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_WRONGROUTE = 0x109,
    /* "TrafficCrossLane": tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_CROSSLANE = 0x10A,
    /* "TrafficOverYellowLine": tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_OVERYELLOWLINE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_OVERYELLOWLINE = 0x10B,
    /* "TrafficDrivingOnShoulder": tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVING_ON_SHOULDER = 0x10C,
    /* "TrafficYellowInRoute" or "TrafficYellowPlateInLane": tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO
     * (IntelligentSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_YELLOWPLATEINLANE = 0x10E,
    /* "TrafficPedestrainPriority": tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PEDESTRAINPRIORITY = 0x10F,
    /* "ElectroSparkDetection": tagDEV_EVENT_ELECTROSPARKDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_PRESERVATION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_ELECTROSPARKDETECTION = 0x110,
    /* "TrafficNoPassing": tagDEV_EVENT_TRAFFIC_NOPASSING_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_NO_PASSING = 0x111,
    /* "RunDetection": tagDEV_EVENT_RUNDETECTION_INFO (IntelligentSdk.h); rule tagCFG_ABNORMALRUNDETECTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_ABNORMALRUNDETECTION = 0x112,
    /* "RetrogradeDetection": tagDEV_EVENT_RETROGRADEDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_RETROGRADEDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_RETROGRADEDETECTION = 0x113,
    /* "InRegionDetection": tagDEV_EVENT_INREGIONDETECTION_INFO (IntelligentSdk.h) */
    EVENT_IVS_IN_REGION_DETECTION = 0x114,
    /* "TakenAwayDetection": tagDEV_EVENT_TAKENAWAYDETECTION_INFO (IntelligentSdk.h); rule tagCFG_LEFT_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TAKENAWAYDETECTION = 0x115,
    /* "ParkingDetection": tagDEV_EVENT_PARKINGDETECTION_INFO (IntelligentSdk.h); rule tagCFG_LEFT_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_PARKINGDETECTION = 0x116,
    /* "FaceRecognition": tagDEV_EVENT_FACERECOGNITION_INFO (FaceRecognitionSdk.h); rule tagCFG_FACERECOGNITION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_FACERECOGNITION = 0x117,
    /* "TrafficManualSnap": tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_MANUAL_SNAP = 0x118,
    EVENT_IVS_TRAFFIC_FLOW_STAT = 0x119, /* "TrafficFlowStat": tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO (StatisticsSdk.h) */
    EVENT_IVS_TRAFFIC_STAY = 0x11A, /* "TrafficStay": tagDEV_EVENT_TRAFFIC_STAY_INFO (IntelligentSdk.h) */
    /* "TrafficVehicleInRoute": tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_WRONGROUTE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_VEHICLEINROUTE = 0x11B,
    EVENT_IVS_VIDEO_MOTION = 0x11C, /* "VideoMotion": tagDEV_EVENT_ALARM_INFO (IntelligentSdk.h) */
    EVENT_IVS_ALARM_LOCAL = 0x11D, /* "AlarmLocal": tagDEV_EVENT_ALARM_INFO (IntelligentSdk.h) */
    /* "PrisonerRiseDetection": tagDEV_EVENT_PRISONERRISEDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_PRISONRISEDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_PRISONERRISEDETECTION = 0x11E,
    /* "CrossFenceDetection": tagDEV_EVENT_CROSSFENCEDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_CROSSFENCEDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_CROSSFENCEDETECTION = 0x11F,
    EVENT_IVS_TRAFFIC_TOLLGATE = 0x120, /* "TrafficTollGate": rule tagCFG_TRAFFICTOLLGATE_INFO (AnalyseRulesSdk.h) */
    /* "DensityDetection": DEV_EVENT_DENSITYDETECTION_INFO (IntelligentSdk.h); rule tagCFG_DENSITYDETECTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_DENSITYDETECTION = 0x121,
    EVENT_IVS_VIDEO_DIAGNOSIE_RESULT = 0x122, /* "VideoDiagnosieResult" */
    /* "QueueDetection": tagDEV_EVENT_QUEUEDETECTION_INFO (IntelligentSdk.h); rule tagCFG_IVS_QUEUEDETECTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_QUEUEDETECTION = 0x123,
    /* "TrafficVehicleInBusRoute": tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_VEHICLEINBUSROUTE = 0x124,
    /* "TrafficBacking": tagDEV_EVENT_TRAFFIC_BACKING_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_WRONGROUTE_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_BACKING = 0x125,
    /* "AudioAbnormalDetection": tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_AUDIO_ABNORMALDETECTION = 0x126,
    /* "TrafficRunYellowLight": tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_RUN_YELLOW_LIGHT = 0x127,
    /* "ClimbDetection": tagDEV_EVENT_IVS_CLIMB_INFO (IntelligentSdk.h); rule tagCFG_IVS_CLIMBDETECTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_CLIMBDETECTION = 0x128,
    /* "LeaveDetection": tagDEV_EVENT_IVS_LEAVE_INFO (IntelligentSdk.h); rule tagCFG_IVS_LEAVEDETECTION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_LEAVEDETECTION = 0x129,
    /* "TrafficParkingOnYellowBox": tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PARKINGONYELLOWBOX = 0x12A,
    /* "TrafficParkingSpaceParking": tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PARKINGSPACEPARKING = 0x12B,
    /* "TrafficParkingSpaceNoParking": tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PARKINGSPACENOPARKING = 0x12C,
    /* "TrafficPedestrain": tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_PEDESTRAIN_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PEDESTRAIN = 0x12D,
    /* "TrafficThrow": tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO (TrafficSdk.h); rule tagCFG_TRAFFIC_PEDESTRAIN_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_THROW = 0x12E,
    /* "TrafficIdle": tagDEV_EVENT_TRAFFIC_IDLE_INFO (TrafficSdk.h); rule tagCFG_TRAFFICJAM_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_IDLE = 0x12F,
    EVENT_IVS_VEHICLE_ACC = 0x130, /* "VehicleACC": tagDEV_EVENT_VEHICLEACC_INFO (FieldPeripheralSdk.h) */
    /* "VehicleTurnover": tagDEV_EVENT_VEHICLETURNOVER_INFO (FieldPeripheralSdk.h) */
    EVENT_IVS_VEHICLE_TURNOVER = 0x131,
    /* "VehicleCollision": tagDEV_EVENT_VEHICLETURNOVER_INFO (FieldPeripheralSdk.h) */
    EVENT_IVS_VEHICLE_COLLISION = 0x132,
    EVENT_IVS_VEHICLE_LARGE_ANGLE = 0x133, /* "VehicleLargeAngle" */
    /* "TrafficParkingSpaceOverLine": tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO (IntelligentSdk.h); rule
     * tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PARKINGSPACEOVERLINE = 0x134,
    /* "MultiSceneSwitch": tagDEV_EVENT_MULTISCENESWITCH_INFO (IntelligentSdk.h) */
    EVENT_IVS_MULTI_SCENE_SWITCH = 0x135,
    /* "TrafficRestrictedPlate": tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO (TrafficSdk.h) */
    EVENT_IVS_TRAFFIC_RESTRICTED_PLATE = 0x136,
    /* "TrafficOverStopLine": tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO (TrafficSdk.h) */
    EVENT_IVS_TRAFFIC_OVER_STOP_LINE = 0x137,
    /* "TrafficWithoutSafeBelt": tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_WITHOUT_SAFEBELT (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_WITHOUT_SAFEBELT = 0x138,
    /* "TrafficDriverSmoking": tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_DRIVER_SMOKING (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_SMOKING = 0x139,
    /* "TrafficDriverCalling": tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_DRIVER_SMOKING (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_CALLING = 0x13A,
    /* "TrafficPedestrianRunRedLight": tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_RUNREDLIGHT_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PEDESTRAINRUNREDLIGHT = 0x13B,
    /* "TrafficPassNotInOrder": tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO (TrafficSdk.h); rule
     * tagCFG_TRAFFIC_PASSNOTINORDER_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_TRAFFIC_PASSNOTINORDER = 0x13C,
    EVENT_IVS_OBJECT_DETECTION = 0x141, /* "ObjectDetection": tagDEV_EVENT_OBJECTDETECTION_INFO (IntelligentSdk.h) */
    EVENT_IVS_ANALOG_ALARM = 0x150, /* "AnalogAlarm": tagDEV_EVENT_ALARM_ANALOGALRM_INFO (IntelligentSdk.h) */
    /* A "CrossLineDetection" that names several objects or a person: tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO
     * (IntelligentSdk.h); delivered only, no subscription asks for it by this type. */
    EVENT_IVS_CROSSLINEDETECTION_EX = 0x151,
    EVENT_IVS_COMMON = 0x152, /* "Common" */
    EVENT_IVS_VIDEO_BLIND = 0x153, /* "VideoBlind": tagDEV_EVENT_VIDEOBLIND_INFO (DeviceSdk.h) */
    EVENT_IVS_VIDEO_LOSS = 0x154, /* "VideoLoss" */
    /* "GetOutBedDetection": tagDEV_EVENT_GETOUTBEDDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_IVS_GETOUTBEDDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_GETOUTBEDDETECTION = 0x155,
    /* "PatrolDetection": tagDEV_EVENT_GETOUTBEDDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_IVS_PATROLDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_PATROLDETECTION = 0x156,
    /* "OnDutyDetection": tagDEV_EVENT_GETOUTBEDDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_IVS_ONDUTYDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_ONDUTYDETECTION = 0x157,
    EVENT_IVS_NO_ANSWER_CALL = 0x158, /* "NoAnswerCall" */
    EVENT_IVS_STORAGE_NOT_EXIST = 0x159, /* "StorageNotExist" */
    EVENT_IVS_STORAGE_LOW_SPACE = 0x15A, /* "StorageLowSpace" */
    EVENT_IVS_STORAGE_FAILURE = 0x15B, /* "StorageFailure" */
    EVENT_IVS_PROFILE_ALARM_TRANSMIT = 0x15C, /* "ProfileAlarmTransmit" */
    EVENT_IVS_VIDEO_STATIC = 0x15D, /* "VideoStatic": tagDEV_EVENT_VIDEOSTATIC_INFO (AlarmSdk.h) */
    EVENT_IVS_VIDEO_TIMING = 0x15E, /* "VideoTiming": tagDEV_EVENT_VIDEOTIMING_INFO (AlarmSdk.h) */
    EVENT_IVS_HEATMAP = 0x15F, /* "HeatMap": rule tagCFG_IVS_HEATMAP_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_CITIZEN_ID_CARD = 0x160, /* "CitizenIDCard": tagDEV_EVENT_CITIZENIDCARD_INFO (AlarmSdk.h) */
    EVENT_IVS_PIC_INFO = 0x161, /* "PicInfo": tagDEV_EVENT_ALARM_PIC_INFO (IntelligentSdk.h) */
    EVENT_IVS_NET_PLAY_CHECK = 0x162, /* "NetPlayCheck": tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO (IntelligentSdk.h) */
    /* "TrafficJamForbidInto": tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO (TrafficSdk.h) */
    EVENT_IVS_TRAFFIC_JAM_FORBID_INTO = 0x163,
    EVENT_IVS_SNAP_BY_TIME = 0x164, /* "SnapByTime": tagDEV_EVENT_SNAPBYTIME_INFO (AlarmSdk.h) */
    EVENT_IVS_PTZ_PRESET = 0x165, /* "PtzPreset": tagDEV_EVENT_ALARM_PTZ_PRESET_INFO (IntelligentSdk.h) */
    EVENT_IVS_RFID_INFO = 0x166, /* "RFIDInfo": tagDEV_EVENT_ALARM_RFID_INFO (IntelligentSdk.h) */
    /* "StandUpDetection": rule tagCFG_IVS_STANDUPDETECTION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_STANDUPDETECTION = 0x167,
    /* "TWKTrafficCarWeight": tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO (TrafficSdk.h) */
    EVENT_IVS_TWK_TRAFFIC_CAR_WEIGHT = 0x168,
    /* "TrafficComparePlate": tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO (TrafficSdk.h) */
    EVENT_IVS_TRAFFIC_COMPARE_PLATE = 0x169,
    /* "ShootingScoreRecognition": tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO (IntelligentSdk.h); rule
     * tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_SHOOTINGSCORERECOGNITION = 0x16A,
    EVENT_IVS_TRAFFIC_FCC = 0x16B, /* "TrafficFcc": tagDEV_EVENT_TRAFFIC_FCC_INFO (FieldPeripheralSdk.h) */
    EVENT_IVS_TRANSFINITE = 0x16C, /* "Transfinite": tagDEV_EVENT_TRANSFINITE_INFO (FieldPeripheralSdk.h) */
    EVENT_IVS_SCENE_CHANGE = 0x16D, /* "SceneChange": tagDEV_EVENT_SCENECHANGE_INFO (IntelligentSdk.h) */
    EVENT_IVS_ZOTRACK = 0x16E, /* "ZoTrack": rule tagCFG_IVS_ZOTRACK_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_OBJECT_ACTION = 0x16F, /* "ObjectAction" */
    /* "TrafficVideoAnalysePreSnap": tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP = 0x170,
    EVENT_IVS_EQ_STATE = 0x171, /* "EQState" */
    EVENT_IVS_ALARM_IPC = 0x172, /* "AlarmIPC" */
    EVENT_IVS_POS = 0x173, /* "Pos" */
    /* "NearDistanceDetection": tagDEV_EVENT_NEARDISTANCEDETECTION_INFO (IntelligentSdk.h); rule
     * tagCFG_STEREO_VISION_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_NEAR_DISTANCE_DETECTION = 0x174,
    EVENT_IVS_PERSON_FEATURE = 0x175, /* "PersonFeature": tagDEV_EVENT_PERSONFEATURE_INFO (IntelligentSdk.h) */
    EVENT_IVS_NON_MOTOR_FEATURE = 0x176, /* "NonMotorFeature": tagDEV_EVENT_NONMOTORFEATURE_INFO (IntelligentSdk.h) */
    EVENT_IVS_TUMBLE_DETECTION = 0x177, /* "TumbleDetection": tagDEV_EVENT_TUMBLEDETECTION_INFO (IntelligentSdk.h) */
    EVENT_IVS_TRAFFIC_ALL = 0x1FF, /* "Traffic*", every traffic type */
    EVENT_IVS_VIDEO_ANALYSE = 0x200, /* "VideoAnalyse" */
    EVENT_IVS_LINK_SD = 0x201, /* "LinkSD": tagDEV_EVENT_LINKSD_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_VEHICLEANALYSE = 0x202, /* "VehicleAnalyse": rule tagCFG_IVS_HEATMAP_INFO (AnalyseRulesSdk.h) */
    EVENT_IVS_OIL4_G_FLOW_RATE = 0x203, /* "Oil4GFlowRate": tagDEV_EVENT_OIL4GFLOWRATE_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_ACCESS_CONTROL = 0x204, /* "AccessControl": tagDEV_EVENT_ACCESSCONTROL_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_SNAP_MANUAL = 0x205, /* "SnapManual": tagDEV_EVENT_SNAPMANUAL_INFO (DeviceEventsSdk.h) */
    /* "TrafficEleTagInfo": tagDEV_EVENT_TRAFFICELETAG_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TRAFFIC_ELE_TAG_INFO = 0x206,
    /* "TiredPhysiological": tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TIRED_PHYSIOLOGICAL = 0x207,
    EVENT_IVS_BUS_SHARP_TURN = 0x208, /* "BusSharpTurn": tagDEV_EVENT_BUSSHARPTURN_INFO (DeviceEventsSdk.h) */
    /* "CitizenPictureCompare": tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_CITIZEN_PICTURE_COMPARE = 0x209,
    /* "TrafficDriverLowerHead": tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_LOWER_HEAD = 0x20A,
    /* "TrafficDriverLookAround": tagDEV_EVENT_TRAFFICDRIVERLOOKAROUND_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_LOOK_AROUND = 0x20B,
    /* "TrafficDriverLeavePost": tagDEV_EVENT_TRAFFICDRIVERLEAVEPOST_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_LEAVE_POST = 0x20C,
    /* "ManStandDetection": tagDEV_EVENT_MANSTANDDETECTION_INFO (DeviceEventsSdk.h); rule tagCFG_STEREO_VISION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_MAN_STAND_DETECTION = 0x20D,
    /* "ManNumDetection": tagDEV_EVENT_MANNUMDETECTION_INFO (DeviceEventsSdk.h); rule tagCFG_STEREO_VISION_INFO
     * (AnalyseRulesSdk.h) */
    EVENT_IVS_MAN_NUM_DETECTION = 0x20E,
    EVENT_IVS_STEREO_NUMBERSTAT = 0x20F, /* "StereoNumberStat": rule tagCFG_STEREO_VISION_INFO (AnalyseRulesSdk.h) */
    /* "TrafficDriverYawn": tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO (DeviceEventsSdk.h) */
    EVENT_IVS_TRAFFIC_DRIVER_YAWN = 0x210,
};

/* PTZ commands, the `dwPTZCommand` of CLIENT_PTZControl (0 to 14 only, its
 * dwStep the speed), CLIENT_QXPTZControl, CLIENT_QXPTZControlEx and
 * CLIENT_QXPTZControlEx2. A movement marked "held" repeats until the same
 * command is sent with the stop flag set. Commands 0 to 14 travel to the
 * device under protocol codes of their own; every other number travels
 * unchanged, as the device defines it. A command whose meaning the library
 * does not know is named by its number and says only how it is sent. */
#define CLIENT_PTZ_UP                    0 /* held: tilt up, param2 the speed */
#define CLIENT_PTZ_DOWN                  1 /* held: tilt down, param2 the speed */
#define CLIENT_PTZ_LEFT                  2 /* held: pan left, param2 the speed */
#define CLIENT_PTZ_RIGHT                 3 /* held: pan right, param2 the speed */
#define CLIENT_PTZ_ZOOM_IN               4 /* held: zoom in (the zoom axis up), param2 the speed */
#define CLIENT_PTZ_ZOOM_OUT              5 /* held: zoom out (the zoom axis down), param2 the speed */
#define CLIENT_PTZ_COMMAND_6             6 /* held; protocol code 7; through the bridge its command 4 at +param2 */
#define CLIENT_PTZ_COMMAND_7             7 /* held; protocol code 8; through the bridge its command 4 at -param2 */
#define CLIENT_PTZ_COMMAND_8             8 /* held; protocol code 9; through the bridge its command 5 at +param2 */
#define CLIENT_PTZ_COMMAND_9             9 /* held; protocol code 10; through the bridge its command 5 at -param2 */
#define CLIENT_PTZ_COMMAND_10            10 /* protocol code 16 with param2 */
/* set preset param2; named by the text at param4 over JSON-RPC, else protocol code 17 */
#define CLIENT_PTZ_SET_PRESET            11
#define CLIENT_PTZ_REMOVE_PRESET         12 /* remove preset param2; over JSON-RPC, else protocol code 18 */
#define CLIENT_PTZ_COMMAND_13            13 /* protocol code 15, the step as param1 */
#define CLIENT_PTZ_LIGHT_WIPER           14 /* switch the light and the wiper: param1 1 on, 0 off */
#define CLIENT_PTZ_LEFT_UP               32 /* held: param1 the tilt speed, param2 the pan speed */
#define CLIENT_PTZ_RIGHT_UP              33 /* held: param1 the tilt speed, param2 the pan speed */
#define CLIENT_PTZ_LEFT_DOWN             34 /* held: param1 the tilt speed, param2 the pan speed */
#define CLIENT_PTZ_RIGHT_DOWN            35 /* held: param1 the tilt speed, param2 the pan speed */
#define CLIENT_PTZ_START_TOUR            36 /* run tour param1 */
#define CLIENT_PTZ_COMMAND_37            37 /* sent with param1 and param2 */
#define CLIENT_PTZ_COMMAND_38            38 /* sent with param1 */
#define CLIENT_PTZ_COMMAND_39            39 /* sent unchanged; through the bridge a slow pan to the right */
#define CLIENT_PTZ_COMMAND_40            40 /* sent unchanged; through the bridge it stops as the stop flag does */
#define CLIENT_PTZ_COMMAND_45            45 /* sent with param1; through the bridge a block named "Pattern<param1>" */
#define CLIENT_PTZ_COMMAND_46            46 /* sent with param1 */
#define CLIENT_PTZ_COMMAND_47            47 /* sent with param1 */
#define CLIENT_PTZ_COMMAND_48            48 /* sent with param1 */
#define CLIENT_PTZ_COMMAND_49            49 /* sent with param1 */
/* CLIENT_QXPTZControlEx only, full-width parameters; through the bridge a position of param1 to param3 / 8192 */
#define CLIENT_PTZ_COMMAND_51            51
#define CLIENT_PTZ_AUX_ON                52 /* switch an auxiliary on: param4 a tagPTZ_CONTROL_AUXILIARY */
#define CLIENT_PTZ_AUX_OFF               53 /* switch an auxiliary off: param4 a tagPTZ_CONTROL_AUXILIARY */
#define CLIENT_PTZ_COMMAND_54            54 /* sent unchanged; through the bridge its command 23 with direction 6 */
#define CLIENT_PTZ_COMMAND_55            55 /* sent unchanged; through the bridge its command 23 with direction 7 */
#define CLIENT_PTZ_COMMAND_56            56 /* sent unchanged; through the bridge its command 23 with direction 4 */
#define CLIENT_PTZ_COMMAND_57            57 /* sent unchanged; through the bridge its command 23 with direction 5 */
#define CLIENT_PTZ_COMMAND_58            58 /* sent unchanged; through the bridge its command 23 with direction 0 */
#define CLIENT_PTZ_COMMAND_59            59 /* sent unchanged; through the bridge its command 23 with direction 1 */
#define CLIENT_PTZ_COMMAND_60            60 /* sent unchanged; through the bridge its command 23 with direction 2 */
#define CLIENT_PTZ_COMMAND_61            61 /* sent unchanged; through the bridge its command 23 with direction 3 */
/* CLIENT_QXPTZControlEx only: pan param1 and tilt param2 in tenths of a degree, zoom param3 */
#define CLIENT_PTZ_MOVE_TO_ANGLES        67
#define CLIENT_PTZ_COMMAND_68            68 /* sent unchanged; through the bridge the position 0, 0, 0 */
#define CLIENT_PTZ_MOVE_ABSOLUTELY       69 /* param4 a tagPTZ_Control_Absolutely */
#define CLIENT_PTZ_MOVE_CONTINUOUSLY     70 /* param4 a tagPTZ_Control_Continuously */
#define CLIENT_PTZ_GOTO_PRESET           71 /* param4 a tagPTZ_Control_GotoPreset */
#define CLIENT_PTZ_SET_VIEW_RANGE        73 /* param4 a tagPTZ_VIEW_RANGE_INFO */
#define CLIENT_PTZ_FOCUS_ABSOLUTELY      74 /* param4 a tagPTZ_Focus_Absolutely */
#define CLIENT_PTZ_COMMAND_75            75 /* sent with its arguments taken from the command data at param4 */
#define CLIENT_PTZ_COMMAND_76            76 /* sent with its arguments taken from the command data at param4 */
#define CLIENT_PTZ_FISHEYE_EPTZ          78 /* param4 a tagPTZ_CONTROL_SET_FISHEYE_EPTZ */
#define CLIENT_PTZ_TRACK_START           79 /* param4 a tagPTZ_CONTROL_SET_TRACK_CONTROL */
#define CLIENT_PTZ_TRACK_STOP            80 /* param4 a tagPTZ_CONTROL_SET_TRACK_CONTROL */
#define CLIENT_PTZ_RESTART               81 /* restart the PTZ head */
#define CLIENT_PTZ_INTELLI_TRACK_MOVE    82 /* param4 a tagPTZ_CONTROL_INTELLI_TRACKMOVE */
#define CLIENT_PTZ_SET_FOCUS_REGION      83 /* param4 a tagPTZ_CONTROL_SET_FOCUS_REGION */
#define CLIENT_PTZ_PAUSE_LINE_SCAN       84 /* pause the line scan (JSON-RPC only) */
#define CLIENT_PTZ_UP_ZOOM_IN            112 /* held: param1 the speed of both */
#define CLIENT_PTZ_DOWN_ZOOM_IN          113 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_ZOOM_IN          114 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_ZOOM_IN         115 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_UP_ZOOM_IN       116 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_DOWN_ZOOM_IN     117 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_UP_ZOOM_IN      118 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_DOWN_ZOOM_IN    119 /* held: param1 the speed of both */
#define CLIENT_PTZ_UP_ZOOM_OUT           120 /* held: param1 the speed of both */
#define CLIENT_PTZ_DOWN_ZOOM_OUT         121 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_ZOOM_OUT         122 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_ZOOM_OUT        123 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_UP_ZOOM_OUT      124 /* held: param1 the speed of both */
#define CLIENT_PTZ_LEFT_DOWN_ZOOM_OUT    125 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_UP_ZOOM_OUT     126 /* held: param1 the speed of both */
#define CLIENT_PTZ_RIGHT_DOWN_ZOOM_OUT   127 /* held: param1 the speed of both */
/* go to a preset and take a picture: param4 a tagPTZ_Control_GotoPresetSnap */
#define CLIENT_PTZ_GOTO_PRESET_SNAP      128

/* The area-scan operations, the `dwPTZCommand` of CLIENT_QXPTZAreaScan. */
#define CLIENT_PTZ_AREA_SCAN_SET_LIMIT 0 /* in: tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT */
#define CLIENT_PTZ_AREA_SCAN_DELETE    1 /* in: tagPTZ_CONTROL_DEL_AREA_SCAN */
/* in: tagPTZ_CONTROL_GET_AREA_SCAN_IN, out: tagPTZ_CONTROL_GET_AREA_SCAN_OUT */
#define CLIENT_PTZ_AREA_SCAN_GET       2
#define CLIENT_PTZ_AREA_SCAN_START     3 /* in: tagPTZ_CONTROL_START_AREA_SCAN */
#define CLIENT_PTZ_AREA_SCAN_STOP      4 /* in: tagPTZ_CONTROL_STOP_AREA_SCAN */

#endif /* STROVIN_DEVICESDK_SDKCODES_H */
