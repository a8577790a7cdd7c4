# Server CPU and peak memory: 32 `ffmpeg -c copy` clients of one 720p stream
# from our RTSP server (fed by the fake live camera) against GStreamer's RTSP
# server with a shared medium serving the same pictures and sound, in one
# timed run with alternating rounds.
if(TARGET strovin_rtspserver)
  add_executable(strovin_rtsp_server_streams_bench
    ${CMAKE_CURRENT_SOURCE_DIR}/rtsp_server_streams.cpp ${PROJECT_SOURCE_DIR}/tests/support/FakeLiveSource.cpp)
  target_link_libraries(strovin_rtsp_server_streams_bench PRIVATE strovin_rtspserver)
  target_include_directories(strovin_rtsp_server_streams_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(strovin_rtsp_server_streams_bench PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
endif()
