# zenna_add_editor(TARGET BASE_NAME LOGGER SOURCES...): one editor library.
# It links `utility` only, exports through <BASE_NAME>_export.h and reaches
# its own logging registry from outside through LOGGER(), declared in
# <BASE_NAME>_log.h.
function(zenna_add_editor target base_name logger)
    set(log_header ${CMAKE_CURRENT_BINARY_DIR}/${base_name}_log.h)
    set(log_source ${CMAKE_CURRENT_BINARY_DIR}/${base_name}_log.cpp)
    string(TOUPPER ${base_name} EXPORT_MACRO)
    set(EXPORT_MACRO ${EXPORT_MACRO}_EXPORT)
    set(EXPORT_HEADER ${base_name}_export.h)
    set(LOG_HEADER ${base_name}_log.h)
    set(LOGGER ${logger})
    configure_file(${ZENNA_CMAKE_DIR}/library_log.h.in ${log_header} @ONLY)
    configure_file(${ZENNA_CMAKE_DIR}/library_log.cpp.in ${log_source} @ONLY)

    add_library(${target} SHARED ${ARGN} ${log_source})
    generate_export_header(${target} BASE_NAME ${base_name})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target}
        PUBLIC utility
        PRIVATE spdlog::spdlog_header_only fmt::fmt
    )
endfunction()
