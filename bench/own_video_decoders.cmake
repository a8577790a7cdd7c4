# Frames per second of the engine's own MPEG-4 and MJPEG decoders against
# libavcodec's decoders of the same clips, single-threaded.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_own_video_decoders
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/own_video_decoders.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()
