# Speed of the scaler's colour-space converter against libswscale's
# unscaled conversions of the same 1080p pictures.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_imageproc_convert SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/imageproc_convert.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
endif()
