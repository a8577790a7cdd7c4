# The thread-sanitizer build (STROVIN_TSAN) runs every suite whose code under
# test starts threads (or is driven from several by its tests): everything
# else is built as usual but not tested, since the sanitizer slows the rest
# past what a suite run can afford and finds nothing in code that runs on one
# thread. Left out on purpose: the suites whose code runs on the calling
# thread alone (audio codecs, cloud crypto and log, the device SDK's
# configuration codec, fisheye, the container writer, the play engine's
# algorithm, H.26L, image-processing and SVAC decoder suites), and the Qt
# suites, whose threads hand over through Qt's queued signals, which the
# sanitizer cannot see. The desktop program's descriptor suite is in: it
# links the desktop core but starts no Qt, and its threads are the P2P
# tunnel's, the device SDK's, the RTSP client's and the HTTP client's. So is
# the RTSP server's load program, each of its cases alone as in every build.
set(STROVIN_TSAN_SUITES
  strovin_base_tests strovin_reactor_tests strovin_p2p_tests
  strovin_rtspclient_tests strovin_rtspserver_tests strovin_rtspserver_loader_tests strovin_rtspserver_load_tests
  strovin_rtspserver_play_tests strovin_rtspserver_source_tests
  strovin_session_tests strovin_player_tests
  strovin_playengine_play_tests strovin_playengine_filesource_tests strovin_playengine_record_tests
  strovin_playengine_postroad_tests strovin_playengine_position_tests strovin_playengine_snapshot_tests
  strovin_playengine_video_tests strovin_playengine_protection_tests strovin_playengine_ivs_tests
  strovin_playengine_audio_tests strovin_playengine_display_tests strovin_playengine_file_tests
  strovin_playengine_framequeue_tests strovin_playengine_group_tests strovin_playengine_motion_tests
  strovin_playengine_platform_tests strovin_playengine_settings_tests strovin_playengine_sound_tests
  strovin_playengine_svacplay_tests
  strovin_kqsdk_thread_tests strovin_devsdk_platform_tests strovin_devsdk_manager_tests
  strovin_cloudlogin_tests strovin_download_tests strovin_kqsdk_download_tests strovin_kqsdk_videoplay_tests
  strovin_devsdk_control_tests strovin_devsdk_config_tests strovin_devsdk_configex_tests
  strovin_devsdk_media_tests strovin_devsdk_media_play_tests strovin_devsdk_alarm_tests strovin_devsdk_status_tests
  strovin_devsdk_peripheral_tests strovin_devsdk_api_tests strovin_devsdk_protocol_tests
  strovin_devsdk_avbridge_tests strovin_devsdk_configreq_tests strovin_devsdk_display_tests
  strovin_devsdk_events_tests strovin_devsdk_intelligent_tests strovin_devsdk_matrix_tests
  strovin_devsdk_mavlink_tests strovin_devsdk_newconfig_tests strovin_devsdk_rpc_tests strovin_devsdk_storage_tests
  strovin_kesto_tests
  strovin_hls_tests strovin_cloudrest_tests strovin_cloudreport_tests strovin_cloudwsse_tests strovin_jsonserialize_tests
  strovin_kqsdk_rest_tests strovin_audiotalk_tests strovin_kqsdk_audiotalk_tests
  strovin_kqsdk_inside_tests strovin_kqsdk_utils_tests strovin_convert_tests
  strovin_parser_tests strovin_platform_audio_tests quentor_descriptor_tests)

# Whether a GoogleTest program's cases are registered in this build.
function(strovin_tsan_runs target out)
  if(NOT STROVIN_TSAN OR target IN_LIST STROVIN_TSAN_SUITES)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every test program links the sanitizer's defaults: a report fails the test,
# and the reports that are not this project's fault are suppressed, each for
# the reason written beside it in the one suppressions file.
if(STROVIN_TSAN)
  add_library(strovin_tsan_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/support/TsanDefaults.cpp)
  target_compile_definitions(strovin_tsan_defaults PRIVATE
    STROVIN_TSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/support/tsan.supp")
endif()

# The tests that are not GoogleTest cases (header checks, installs, fuzz
# seeds) are left to the other builds: ctest reads the list of
# names to pass over from the build folder.
function(strovin_tsan_skip_plain_tests)
  set(pending ${PROJECT_SOURCE_DIR})
  set(skipped)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND skipped ${tests})
    list(APPEND pending ${subdirs})
  endwhile()
  list(JOIN skipped "\n  " lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CTestCustom.cmake
    CONTENT "set(CTEST_CUSTOM_TESTS_IGNORE\n  ${lines}\n)\n")
endfunction()
