#pragma once

#include "template_creator_export.h"
#include "tp_partType.h"

#include <wx/event.h>

// Command-event types by which an item dialog hands an item (a heap
// templateItemInfo as client data, owned by the receiver) to its kind-list
// panel. Their values are handed out when the library loads.
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_NEW_MAT_TEMPLATE;
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_EDIT_MAT_TEMPLATE;
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_NEW_DOC_TEMPLATE;
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_EDIT_DOC_TEMPLATE;
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_NEW_SUP_TEMPLATE;
TEMPLATE_CREATOR_EXPORT extern const wxEventType EVENT_EDIT_SUP_TEMPLATE;

// The two event types of one catalogue.
struct TemplateEventTypes
{
    const wxEventType& newItem;
    const wxEventType& editItem;
};

// Those of `partType`; null for NOTHING and any value outside the three
// catalogues.
const TemplateEventTypes* templateEventTypesOf(tp_partType partType);
