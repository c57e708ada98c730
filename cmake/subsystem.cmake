# tessak_subsystem(NAME [DEPS ...] [EXCLUDE regex]): one static library of every .cpp in the
# calling folder (subfolders included, but for those matching EXCLUDE), linked PUBLIC to its
# lower subsystems.
function(tessak_subsystem name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE AND srcs)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(ARG_DEPS)
    if(srcs)
      target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
  endif()
endfunction()

# tessak_tests(NAME DEPS ...): one test program of every *_test.cpp in the calling folder.
function(tessak_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp)
  add_executable(${name} ${srcs} ${helpers})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TESSAK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Test programs start on the headless backend, never a display, also when only listing their
  # tests: the game's global objects read the clock while the program starts, which picks it.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;TESSAK_BACKEND=headless")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
