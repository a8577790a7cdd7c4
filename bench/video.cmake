# Decoding overhead of the H.264 and HEVC front ends against a bare libavcodec loop.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_video_decode
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/video_decode.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()

# Colour conversion of the engine's converter against libswscale.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_video_colour
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/video_colour.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()
