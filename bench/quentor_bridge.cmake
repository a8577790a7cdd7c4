# Round trips of page commands through the bridge and a command set, against
# a bare web-channel echo object on the same page (QtWebEngine under Xvfb,
# page from nginx under the test root).
if(TARGET quentor_web)
  strovin_add_bench(quentor_bridge_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/quentor_bridge.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/NginxStandIn.cpp ${PROJECT_SOURCE_DIR}/tests/support/cloud/CloudStandIn.cpp
    LIBS quentor_web)
  target_include_directories(quentor_bridge_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(quentor_bridge_bench PROPERTIES AUTOMOC ON)
endif()
