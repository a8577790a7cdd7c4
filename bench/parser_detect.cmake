# Type detection over small pushes of raw H.264 holding stray program-stream
# start codes. Input: ffmpeg -f lavfi -i testsrc=size=352x288:rate=25 -t 20
# -c:v libx264 -threads 1 -f h264 detect.h264
if(TARGET strovin_parser)
  strovin_add_bench(strovin_parser_detect_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/parser_detect.cpp
    LIBS strovin_parser strovin_base)
  # The program stream with video packets of length 0 is the parser tests' own.
  target_include_directories(strovin_parser_detect_bench PRIVATE ${PROJECT_SOURCE_DIR}/stream/parser/tests)
endif()
