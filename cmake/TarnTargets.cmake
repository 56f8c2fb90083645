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

# tarn_library(NAME DEPENDS lib... SYSTEM lib... GL_DEPENDS lib...): the headless static
# library of one src/ folder, built from every .cpp in that folder and its subfolders except
# those under sdl/ and openal/ and the drawing and upload files (*_gl.cpp, *_draw.cpp). Those
# make a second library, NAME_gl, over NAME, GL_DEPENDS, OpenGL and GLEW, made only when the
# folder has such files. NAME links no GL, so the tools and the logic tests can use it on a
# machine without a display.
function(tarn_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SYSTEM;GL_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(sdl|openal)/")
  set(gl_sources ${sources})
  list(FILTER gl_sources INCLUDE REGEX "_(gl|draw)\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_(gl|draw)\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TARN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_SYSTEM})
  if(gl_sources)
    find_package(OpenGL REQUIRED)
    find_package(GLEW REQUIRED)
    add_library(${name}_gl STATIC ${gl_sources})
    target_compile_options(${name}_gl PRIVATE ${TARN_WARNINGS})
    target_link_libraries(${name}_gl PUBLIC ${name} ${ARG_GL_DEPENDS} OpenGL::GL GLEW::GLEW)
    set_property(GLOBAL APPEND PROPERTY TARN_GL_LIBRARIES ${name}_gl)
  endif()
endfunction()

function(tarn_warnings target)
  target_compile_options(${target} PRIVATE ${TARN_WARNINGS})
endfunction()
