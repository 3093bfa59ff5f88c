# Compiler settings shared by every target of the project.

option(BRAWL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Off for platforms that cannot load code at run time (a browser): the executable then links the
# SDL backend and its libraries, and loads nothing.
option(BRAWL_SDL_MODULE "Load the SDL backend as a module only when a window or a screenshot needs it" ON)

if(BRAWL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The libFuzzer targets of tests/faults (scripts/fuzz.sh): every library is built for coverage.
option(BRAWL_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(BRAWL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Our own code is warning-free; system headers are included with -isystem and stay out of this.
function(brawl_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    # GCC 12 at -O3 reports overlapping copies inside std::string concatenation that cannot
    # happen (its bug 105329); the warning is off for GCC only.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# The browser build: C++ exceptions are off in emscripten unless asked for; its C++ library
# keeps coroutines under std::experimental (engine/compat/Coroutine.h brings them into std); a
# routine handing over to the next one is a tail call, which WebAssembly has as a feature.
if(EMSCRIPTEN)
    add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
    add_link_options(-fexceptions -mtail-call)
endif()
