# Our RTSP server (fed by the fake live camera) against GStreamer's RTSP
# server with a shared medium serving the same pictures and sound, in timed
# runs with alternating rounds:
# - streams: server CPU and peak memory, 32 `ffmpeg -c copy` clients of one
#   720p 2 Mbit/s stream starting together, 8 s;
# - joiners: as viewers meet a running stream, one 720p 4 Mbit/s client first
#   and 31 more 2 s later, 20 s each; CPU and the joiners' first frame.
if(TARGET strovin_rtspserver)
  foreach(bench streams joiners)
    add_executable(strovin_rtsp_server_${bench}_bench
      ${CMAKE_CURRENT_SOURCE_DIR}/rtsp_server_${bench}.cpp ${PROJECT_SOURCE_DIR}/tests/support/FakeLiveSource.cpp)
    target_link_libraries(strovin_rtsp_server_${bench}_bench PRIVATE strovin_rtspserver)
    target_include_directories(strovin_rtsp_server_${bench}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(strovin_rtsp_server_${bench}_bench PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
  endforeach()
endif()
