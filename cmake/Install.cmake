# What `cmake --install` puts under the prefix: libstrovin with its SONAME,
# the public headers of its C interfaces, strovin.pc and a CMake package; the
# program quentor with the files it reads beside itself, a desktop entry and
# an icon.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(strovin PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
set(STROVIN_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/strovin)
target_include_directories(strovin INTERFACE $<INSTALL_INTERFACE:${STROVIN_INSTALL_INCLUDEDIR}>)
install(TARGETS strovin EXPORT strovinTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development)

# The C interfaces a caller includes, each under the folder name its own
# includes use.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/devicesdk/sdk/Include/devicesdk DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(FILES ${PROJECT_SOURCE_DIR}/base/Include/StrovinExport.h DESTINATION ${STROVIN_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/fisheye/Include/fisheye.h DESTINATION ${STROVIN_INSTALL_INCLUDEDIR})
set(strovin_play ${PROJECT_SOURCE_DIR}/playengine/Include/play)
install(FILES ${strovin_play}/PlayApi.h ${strovin_play}/PlayDisplayApi.h ${strovin_play}/PlayFisheyeApi.h
  ${strovin_play}/PlayInertApi.h ${strovin_play}/PlayRecordApi.h ${strovin_play}/PlaySettingsApi.h
  ${strovin_play}/PlaySnapshotApi.h ${strovin_play}/PlaySoundApi.h ${strovin_play}/PlayMotionApi.h
  ${strovin_play}/PlayGroupApi.h ${strovin_play}/PlayPositionApi.h ${strovin_play}/MotionRecords.h
  ${strovin_play}/PlayDateRecords.h ${strovin_play}/PlayPositionRecords.h DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/play)
set(strovin_parser ${PROJECT_SOURCE_DIR}/stream/parser/Include/StreamParser)
install(FILES ${strovin_parser}/StreamParserApi.h ${strovin_parser}/FrameInfo.h ${strovin_parser}/IVSParser.h
  DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/StreamParser)
set(strovin_package ${PROJECT_SOURCE_DIR}/stream/package/Include/StreamPackage)
install(FILES ${strovin_package}/StreamPackageApi.h ${strovin_package}/SGDefine.h
  DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/StreamPackage)
install(FILES ${PROJECT_SOURCE_DIR}/rtsp/client/Include/StreamApp/RtspClientApi.h
  DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/StreamApp)
# The cloud SDK's exported classes (C++17), the records and listeners they
# name, and the lock each class holds.
set(strovin_cloud ${PROJECT_SOURCE_DIR}/cloudsdk)
install(FILES ${strovin_cloud}/kqsdk_videoplay/Include/KQSDK/KQSDK_VideoPlay.h
  ${strovin_cloud}/kqsdk_videoplay/Include/KQSDK/KQSDK_VideoPlayTypes.h
  ${strovin_cloud}/kqsdk_videoplay/Include/KQSDK/KQSDK_PlayerListener.h
  ${strovin_cloud}/kqsdk_audiotalk/Include/KQSDK/KQSDK_AudioTalk.h
  ${strovin_cloud}/kqsdk_download/Include/KQSDK/KQSDK_Download.h
  ${strovin_cloud}/kqsdk_inside/Include/KQSDK/KQSDK_LoginManager.h
  ${strovin_cloud}/kqsdk_utils/Include/KQSDK/KQSDK_Utils.h ${strovin_cloud}/kqsdk_rest/Include/KQSDK/KQSDK_Types.h
  DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/KQSDK)
install(FILES ${PROJECT_SOURCE_DIR}/base/Include/Infra/Mutex.h DESTINATION ${STROVIN_INSTALL_INCLUDEDIR}/Infra)

# Paths relative to the .pc file, so the prefix given to `cmake --install` holds.
file(RELATIVE_PATH strovin_pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" strovin_pc_to_prefix "${strovin_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/strovin.pc.in ${CMAKE_CURRENT_BINARY_DIR}/strovin.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/strovin.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(strovin_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/strovin)
install(EXPORT strovinTargets NAMESPACE strovin:: DESTINATION ${strovin_cmake_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/install/strovinConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/strovinConfig.cmake INSTALL_DESTINATION ${strovin_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/strovinConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/strovinConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/strovinConfigVersion.cmake
  DESTINATION ${strovin_cmake_dir})

# quentor reads its skin, background and language folder from the folder it
# runs from, which Qt takes from the resolved path of the program: it lives in
# a folder of its own, and the program on the PATH is a link to it.
if(TARGET quentor)
  set(quentor_dir ${CMAKE_INSTALL_LIBDIR}/quentor)
  install(TARGETS quentor RUNTIME DESTINATION ${quentor_dir})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/Client/skin DESTINATION ${quentor_dir})
  install(FILES ${PROJECT_SOURCE_DIR}/Client/skin/bg.png DESTINATION ${quentor_dir})
  file(RELATIVE_PATH quentor_from_bin /${CMAKE_INSTALL_BINDIR} /${quentor_dir}/quentor)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ${quentor_from_bin} \"\${bin}/quentor\" SYMBOLIC)
    file(CREATE_LINK skin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${quentor_dir}/Skin\" SYMBOLIC)")
  install(FILES ${PROJECT_SOURCE_DIR}/Client/quentor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/Client/icons/quentor.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# The installed SDK and program as an outside caller meets them.
if(TARGET quentor AND TARGET strovin_devsdk_api_config_records_calls)
  add_test(NAME strovin_installed_sdk_and_program
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/check_install.py ${CMAKE_BINARY_DIR}
      ${PROJECT_SOURCE_DIR}/devicesdk/api/tests/client/config_records_calls.c
      ${PROJECT_SOURCE_DIR}/tests/support/check_headers_alone.py)
  # It runs the program with its web engine, as the program tests do.
  set_tests_properties(strovin_installed_sdk_and_program PROPERTIES TIMEOUT 600 PROCESSORS 3 COST 100)
endif()

# C callers (and one C++17 caller of the cloud SDK's classes) that see only
# the installed headers, each run as an outside program: it exits 0, its
# standard output stays its own, and standard error follows the console level.
function(strovin_installed_c_caller name source)
  add_test(NAME strovin_installed_c_${name}
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/check_c_caller.py ${CMAKE_BINARY_DIR} ${source} ${ARGN})
endfunction()
strovin_installed_c_caller(rtsp_play ${PROJECT_SOURCE_DIR}/rtsp/client/tests/client/rtsp_play.c --rtsp)
strovin_installed_c_caller(rtsp_rounds ${PROJECT_SOURCE_DIR}/rtsp/client/tests/client/rtsp_rounds.c --rtsp)
strovin_installed_c_caller(missing_file ${PROJECT_SOURCE_DIR}/stream/parser/tests/client/missing_file.c)
strovin_installed_c_caller(parse_files ${PROJECT_SOURCE_DIR}/stream/parser/tests/client/parse_files.c --recordings=mp4,mkv)
strovin_installed_c_caller(push_stream ${PROJECT_SOURCE_DIR}/stream/parser/tests/client/push_stream.c --recordings=ts)
strovin_installed_c_caller(fisheye_handle ${PROJECT_SOURCE_DIR}/fisheye/tests/client/fisheye_handle.c)
strovin_installed_c_caller(fisheye_dewarp ${PROJECT_SOURCE_DIR}/fisheye/tests/client/fisheye_dewarp.c)
strovin_installed_c_caller(port_answers ${PROJECT_SOURCE_DIR}/playengine/tests/client/port_answers.c)
strovin_installed_c_caller(port_settings ${PROJECT_SOURCE_DIR}/playengine/tests/client/port_settings.c)
strovin_installed_c_caller(play_to_end ${PROJECT_SOURCE_DIR}/playengine/tests/client/play_to_end.c
  --media play.mp4 "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 4 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -c:a aac -b:a 64k -f mp4"
  --media pushed.ts "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 4 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 -c:a mp2 -b:a 128k -f mpegts")
strovin_installed_c_caller(package_answers ${PROJECT_SOURCE_DIR}/stream/package/tests/client/package_answers.c)
strovin_installed_c_caller(package_writes ${PROJECT_SOURCE_DIR}/stream/package/tests/client/package_writes.c)
strovin_installed_c_caller(stop_search_answers ${PROJECT_SOURCE_DIR}/devicesdk/api/tests/client/stop_search_answers.c)
strovin_installed_c_caller(sdk_log_console ${PROJECT_SOURCE_DIR}/devicesdk/api/tests/client/sdk_log_console.c)
# Run against the stand-in device by the device SDK's own test.
strovin_installed_c_caller(device_jobs_calls ${PROJECT_SOURCE_DIR}/devicesdk/api/tests/client/device_jobs_calls.c
  --build-only)
strovin_installed_c_caller(damaged_file ${PROJECT_SOURCE_DIR}/playengine/tests/client/damaged_file.c --damaged-h264)
strovin_installed_c_caller(quiet_ffmpeg_host ${PROJECT_SOURCE_DIR}/playengine/tests/client/quiet_ffmpeg_host.c
  --damaged-h264 --pkg=libavcodec,libavutil)
strovin_installed_c_caller(audio_record_console ${PROJECT_SOURCE_DIR}/playengine/tests/client/audio_record_console.c)
strovin_installed_c_caller(login_start_up ${PROJECT_SOURCE_DIR}/cloudsdk/kqsdk_inside/tests/client/login_start_up.cpp)
