# The web build's libraries: built for the browser by scripts/web-deps.sh from Debian's source
# packages into BRAWL_WEB_PREFIX. Each gets the target name the native build finds, so the
# libraries of src/ link the same names on both.

if(DEFINED ENV{BRAWL_WEB_CACHE})
    set(cache "$ENV{BRAWL_WEB_CACHE}")
else()
    set(cache "$ENV{HOME}/.cache/brawl-web")
endif()
set(BRAWL_WEB_PREFIX "${cache}/prefix" CACHE PATH "Where scripts/web-deps.sh installed the libraries built for the browser")
if(NOT EXISTS "${BRAWL_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no libraries for the browser in ${BRAWL_WEB_PREFIX}: run scripts/web-deps.sh first")
endif()

# An imported target of static libraries of the prefix (by file name) and include folders.
function(brawl_web_library target)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;INCLUDES;LINK_OPTIONS" ${ARGN})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(files)
    foreach(library IN LISTS ARG_LIBRARIES)
        list(APPEND files ${BRAWL_WEB_PREFIX}/lib/${library})
    endforeach()
    set(includes)
    foreach(folder IN LISTS ARG_INCLUDES)
        list(APPEND includes ${BRAWL_WEB_PREFIX}/${folder})
    endforeach()
    target_link_libraries(${target} INTERFACE ${files})
    # -isystem, as the native build's packages: their headers stay out of our warnings.
    target_include_directories(${target} SYSTEM INTERFACE ${includes})
    target_link_options(${target} INTERFACE ${ARG_LINK_OPTIONS})
endfunction()

# emscripten's own (old) SDL headers come after ours.
brawl_web_library(SDL2::SDL2 LIBRARIES libSDL2.a INCLUDES include/SDL2 include)
brawl_web_library(SDL2_ttf::SDL2_ttf LIBRARIES libSDL2_ttf.a libfreetype.a INCLUDES include/SDL2)
brawl_web_library(SDL2_mixer::SDL2_mixer LIBRARIES libSDL2_mixer.a INCLUDES include/SDL2)
brawl_web_library(SQLite::SQLite3 LIBRARIES libsqlite3.a INCLUDES include)
brawl_web_library(PkgConfig::BULLET LIBRARIES libBulletDynamics.a libBulletCollision.a libLinearMath.a
                  INCLUDES include/bullet)
# Header-only libraries: the machine's Debian headers, copied into the prefix so that no other
# host header is seen by the browser's compiler.
brawl_web_library(nlohmann_json::nlohmann_json INCLUDES include/web-headers)
brawl_web_library(CLI11::CLI11 INCLUDES include/web-headers)
# libcurl's declarations only: the browser's fetch carries the requests (engine/net).
brawl_web_library(CURL::libcurl INCLUDES include/web-headers)
# The browser build has no threads; the target stays for the libraries that name it.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# stb's implementations, which Debian ships compiled for the host, are compiled here.
add_library(brawl_web_stb STATIC ${PROJECT_SOURCE_DIR}/src/backend/web/StbImplementations.cpp)
target_include_directories(brawl_web_stb SYSTEM PUBLIC ${BRAWL_WEB_PREFIX}/include/web-headers/stb)
add_library(PkgConfig::STB ALIAS brawl_web_stb)
