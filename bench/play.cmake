# Play engine benchmarks, each against its peer in one run: sixteen live
# 1080p25 ports against as many ffmpeg processes; window-less fast file
# playback against ffmpeg -f null; AES decryption of protected frames against
# bulk EVP; opening a large file (first picture, index done) per container
# against ffprobe -show_packets.
if(TARGET strovin_playengine AND TARGET strovin_parser)
  set(play_bench_libs strovin_playengine $<TARGET_NAME_IF_EXISTS:strovin_package> strovin_parser strovin_base PkgConfig::FFMPEG
      $<TARGET_NAME_IF_EXISTS:strovin_platform_gl> $<TARGET_NAME_IF_EXISTS:strovin_platform_audio>
      $<TARGET_NAME_IF_EXISTS:strovin_platform_vda> OpenSSL::Crypto)
  strovin_add_bench(strovin_bench_play_ports SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_ports.cpp LIBS ${play_bench_libs})
  strovin_add_bench(strovin_bench_play_fast SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_fast.cpp LIBS ${play_bench_libs})
  strovin_add_bench(strovin_bench_play_aes SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_aes.cpp LIBS ${play_bench_libs})
  strovin_add_bench(strovin_bench_play_open
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play_open.cpp ${PROJECT_SOURCE_DIR}/stream/parser/tests/QxavBuilder.cpp
    LIBS ${play_bench_libs})
  target_include_directories(strovin_bench_play_open PRIVATE ${PROJECT_SOURCE_DIR}/stream/parser/tests)
endif()
