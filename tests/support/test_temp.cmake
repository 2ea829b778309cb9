# The tests' temporary directory: STEP=prepare empties it before the first
# test, STEP=check fails after the last one when a test left anything in it.
if(STEP STREQUAL "prepare")
    file(REMOVE_RECURSE "${FOLDER}")
    file(MAKE_DIRECTORY "${FOLDER}")
elseif(STEP STREQUAL "check")
    file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*")
    if(left)
        list(JOIN left "\n  " shown)
        message(FATAL_ERROR "The tests left behind:\n  ${shown}")
    endif()
else()
    message(FATAL_ERROR "STEP must be prepare or check")
endif()
