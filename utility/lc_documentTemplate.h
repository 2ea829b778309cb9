/*
 * Declares the document kinds as letter constants, together with the parallel name and letter
 * arrays through which the two static lookups translate.
 */
#pragma once

#include "utility_export.h"

#include <wx/string.h>

#include <cstdint>

// The fixed document kinds: "A" to "Y" without "I" and "O".
class UTILITY_EXPORT lc_documentTemplate
{
public:
    static constexpr char M_REQUIREMENT_SPECIFICATION = 'A';
    static constexpr char M_DATA_SHEET = 'B';
    static constexpr char M_READ_ME = 'C';
    static constexpr char M_KEY_POINTS_QUALITY_CONTROL = 'D';
    static constexpr char M_ASSEMBLY_DRAWING = 'E';
    static constexpr char M_PRINTING_FILE = 'F';
    static constexpr char M_STANDARD_OPERATING_PROCEDURE = 'G';
    static constexpr char M_STANDARD_INSPECTION_PROCEDURE = 'H';
    // Follows 'H' directly, so from here on a letter's distance from 'A' is no longer its index:
    // 'J' is 9 letters on but has index 8.
    static constexpr char M_USER_MANUAL = 'J';
    static constexpr char M_QUICK_START_MANUAL = 'K';
    static constexpr char M_MAINTENANCE_MANUAL = 'L';
    static constexpr char M_CONSTRUCTION_GUIDE = 'M';
    static constexpr char M_MACHINE_DRAWING = 'N';
    static constexpr char M_PRINTED_CIRCUIT_BOARD_DRAWING = 'P';
    static constexpr char M_SMT_DRAWING = 'Q';
    static constexpr char M_DOCUMENT_TEMPLATE = 'R';
    static constexpr char M_FOR_PROCESS = 'S';
    static constexpr char M_TEST_GUIDE = 'T';
    static constexpr char M_REPORT = 'U';
    static constexpr char M_PCB_SCHEMATIC_DIAGRAM = 'V';
    static constexpr char M_PCB_LAYOUT = 'W';
    static constexpr char M_CERTIFICATE = 'X';
    static constexpr char M_STANDARD = 'Y';

    // Sizes m_text; a new kind needs this count, a name, a letter in m_value and a constant raised
    // or added together.
    static constexpr std::uint64_t m_qtyItems = 23;
    static const wxString m_typeName;
    static const wxString m_text[m_qtyItems];
    // In the order of m_text. The closing zero makes this array 24 long against 23 names, so that
    // zero has no partner.
    static constexpr char m_value[] = "ABCDEFGHJKLMNPQRSTUVWXY";

    // Unknown letters and names fall back to the first kind.
    static wxString getText(char letter);
    static char getValue(const wxString& name);
};
