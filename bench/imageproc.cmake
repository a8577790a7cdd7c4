# Speed of the scaler's colour-space converter against libswscale's
# unscaled conversions of the same 1080p pictures.
if(TARGET strovin_playengine)
  strovin_add_bench(strovin_bench_imageproc_convert SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/imageproc_convert.cpp
    LIBS strovin_playengine PkgConfig::FFMPEG)
  # YV12 to packed 3 and 4 bytes through both converters, alternating with
  # libswscale, printing the ratios.
  add_executable(strovin_bench_imageproc_yv12_packed ${CMAKE_CURRENT_SOURCE_DIR}/imageproc_yv12_packed.cpp)
  target_include_directories(strovin_bench_imageproc_yv12_packed PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(strovin_bench_imageproc_yv12_packed PRIVATE strovin_playengine PkgConfig::FFMPEG)
endif()
