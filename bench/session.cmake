if(TARGET strovin_session)
  strovin_add_bench(strovin_session_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/session_rtp_reassembly.cpp
    LIBS strovin_session)
  target_include_directories(strovin_session_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(strovin_session_bench PRIVATE
    STROVIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" STROVIN_BINARY_DIR="${PROJECT_BINARY_DIR}")
endif()
