# Sixteen live RTSP players (no view) against sixteen ffmpeg clients on one
# 1080p25 mount of GStreamer's RTSP server, CPU time of each in one run.
if(TARGET strovin_player)
  strovin_add_bench(strovin_bench_player_rtsp SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/player_rtsp.cpp
    LIBS strovin_player strovin_convert strovin_package strovin_playengine strovin_parser strovin_base
         $<TARGET_NAME_IF_EXISTS:strovin_platform_gl> $<TARGET_NAME_IF_EXISTS:strovin_platform_audio>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> PkgConfig::FFMPEG OpenSSL::Crypto ZLIB::ZLIB)
  target_include_directories(strovin_bench_player_rtsp PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(strovin_bench_player_rtsp PRIVATE STROVIN_SOURCE="${PROJECT_SOURCE_DIR}")
endif()
