# MP4 writing of a 1080p H.264+AAC stream against ffmpeg's stream copy.
if(TARGET strovin_package AND TARGET strovin_parser)
  strovin_add_bench(strovin_package_mp4_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/package_mp4.cpp
    LIBS strovin_package strovin_parser strovin_base)
endif()
