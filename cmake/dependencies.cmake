find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

# FindwxWidgets only gives variables; one interface target carries them.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(wx_core INTERFACE)
target_include_directories(wx_core SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_core INTERFACE ${wxWidgets_DEFINITIONS})
separate_arguments(wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(wx_core INTERFACE ${wx_cxx_flags})
target_link_libraries(wx_core INTERFACE ${wxWidgets_LIBRARIES})

# The logging library compiled once (see spdlog_impl.cpp); every deliverable
# and test binary that logs links it in place of the header-only form.
get_target_property(spdlog_include_dirs spdlog::spdlog_header_only INTERFACE_INCLUDE_DIRECTORIES)
add_library(zenna_spdlog STATIC ${CMAKE_CURRENT_LIST_DIR}/spdlog_impl.cpp)
set_target_properties(zenna_spdlog PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(zenna_spdlog SYSTEM PUBLIC ${spdlog_include_dirs})
target_compile_definitions(zenna_spdlog PUBLIC SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(zenna_spdlog PUBLIC fmt::fmt Threads::Threads)
