find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
find_library(PNG png REQUIRED)
find_library(UNIBREAK unibreak REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)

# Only a host in Java needs it.
find_package(JNI QUIET COMPONENTS JVM)
