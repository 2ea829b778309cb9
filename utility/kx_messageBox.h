#pragma once

#include "utility_export.h"

#include <wx/string.h>

class wxWindow;

// The message boxes of every editor and the shell. A box names its parent
// (or null) at every call: which window a box belongs to is part of what it
// says.
enum class tp_boxIcon
{
    error,
    exclamation,
    information,
    // No icon at all: a style that names none would get the toolkit's
    // information icon.
    none
};

// An OK box, centred.
UTILITY_EXPORT void kx_showBox(const wxString& message, const wxString& caption, tp_boxIcon icon, wxWindow* parent);
// An OK box placed where the toolkit puts it.
UTILITY_EXPORT void kx_showUncentredBox(const wxString& message, const wxString& caption, tp_boxIcon icon,
                                        wxWindow* parent);
// A centred Yes/No question with the exclamation icon; true only for Yes.
UTILITY_EXPORT bool kx_askYesNo(const wxString& message, const wxString& caption, wxWindow* parent);

// The named failures that more than one library shows.
// A refused entry: an OK box captioned "数据有效性校验失败", centred.
UTILITY_EXPORT void kx_showCheckFailure(const wxString& message, tp_boxIcon icon, wxWindow* parent);
// A row that could not be written to the database file.
UTILITY_EXPORT void kx_showFileWriteFailure(wxWindow* parent);
// An insert the table's constraints refused, as the prefix and kind-list
// editors word it.
UTILITY_EXPORT void kx_showInsertRefused(wxWindow* parent);

// Narrow text would become a wxString through the C locale, which wxGTK
// leaves in force: a Chinese text would show as an empty box. It does not
// compile; write wxS("...") or wxString::FromUTF8(...).
void kx_showBox(const char*, const wxString&, tp_boxIcon, wxWindow*) = delete;
void kx_showBox(const wxString&, const char*, tp_boxIcon, wxWindow*) = delete;
void kx_showBox(const char*, const char*, tp_boxIcon, wxWindow*) = delete;
void kx_showUncentredBox(const char*, const wxString&, tp_boxIcon, wxWindow*) = delete;
void kx_showUncentredBox(const wxString&, const char*, tp_boxIcon, wxWindow*) = delete;
void kx_showUncentredBox(const char*, const char*, tp_boxIcon, wxWindow*) = delete;
bool kx_askYesNo(const char*, const wxString&, wxWindow*) = delete;
bool kx_askYesNo(const wxString&, const char*, wxWindow*) = delete;
bool kx_askYesNo(const char*, const char*, wxWindow*) = delete;
void kx_showCheckFailure(const char*, tp_boxIcon, wxWindow*) = delete;
