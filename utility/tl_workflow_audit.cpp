/*
 * Holds the letter and text tables for audit results and workflow states, and builds and orders
 * audit records. Both table classes look up by position in parallel arrays, each with its own
 * fallback for an unmatched key.
 */
#include "tl_workflow_audit.h"

#include "kx_lookup.h"

// Rows are matched by index with m_value, so "reject" at index 2 yields 'R'.
const char tl_workflow_audit_result::m_text[4][16] = {"unknown", "pass", "reject", "abadon"};
const char tl_workflow_audit_result::m_value[4] = {AR_UNKNOWN, AR_PASS, AR_REJECT, AR_ABANDON};

std::string tl_workflow_audit_result::getText(char letter)
{
    return pairedOr(m_value, m_text, letter, std::string());
}

char tl_workflow_audit_result::getValue(const std::string& text)
{
    return pairedOr(m_text, m_value, text, static_cast<char>(AR_UNKNOWN));
}

const char tl_workFlow_status::m_text[4][16] = {"uknown", "succeed", "abandon", "under review"};
const char tl_workFlow_status::m_value[4] = {'A', 'I', 'R', 'F'};

std::string tl_workFlow_status::getText(char letter)
{
    return pairedOr(m_value, m_text, letter, std::string());
}

char tl_workFlow_status::getValue(const std::string& text)
{
    return pairedOr(m_text, m_value, text, '\0');
}

tl_workflow_node_audit_record::tl_workflow_node_audit_record() = default;

// Both time texts are parsed while the members are initialised, so a bad one throws before any
// record exists.
tl_workflow_node_audit_record::tl_workflow_node_audit_record(
    const tl_workflow_node_id& nodeId, const std::string& firstText, const std::string& secondText,
    const std::string& thirdText, const std::string& firstTime, const std::string& secondTime,
    const std::string& fourthText, tp_workflow_audit_result auditResult)
    : m_node_id(nodeId), m_first_text(firstText), m_second_text(secondText), m_third_text(thirdText),
      m_first_time(firstTime), m_second_time(secondTime), m_fourth_text(fourthText), m_audit_result(auditResult)
{
}

bool tl_workflow_node_audit_record::compare(const tl_workflow_node_audit_record& first,
                                            const tl_workflow_node_audit_record& second)
{
    // Strictly less, as std::sort requires: two records with equal second times give false both
    // ways round.
    return first.m_second_time < second.m_second_time;
}
