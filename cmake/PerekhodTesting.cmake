if(CMAKE_CROSSCOMPILING AND WIN32)
  # No GoogleTest is packaged for MinGW: build Debian's sources with the project
  # (they define the GTest:: targets themselves).
  set(PEREKHOD_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${PEREKHOD_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# perekhod_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <k=v>...] [SERIAL])
# One GoogleTest executable, registered twice: under a Russian locale (which writes
# numbers with a comma, so a locale-dependent conversion shows up as a failure) and
# under the C locale. SERIAL suites share one lock so that they never run together.
function(perekhod_add_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  perekhod_target_defaults(${name})
  perekhod_static_runtime(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Under Wine the locale is also the Windows user's locale, and its character
  # set names the files on the Linux side: plain C could not hold a Cyrillic
  # name, so the Windows build takes C.UTF-8 for it.
  set(c_locale C)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    set(c_locale C.UTF-8)
  endif()
  foreach(loc "ru:ru_RU.UTF-8" "C:${c_locale}")
    string(REPLACE ":" ";" pair "${loc}")
    list(GET pair 0 tag)
    list(GET pair 1 locale)
    add_test(NAME ${name}.${tag} COMMAND ${name})
    set_tests_properties(${name}.${tag} PROPERTIES
      ENVIRONMENT "LANG=${locale};LC_ALL=${locale};${T_ENV}")
    if(T_SERIAL)
      set_tests_properties(${name}.${tag} PROPERTIES RESOURCE_LOCK window)
    endif()
  endforeach()
endfunction()
