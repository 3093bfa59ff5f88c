# Every third-party library comes from a Debian package listed in packages.txt.

find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
# Debian's cpp-httplib is a compiled library without a CMake config; its pkg-config flags
# select the ABI the library was built with.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Debian's libstb already contains the stb implementations: link it, never define them.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Bullet steps the ragdolls; Debian ships it with a pkg-config file and no CMake config.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
