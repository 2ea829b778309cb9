/*
 * Draws a distinct value for each event type from wxNewEventType's running counter.
 */
#include "event.h"

const wxEventType EVENT_MAIN_FRAME_READY = wxNewEventType();
const wxEventType EVENT_WORKFLOW_NODE_SELECTED = wxNewEventType();
const wxEventType EVENT_CREATE_NEW_STEP = wxNewEventType();
const wxEventType EVENT_DELETE_STEP = wxNewEventType();
