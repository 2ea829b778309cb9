/*
 * Registers the six catalogue event types at load time and pairs them, new item first and edited
 * item second, for lookup by tp_partType.
 */
#include "template_event.h"

#include "kx_catalogue.h"

const wxEventType EVENT_NEW_MAT_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_MAT_TEMPLATE = wxNewEventType();
const wxEventType EVENT_NEW_DOC_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_DOC_TEMPLATE = wxNewEventType();
const wxEventType EVENT_NEW_SUP_TEMPLATE = wxNewEventType();
const wxEventType EVENT_EDIT_SUP_TEMPLATE = wxNewEventType();

const TemplateEventTypes* templateEventTypesOf(tp_partType partType)
{
    // The rows run material, document, supplier, and bind references to the constants above.
    static const TemplateEventTypes types[] = {
        {EVENT_NEW_MAT_TEMPLATE, EVENT_EDIT_MAT_TEMPLATE},
        {EVENT_NEW_DOC_TEMPLATE, EVENT_EDIT_DOC_TEMPLATE},
        {EVENT_NEW_SUP_TEMPLATE, EVENT_EDIT_SUP_TEMPLATE},
    };
    return kx_entryOf(types, partType);
}
