# Shared settings for every target of ours: strict warnings, optional sanitizers.

# Every build shows every warning; only the test script (and whoever asks) turns them into
# errors, so a new compiler's new warning does not stop someone building the game.
set(TARN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2)
if(TARN_WERROR)
  list(APPEND TARN_WARNINGS -Werror)
endif()

if(TARN_SANITIZE)
  set(TARN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${TARN_SANITIZER_FLAGS})
  add_link_options(${TARN_SANITIZER_FLAGS})
endif()

# The fuzz harnesses need every library instrumented for coverage and checked by the sanitizers.
if(TARN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARN_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# tarn_library(NAME folder-name DEPENDS lib...): one static library per src/ folder,
# built from every .cpp in that folder and its subfolders except those under sdl/ and openal/.
function(tarn_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SYSTEM" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(sdl|openal)/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TARN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_SYSTEM})
  set_property(GLOBAL APPEND PROPERTY TARN_LIBRARIES ${name})
endfunction()

function(tarn_warnings target)
  target_compile_options(${target} PRIVATE ${TARN_WARNINGS})
endfunction()
