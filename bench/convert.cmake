# A 1080p H.264 + G.711 stream to MP4 (sound re-encoded to AAC) against ffmpeg.
if(TARGET strovin_convert)
  strovin_add_bench(strovin_convert_mp4_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/convert_stream_to_file.cpp
    LIBS strovin_convert strovin_package strovin_playengine strovin_parser strovin_base)
endif()
