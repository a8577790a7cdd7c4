# strovin_documented_layouts(NAME SOURCE LISTING LIBS TESTS): compiles SOURCE
# (definitions of the records) with full debug information and adds the test
# NAME, which reads the records back with pahole and compares them with their
# documented field lists in LISTING. TESTS, the component's test program,
# builds the object along.
function(strovin_documented_layouts name source listing libs tests)
  add_library(${name}_object OBJECT ${source})
  target_link_libraries(${name}_object PRIVATE ${libs})
  target_compile_options(${name}_object PRIVATE -g -O0)
  add_dependencies(${tests} ${name}_object)
  add_test(NAME ${name}
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/devicesdk/check_documented_layouts.py
      ${listing} $<TARGET_OBJECTS:${name}_object>)
endfunction()
