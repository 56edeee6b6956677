# One library target per folder of src/, declared bottom up with the folders
# it uses. Each target compiles against an include view that holds only its
# own folder and the folders below it, so an include from a folder above is
# a build error, and a folder can only be declared to use folders declared
# before it, so no cycle can be written down.

set(SCORBY_SRC ${PROJECT_SOURCE_DIR}/src)
set(SCORBY_VIEWS ${PROJECT_BINARY_DIR}/include-views)

set(SCORBY_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(SCORBY_WERROR)
  list(APPEND SCORBY_WARNINGS -Werror)
endif()

# scorby_include_view(VIEW FOLDER...): a directory of links to these folders
# of src/, to be the only include directory of a target.
function(scorby_include_view view)
  set(dir ${SCORBY_VIEWS}/${view})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${SCORBY_SRC}/${folder} ${dir}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# scorby_sources(OUT FOLDER KIND): the .cpp files of a folder, KIND being
# "library" (neither tests nor a program's main.cpp) or "tests".
function(scorby_sources out folder kind)
  file(GLOB sources CONFIGURE_DEPENDS ${SCORBY_SRC}/${folder}/*.cpp)
  if(kind STREQUAL "tests")
    list(FILTER sources INCLUDE REGEX "_test\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# scorby_layer(FOLDER [USES FOLDER...]): the library scorby_FOLDER and, when
# the tests are built, a check that each of its headers compiles on its own
# within its view, and its unit tests (the folder's *_test.cpp) as
# scorby_FOLDER_tests.
function(scorby_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set(visible ${folder})
  foreach(used IN LISTS arg_USES)
    if(NOT TARGET scorby_${used})
      message(FATAL_ERROR "src/${folder} uses src/${used}, which is not declared below it")
    endif()
    get_target_property(below scorby_${used} SCORBY_VISIBLE_FOLDERS)
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  scorby_include_view(${folder} ${visible})

  set(target scorby_${folder})
  scorby_sources(sources ${folder} library)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PRIVATE ${SCORBY_VIEWS}/${folder})
  target_compile_options(${target} PRIVATE ${SCORBY_WARNINGS})
  foreach(used IN LISTS arg_USES)
    target_link_libraries(${target} PUBLIC scorby_${used})
  endforeach()
  set_target_properties(${target} PROPERTIES SCORBY_VISIBLE_FOLDERS "${visible}")

  # The header checks and the unit tests are the test build's.
  if(NOT SCORBY_TESTS)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${SCORBY_SRC}/${folder}/*.h)
  set(checks)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME_WE)
    set(check ${PROJECT_BINARY_DIR}/header-checks/${folder}/${name}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${folder}/${name}.h\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(checks)
    add_library(${target}_headers OBJECT ${checks})
    target_include_directories(${target}_headers PRIVATE ${SCORBY_VIEWS}/${folder})
    target_compile_options(${target}_headers PRIVATE ${SCORBY_WARNINGS})
  endif()

  scorby_sources(tests ${folder} tests)
  if(tests)
    scorby_include_view(${folder}_tests ${visible} testing)
    add_executable(${target}_tests ${tests})
    target_include_directories(${target}_tests PRIVATE ${SCORBY_VIEWS}/${folder}_tests)
    target_compile_options(${target}_tests PRIVATE ${SCORBY_WARNINGS})
    target_link_libraries(${target}_tests PRIVATE ${target} scorby_testing GTest::gtest
                                                  GTest::gtest_main)
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# scorby_program(NAME FOLDER): the executable NAME from src/FOLDER/main.cpp,
# on the library of its folder.
function(scorby_program name folder)
  add_executable(${name} ${SCORBY_SRC}/${folder}/main.cpp)
  target_include_directories(${name} PRIVATE ${SCORBY_VIEWS}/${folder})
  target_compile_options(${name} PRIVATE ${SCORBY_WARNINGS})
  target_link_libraries(${name} PRIVATE scorby_${folder})
endfunction()
