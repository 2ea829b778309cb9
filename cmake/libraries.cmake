# zenna_add_library_logger(TARGET BASE_NAME LOGGER): gives a library the
# accessor LOGGER(), declared in <BASE_NAME>_log.h, through which the program
# and the tests reach the library's own logging registry from outside.
function(zenna_add_library_logger target base_name logger)
    string(TOUPPER ${base_name} EXPORT_MACRO)
    set(EXPORT_MACRO ${EXPORT_MACRO}_EXPORT)
    set(EXPORT_HEADER ${base_name}_export.h)
    set(LOG_HEADER ${base_name}_log.h)
    set(LOGGER ${logger})
    set(log_source ${CMAKE_CURRENT_BINARY_DIR}/${base_name}_log.cpp)
    configure_file(${ZENNA_CMAKE_DIR}/library_log.h.in ${CMAKE_CURRENT_BINARY_DIR}/${LOG_HEADER} @ONLY)
    configure_file(${ZENNA_CMAKE_DIR}/library_log.cpp.in ${log_source} @ONLY)
    target_sources(${target} PRIVATE ${log_source})
endfunction()

# zenna_add_editor(TARGET BASE_NAME LOGGER SOURCES...): one editor library.
# It links `utility` only, exports through <BASE_NAME>_export.h and has its
# logger accessor LOGGER().
function(zenna_add_editor target base_name logger)
    add_library(${target} SHARED ${ARGN})
    generate_export_header(${target} BASE_NAME ${base_name})
    zenna_add_library_logger(${target} ${base_name} ${logger})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target}
        PUBLIC utility
        PRIVATE zenna_spdlog
    )
endfunction()

# zenna_embed_text(OUTPUT INPUT NAME): a header at OUTPUT that holds the text
# file INPUT as the string constant NAME, regenerated when INPUT changes.
function(zenna_embed_text output input name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name}
            -P ${ZENNA_CMAKE_DIR}/embed_text.cmake
        DEPENDS ${input} ${ZENNA_CMAKE_DIR}/embed_text.cmake
        COMMENT "Embedding ${input}"
        VERBATIM
    )
endfunction()
