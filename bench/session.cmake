if(TARGET strovin_session)
  strovin_add_bench(strovin_session_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/session_rtp_reassembly.cpp
    LIBS strovin_session)
  strovin_add_bench(strovin_session_ps_ts_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/session_ps_ts.cpp
    LIBS strovin_session)
  strovin_add_bench(strovin_session_separator_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/session_separator.cpp
    LIBS strovin_session)
  foreach(bench strovin_session_bench strovin_session_ps_ts_bench strovin_session_separator_bench)
    target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_compile_definitions(${bench} PRIVATE
      STROVIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" STROVIN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  endforeach()
endif()
