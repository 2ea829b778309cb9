/*
 * Creates a "new" and an "edit" event type for each of three catalogues and finds a catalogue's
 * pair by its part type.
 */
#include "template_event.h"

const wxEventType EVENT_NEW_MAT_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_MAT_TEMPLATE = wxNewEventType();
const wxEventType EVENT_NEW_DOC_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_DOC_TEMPLATE = wxNewEventType();
const wxEventType EVENT_NEW_SUP_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_SUP_TEMPLATE = wxNewEventType();

const templateEventTypes* templateEventTypesOf(tp_partType partType)
{
    // The pairs refer to the constants above and are static, so a returned pointer stays valid
    // after the call.
    static const templateEventTypes material{EVENT_NEW_MAT_TEMPLATE, EVENT_EDIT_MAT_TEMPLATE};
    static const templateEventTypes document{EVENT_NEW_DOC_TEMPLATE, EVENT_EDIT_DOC_TEMPLATE};
    static const templateEventTypes supplier{EVENT_NEW_SUP_TEMPLATE, EVENT_EDIT_SUP_TEMPLATE};
    switch (partType)
    {
    case MATERIAL:
        return &material;
    case DOCUMENT:
        return &document;
    case SUPPLIER:
        return &supplier;
    default:
        return nullptr;
    }
}
