# The installed libraries that the game calls. Their Debian packages are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer libmpg123 glesv2 x11 freetype2 fontconfig libjpeg)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1 lua5.1-cjson)

# These only add feature macros that C++ builds already have, and would void the precompiled header.
set_target_properties(PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "")
