# The game's data folder, assembled in the build tree (build/<tree>/data): the hand-written
# files of the repository's data/ copied as they are, and the files the content generator
# makes. The build tree's top folder is then a game folder: the game, the tools and the tests
# run from it. data/library/ holds the readable source of the asset library's materials and
# animations, which the generator writes into data/assetLibrary.txt; it is not copied.
set(TARN_GAME_FOLDER ${CMAKE_BINARY_DIR})

file(GLOB_RECURSE tarn_handwritten_data RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/data/*)
list(FILTER tarn_handwritten_data EXCLUDE REGEX "^data/library/")
set(tarn_data_copies)
foreach(file ${tarn_handwritten_data})
  add_custom_command(OUTPUT ${TARN_GAME_FOLDER}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/${file}
                             ${TARN_GAME_FOLDER}/${file}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${file} VERBATIM)
  list(APPEND tarn_data_copies ${TARN_GAME_FOLDER}/${file})
endforeach()

# The generator runs again only when it or the library's source changes; its manifest lists
# what it made, so files it no longer makes are taken away.
file(GLOB tarn_library_source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/library/*.txt)
set(tarn_content_manifest ${TARN_GAME_FOLDER}/content-manifest.txt)
add_custom_command(OUTPUT ${tarn_content_manifest}
                   COMMAND tarn-make-content --library-source ${PROJECT_SOURCE_DIR}/data/library
                           --manifest ${tarn_content_manifest} ${TARN_GAME_FOLDER}
                   DEPENDS tarn-make-content ${tarn_library_source}
                   COMMENT "Making the game's content in ${TARN_GAME_FOLDER}/data" VERBATIM)
add_custom_target(tarn_data ALL DEPENDS ${tarn_data_copies} ${tarn_content_manifest})
