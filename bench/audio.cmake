# Decode speed of the engine's own audio codecs against libavcodec's.
if(TARGET strovin_playengine)
  strovin_add_bench(audio_codec_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audio_codecs.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()
