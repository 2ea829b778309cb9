#pragma once

#include "utility_export.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The id of one workflow node: the step number alone ("1") for a step's only
// node, or the step number, a point and the node's place in the step ("2.1").
// Each part keeps the text it was made from ("03" and "3" are different ids)
// and holds at most three characters; anything longer gives the empty id.
class UTILITY_EXPORT tl_workflow_node_id
{
public:
    // The id "1".
    tl_workflow_node_id();
    // Node 0 leaves the node part empty (a step's only node).
    tl_workflow_node_id(int step, int node);
    // step * 1000 + node, for values from 1000 to 999999; the node part is
    // always written, so 2000 gives "2.0".
    explicit tl_workflow_node_id(int value);
    // Text that checkStr refuses gives the empty id; a null pointer throws
    // std::logic_error.
    explicit tl_workflow_node_id(const char* text);
    explicit tl_workflow_node_id(const std::string& text);

    static bool checkStr(const std::string& text);

    std::string to_stdString() const;
    explicit operator bool() const;

    bool operator==(const tl_workflow_node_id& other) const;
    bool operator!=(const tl_workflow_node_id& other) const;
    bool operator>(const tl_workflow_node_id& other) const;
    bool operator>=(const tl_workflow_node_id& other) const;
    bool operator<(const tl_workflow_node_id& other) const;
    bool operator<=(const tl_workflow_node_id& other) const;

    // Text that does not make an id makes every comparison false.
    bool operator==(const std::string& text) const;
    bool operator!=(const std::string& text) const;
    bool operator>(const std::string& text) const;
    bool operator>=(const std::string& text) const;
    bool operator<(const std::string& text) const;
    bool operator<=(const std::string& text) const;

    static bool isInSameStep(const tl_workflow_node_id& first, const tl_workflow_node_id& second);

    // Becomes the only node of the following step. Throws std::invalid_argument
    // for the empty id and std::out_of_range when the next step number needs
    // more than three characters; the id is unchanged then.
    tl_workflow_node_id& toNextNode();

    // Throw std::invalid_argument for an empty part and std::out_of_range for
    // a negative one.
    std::uint32_t getMajorNumber() const;
    std::uint32_t getMinorNumber() const;
    // step * 1000 + node; an id without node part throws std::invalid_argument.
    std::int32_t toInt32() const;

    static const tl_workflow_node_id m_node_1;
    static const tl_workflow_node_id m_node_2;
    static const tl_workflow_node_id m_node_2_1;
    static const tl_workflow_node_id m_node_2_2;
    static const tl_workflow_node_id m_node_2_3;
    static const tl_workflow_node_id m_node_2_4;
    static const tl_workflow_node_id m_node_2_5;
    static const tl_workflow_node_id m_node_3;
    static const tl_workflow_node_id m_node_3_1;
    static const tl_workflow_node_id m_node_3_2;
    static const tl_workflow_node_id m_node_3_3;
    static const tl_workflow_node_id m_node_3_4;
    static const tl_workflow_node_id m_node_3_5;
    static const tl_workflow_node_id m_node_4;
    static const tl_workflow_node_id m_node_4_1;
    static const tl_workflow_node_id m_node_4_2;
    static const tl_workflow_node_id m_node_4_3;
    static const tl_workflow_node_id m_node_4_4;
    static const tl_workflow_node_id m_node_4_5;
    static const tl_workflow_node_id m_node_5;
    static const tl_workflow_node_id m_node_5_1;
    static const tl_workflow_node_id m_node_5_2;
    static const tl_workflow_node_id m_node_5_3;
    static const tl_workflow_node_id m_node_5_4;
    static const tl_workflow_node_id m_node_5_5;
    static const tl_workflow_node_id m_node_6;
    static const tl_workflow_node_id m_node_6_1;
    static const tl_workflow_node_id m_node_6_2;
    static const tl_workflow_node_id m_node_6_3;
    static const tl_workflow_node_id m_node_6_4;
    static const tl_workflow_node_id m_node_6_5;

private:
    static constexpr std::size_t partWidth = 4;

    void clear();
    // Writes both parts, or leaves the id empty when either is too long.
    void assign(const std::string& major, const std::string& minor);
    int compare(const tl_workflow_node_id& other) const;

    char m_major[partWidth];
    char m_minor[partWidth];
};

UTILITY_EXPORT std::ostream& operator<<(std::ostream& stream, const tl_workflow_node_id& id);

// One node of a workflow template.
class UTILITY_EXPORT tl_workflow_node
{
public:
    tl_workflow_node();
    explicit tl_workflow_node(const tl_workflow_node_id& id);
    tl_workflow_node(const tl_workflow_node_id& id, const std::string& name, const std::string& description,
                     const std::string& executor);
    tl_workflow_node(const tl_workflow_node&) = default;
    tl_workflow_node(tl_workflow_node&&) = default;
    tl_workflow_node& operator=(const tl_workflow_node&) = default;
    tl_workflow_node& operator=(tl_workflow_node&&) = default;
    ~tl_workflow_node();

    std::string getNodeName() const;
    tl_workflow_node_id getNodeId() const;

    tl_workflow_node_id m_node_id;
    std::string m_node_name;
    std::string m_node_description;
    // The approver's employee id; empty when none is set.
    std::string m_node_executor;

    static const std::string m_key_node_id;
    static const std::string m_key_node_name;
    static const std::string m_key_node_description;
    static const std::string m_key_node_executor;
};

// A workflow template and its JSON document, as stored in the workflow column
// of the workflow table.
class UTILITY_EXPORT tl_workflow_template
{
public:
    tl_workflow_template();
    tl_workflow_template(int id, const std::string& name, const std::vector<tl_workflow_node>& nodes);
    tl_workflow_template(const tl_workflow_template&) = default;
    tl_workflow_template(tl_workflow_template&&) = default;
    tl_workflow_template& operator=(const tl_workflow_template&) = default;
    tl_workflow_template& operator=(tl_workflow_template&&) = default;
    // Every failure to read the document arrives as std::runtime_error naming
    // the JSON error and the member being read.
    explicit tl_workflow_template(const nlohmann::json& document);
    // As above, but malformed text throws the JSON library's parse error.
    explicit tl_workflow_template(const std::string& text);

    nlohmann::json to_json() const;
    std::string to_jsonString(std::uint32_t indent) const;

    // 0 while none is set; the default templates have negative numbers.
    std::int32_t m_template_id = 0;
    std::string m_template_name;
    // All nodes of all steps, step by step.
    std::vector<tl_workflow_node> m_nodes;

    static const std::string m_key_workflow_template_id;
    static const std::string m_key_workflow_template_name;
    static const std::string m_key_workflow_nodes;
};
