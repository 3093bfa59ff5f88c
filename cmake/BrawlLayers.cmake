# Every library of src/ sees only its own folders and the folders of the libraries it links.
# Its include root, made in the build tree, holds one link per source folder it owns, so an
# include keeps its usual spelling ("tactics/board/GameCtrl.h") while a folder the library may
# not see (another game's, a layer above) is simply not there and the include does not compile.
# tests/LayeringTest.cpp checks the same rule on the text of every file.

# The include root of `target`: a link to src/<folder> for each folder given.
function(brawl_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Only the links go: removing a directory of links leaves the folders they point to alone.
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A game: one library of the sources under src/<FOLDER>, linking only the shared services and
# the engine. Its folders' CMakeLists may add more sources with target_sources. The scenes
# library links every game declared this way.
#   brawl_add_game(brawl_throw FOLDER prototypes/throw SOURCES Bullet.cpp RayCaster.cpp)
function(brawl_add_game target)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    brawl_include_root(${target} ${ARG_FOLDER})
    target_link_libraries(${target} PUBLIC brawl_shared brawl_engine)
    brawl_strict_warnings(${target})
    set_property(GLOBAL APPEND PROPERTY BRAWL_GAMES ${target})
endfunction()
