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
  if(WIN32)
    foreach(f ${TESSAK_LINUX_ONLY_TESTS})
      list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/tests/${f})
    endforeach()
  endif()
  add_executable(${name} ${srcs} ${helpers})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TESSAK_SOURCE_DIR="${TESSAK_HOSTDRIVE}${CMAKE_SOURCE_DIR}")
  if(WIN32)
    # Run under Wine; the tests are listed when ctest runs, in the Wine session that
    # `make test` starts.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TESSAK_WINE}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
  else()
    # Test programs start on the headless backend, never a display, also when only listing
    # their tests: the game's global objects read the clock while the program starts, which
    # picks it.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;TESSAK_BACKEND=headless")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
