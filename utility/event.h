#pragma once

#include "utility_export.h"

#include <wx/event.h>

// Command-event types shared by the shell and the editors. Their values are
// handed out when the library loads, so they are read at run time only.
UTILITY_EXPORT extern const wxEventType EVENT_MAIN_FRAME_READY;
UTILITY_EXPORT extern const wxEventType EVENT_WORKFLOW_NODE_SELECTED;
UTILITY_EXPORT extern const wxEventType EVENT_CREATE_NEW_STEP;
UTILITY_EXPORT extern const wxEventType EVENT_DELETE_STEP;
