# Sixteen live stream players fed through inputData against sixteen bare
# ports fed through PLAY_InputData, the same 1080p25 H.264 stream at real
# time, CPU time of each in one run.
if(TARGET strovin_player)
  strovin_add_bench(strovin_bench_player_input SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/player_input.cpp
    LIBS strovin_player strovin_convert strovin_package strovin_playengine strovin_parser strovin_base
         $<TARGET_NAME_IF_EXISTS:strovin_platform_gl> $<TARGET_NAME_IF_EXISTS:strovin_platform_audio>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> PkgConfig::FFMPEG OpenSSL::Crypto ZLIB::ZLIB)
endif()
