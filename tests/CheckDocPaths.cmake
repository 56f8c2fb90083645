# Fails when the docs name a place the source tree does not hold: a path in backticks in
# docs/architecture.md that begins with one of the source tree's folders, a folder of the
# folder map in README.md (the indented lines under "## The folders"), or a link from README.md
# or a page of docs/ to a page that is not there. A "<name>" part or a "*" in a path stands for
# any name; such a path must match at least one file or folder.
#   cmake -DSOURCE_DIR=/path/to/source -P CheckDocPaths.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR names no source tree")
endif()

set(missing_count 0)

# Reports the path, named in the document, when nothing in the source tree answers to it.
function(check_path document path)
  string(REGEX REPLACE "<[^>]*>" "*" pattern "${path}")
  string(REGEX REPLACE "/$" "" pattern "${pattern}")
  if(pattern MATCHES "[*]")
    file(GLOB matches LIST_DIRECTORIES true "${SOURCE_DIR}/${pattern}")
    if(matches)
      return()
    endif()
  elseif(EXISTS "${SOURCE_DIR}/${pattern}")
    return()
  endif()
  message(SEND_ERROR "${document} names ${path}, which is not in the source tree")
  math(EXPR count "${missing_count} + 1")
  set(missing_count ${count} PARENT_SCOPE)
endfunction()

# Every link of the page to another page of the source tree, relative to the page's folder; a
# web address or a place on the same page is not checked.
function(check_links document)
  file(READ "${SOURCE_DIR}/${document}" text)
  get_filename_component(folder "${document}" DIRECTORY)
  # Brackets would join the elements of CMake's lists, so a link's "](" becomes a word first.
  string(REPLACE "](" " LINKTO(" text "${text}")
  string(REGEX REPLACE "[][;]" " " text "${text}")
  string(REGEX MATCHALL "LINKTO\\([^)]+\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^LINKTO\\(([^)#]*).*\\)$" "\\1" target "${link}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()
    endif()
    if(folder)
      set(target "${folder}/${target}")
    endif()
    check_path("${document}" "${target}")
  endforeach()
  set(missing_count ${missing_count} PARENT_SCOPE)
endfunction()

set(source_folders "src|tools|tests|data|bench|fuzz|scripts|docs")

# Semicolons and square brackets would split or join the elements of CMake's lists: they are
# no part of a path named here.
function(read_plain file variable)
  file(READ "${file}" text)
  string(REGEX REPLACE "[][;]" " " text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

read_plain("${SOURCE_DIR}/docs/architecture.md" architecture)
string(REGEX MATCHALL "`[^`]+`" quoted "${architecture}")
foreach(span IN LISTS quoted)
  string(REGEX REPLACE "^`([^` \n]*).*`$" "\\1" path "${span}")
  if(path MATCHES "^(${source_folders})/")
    check_path(docs/architecture.md "${path}")
  endif()
endforeach()

read_plain("${SOURCE_DIR}/README.md" readme)
string(REPLACE "\n" ";" readme_lines "${readme}")
set(in_map FALSE)
set(map_count 0)
foreach(line IN LISTS readme_lines)
  if(line MATCHES "^## ")
    set(in_map FALSE)
    if(line STREQUAL "## The folders")
      set(in_map TRUE)
    endif()
  elseif(in_map AND line MATCHES "^    ([^ ]+/)")
    check_path(README.md "${CMAKE_MATCH_1}")
    math(EXPR map_count "${map_count} + 1")
  endif()
endforeach()
if(map_count EQUAL 0)
  message(SEND_ERROR "README.md has no folder map under \"## The folders\"")
endif()

check_links(README.md)
file(GLOB pages RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/docs/*.md")
foreach(page IN LISTS pages)
  check_links("${page}")
endforeach()

if(missing_count GREATER 0)
  message(FATAL_ERROR "the source tree lacks ${missing_count} of the places the docs name")
endif()
message(STATUS "every path and link the docs name is in the source tree (${map_count} folders in the map)")
