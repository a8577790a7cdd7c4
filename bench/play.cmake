# Sixteen ports playing live 1080p25 H.264 at real time, against as many
# ffmpeg processes decoding the same stream.
if(TARGET strovin_playengine AND TARGET strovin_parser)
  strovin_add_bench(strovin_bench_play_ports
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_ports.cpp
    LIBS strovin_playengine strovin_parser strovin_base PkgConfig::FFMPEG $<TARGET_NAME_IF_EXISTS:strovin_platform_gl>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_audio> $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> OpenSSL::Crypto)
endif()

# Top decode rate of window-less fast file playback against ffmpeg -f null.
if(TARGET strovin_playengine AND TARGET strovin_parser)
  strovin_add_bench(strovin_bench_play_fast
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_fast.cpp
    LIBS strovin_playengine strovin_parser strovin_base PkgConfig::FFMPEG $<TARGET_NAME_IF_EXISTS:strovin_platform_gl>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_audio> $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> OpenSSL::Crypto)
endif()

# AES decryption of protected frames against bulk EVP.
if(TARGET strovin_playengine AND TARGET strovin_parser)
  strovin_add_bench(strovin_bench_play_aes
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_aes.cpp
    LIBS strovin_playengine strovin_parser strovin_base PkgConfig::FFMPEG $<TARGET_NAME_IF_EXISTS:strovin_platform_gl>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_audio> $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> OpenSSL::Crypto)
endif()

# Opening a large file: time to the first picture and to the end of the index
# scan for each container, against ffprobe -show_packets.
if(TARGET strovin_playengine AND TARGET strovin_parser)
  strovin_add_bench(strovin_bench_play_open
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_open.cpp ${PROJECT_SOURCE_DIR}/stream/parser/tests/QxavBuilder.cpp
    LIBS strovin_playengine strovin_parser strovin_base PkgConfig::FFMPEG $<TARGET_NAME_IF_EXISTS:strovin_platform_gl>
         $<TARGET_NAME_IF_EXISTS:strovin_platform_audio> $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> OpenSSL::Crypto)
  target_include_directories(strovin_bench_play_open PRIVATE ${PROJECT_SOURCE_DIR}/stream/parser/tests)
endif()
