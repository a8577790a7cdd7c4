# Dewarping a 1920 x 1920 fisheye circle into a 1280 x 1024 panorama with six
# regions, against ffmpeg's v360 filter on the same frames.
if(TARGET strovin_fisheye)
  strovin_add_bench(strovin_bench_fisheye_dewarp SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fisheye_dewarp.cpp
    LIBS strovin_fisheye)
  target_include_directories(strovin_bench_fisheye_dewarp PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()

# A held electronic-PTZ move against a still view and against v360 turned
# per frame by sendcmd.
if(TARGET strovin_fisheye)
  strovin_add_bench(strovin_bench_fisheye_eptz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fisheye_eptz.cpp
    LIBS strovin_fisheye)
  target_include_directories(strovin_bench_fisheye_eptz PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()
