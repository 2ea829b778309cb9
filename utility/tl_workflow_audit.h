#pragma once

#include "utility_export.h"

#include "tp_timestamp.h"
#include "tp_workflow.h"

#include <string>

// The result of one audit of a workflow node; each value is its letter.
enum tp_workflow_audit_result : char
{
    AR_UNKNOWN = 'N',
    AR_PASS = 'P',
    AR_REJECT = 'R',
    AR_ABANDON = 'A',
};

// Letters and texts of the audit results, in the same order.
class UTILITY_EXPORT tl_workflow_audit_result
{
public:
    static const char m_text[4][16];
    static const char m_value[4];

    // The empty text for any other letter.
    static std::string getText(char letter);
    // 'N' for any other text; the match is case-sensitive.
    static char getValue(const std::string& text);
};

// Letters and texts of the states of a whole workflow, in the same order.
class UTILITY_EXPORT tl_workFlow_status
{
public:
    static const char m_text[4][16];
    static const char m_value[4];

    // The empty text for any other letter.
    static std::string getText(char letter);
    // The character 0 for any other text; the match is case-sensitive.
    static char getValue(const std::string& text);
};

// One audit of one workflow node.
class UTILITY_EXPORT tl_workflow_node_audit_record
{
public:
    // Node "1", empty texts, both times now, result unknown.
    tl_workflow_node_audit_record();
    // The times are texts in the time stamp's text form; one that does not
    // parse throws std::runtime_error.
    tl_workflow_node_audit_record(const tl_workflow_node_id& nodeId, const std::string& firstText,
                                  const std::string& secondText, const std::string& thirdText,
                                  const std::string& firstTime, const std::string& secondTime,
                                  const std::string& fourthText, tp_workflow_audit_result auditResult);

    // Ascending order of the second time.
    static bool compare(const tl_workflow_node_audit_record& first, const tl_workflow_node_audit_record& second);

    tl_workflow_node_id m_node_id;
    std::string m_first_text;
    std::string m_second_text;
    std::string m_third_text;
    tp_timestamp m_first_time;
    tp_timestamp m_second_time;
    std::string m_fourth_text;
    tp_workflow_audit_result m_audit_result = AR_UNKNOWN;
};
