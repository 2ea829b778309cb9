# Writes the build's version facts into a header, run at every build:
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=major.minor.patch
#         -DDESIGNATION=... -P version_info.cmake
# The source revision is the number of commits of the checkout (0 outside
# one); the build date is today's. The header is rewritten only when a
# value changed, so an unchanged build recompiles nothing.
set(revision 0)
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
        WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE git_result
        OUTPUT_VARIABLE git_count
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    if(git_result EQUAL 0 AND git_count MATCHES "^[0-9]+$")
        set(revision ${git_count})
    endif()
endif()

string(REPLACE "." ";" version_parts ${VERSION})
list(GET version_parts 0 VERSION_MAJOR)
list(GET version_parts 1 VERSION_MINOR)
list(GET version_parts 2 VERSION_PATCH)

# math() drops the leading zeros of month and day.
string(TIMESTAMP year "%Y")
string(TIMESTAMP month "%m")
string(TIMESTAMP day "%d")
math(EXPR BUILD_YEAR "${year}")
math(EXPR BUILD_MONTH "${month}")
math(EXPR BUILD_DAY "${day}")
set(SOURCE_REVISION ${revision})

configure_file(${CMAKE_CURRENT_LIST_DIR}/version_info.h.in ${OUTPUT} @ONLY)
