# Server CPU per stream: 32 `ffmpeg -c copy` clients of our RTSP server (fed by
# the fake live camera) against GStreamer's RTSP server serving the same
# pictures and sound from a QuickTime file, in one run.
if(TARGET strovin_rtspserver)
  strovin_add_bench(strovin_rtsp_server_streams_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rtsp_server_streams.cpp ${PROJECT_SOURCE_DIR}/tests/support/FakeLiveSource.cpp
    LIBS strovin_rtspserver)
  target_include_directories(strovin_rtsp_server_streams_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(strovin_rtsp_server_streams_bench PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
endif()
