# Decode speed of the engine's own audio codecs against libavcodec's.
if(TARGET strovin_playengine)
  strovin_add_bench(audio_codec_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audio_codecs.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()

# Decode speed of the audio front ends and speed of the AAC encoder against libavcodec.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_audio_frontends SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audio_frontends.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()
