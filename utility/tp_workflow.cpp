/*
 * Implements workflow node ids, the nodes that carry them and the templates that list the nodes.
 * An id keeps its step and node parts as short texts; every constructor fills them through assign
 * or leaves them empty, and an empty step part marks an invalid id. Comparisons go through one
 * three-way compare. A template is read from JSON in three stages, each turning its errors into a
 * runtime_error that names the stage, and is written back through to_json.
 */
#include "tp_workflow.h"

#include "kx_parseJson.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <stdexcept>

namespace
{
// Has to run before the std::string is built, because constructing one from a null pointer is
// undefined.
const char* requireText(const char* text)
{
    if (!text)
        throw std::logic_error("tl_workflow_node_id: a node id cannot be made from a null text");
    return text;
}

// Orders two parts by their numbers, an empty part first. Parts are only ever
// written as a sign and digits, so strtol reads all of them.
int compareNumbers(const char* first, const char* second)
{
    // One empty part gives -1 or 1 and two give 0, so step "3" sorts before its node "3.1".
    if (!*first || !*second)
        return (*first != '\0') - (*second != '\0');
    const long a = std::strtol(first, nullptr, 10);
    const long b = std::strtol(second, nullptr, 10);
    // Yields the sign without subtracting, which could overflow. Comparing numbers puts "2.10"
    // after "2.9", where a text comparison would put it before.
    return (a > b) - (a < b);
}


// unsigned long is wider than 32 bits here, and stoul takes "-5" for a huge
// number, so the range is checked on the result.
std::uint32_t readUnsigned32(const char* part)
{
    // An empty part holds no digits, so stoul throws std::invalid_argument. A part "-5" wraps to a
    // value far above the 32-bit limit and is refused below.
    const unsigned long value = std::stoul(part);
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::out_of_range(std::string("tl_workflow_node_id: part ") + part + " is outside the 32-bit range");
    return static_cast<std::uint32_t>(value);
}

// Shared by the operators that take a text. A text that makes no valid id answers false before the
// comparison runs, whichever operator asked.
template <typename Compare>
bool againstText(const std::string& text, Compare compare)
{
    const tl_workflow_node_id other(text);
    return other && compare(other);
}
} // namespace

tl_workflow_node_id::tl_workflow_node_id()
{
    assign("1", "");
}

tl_workflow_node_id::tl_workflow_node_id(int step, int node)
{
    // Node 0 means the step itself: (2, 0) becomes "2" and (2, 3) becomes "2.3". A step too wide
    // for its buffer, such as 1000, leaves the id empty.
    assign(std::to_string(step), node == 0 ? std::string() : std::to_string(node));
}

tl_workflow_node_id::tl_workflow_node_id(int value)
{
    // Reads the packed form that toInt32 produces, step times 1000 plus node: 3012 gives "3" and
    // "12". Outside this range the step would be below 1 or longer than three digits, and the id
    // stays empty.
    if (value >= 1000 && value <= 999999)
        assign(std::to_string(value / 1000), std::to_string(value % 1000));
    else
        clear();
}

tl_workflow_node_id::tl_workflow_node_id(const char* text) : tl_workflow_node_id(std::string(requireText(text)))
{
}

tl_workflow_node_id::tl_workflow_node_id(const std::string& text)
{
    // Clearing first means that the early return below leaves an empty id, which tests as false.
    clear();
    if (!checkStr(text))
        return;
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        assign(text, "");
    else
        assign(text.substr(0, point), text.substr(point + 1));
}

// Checks the form only. Step parts may have a plus sign and leading zeros but not be zero; node
// parts must start with 1 to 9, so "03.1" passes while "0", "2.0" and "2.01" do not. Passing does
// not mean that both parts fit their buffers: "1234" passes here, and assign then leaves the id
// empty.
bool tl_workflow_node_id::checkStr(const std::string& text)
{
    // Seven characters are two parts of three and the point. Testing this first also keeps long
    // texts away from the regular expression.
    if (text.size() > 7)
        return false;
    // Local to the function, so it is built on first use and is ready even when an id constant is
    // created during static initialisation.
    static const std::regex pattern(R"(^[+]?(0*[1-9]\d*|0*1)(\.(1|[2-9])\d*)?$)", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}

void tl_workflow_node_id::clear()
{
    std::memset(m_major, 0, partWidth);
    std::memset(m_minor, 0, partWidth);
}

void tl_workflow_node_id::assign(const std::string& major, const std::string& minor)
{
    // Zeroes both buffers because the copies below write no terminator; the remaining zeros end
    // the texts. It also makes a part that is too long leave an empty id rather than a cut one.
    clear();
    if (major.size() >= partWidth || minor.size() >= partWidth)
        return;
    major.copy(m_major, major.size());
    minor.copy(m_minor, minor.size());
}

std::string tl_workflow_node_id::to_stdString() const
{
    if (!*m_minor)
        return m_major;
    return std::string(m_major) + "." + m_minor;
}

tl_workflow_node_id::operator bool() const
{
    // The step part alone decides, since no valid id lacks one.
    return *m_major != '\0';
}

// Ids of equal numbers but different text ("03" and "3") are different ids;
// their text decides between them, so that exactly one of <, == and > holds.
int tl_workflow_node_id::compare(const tl_workflow_node_id& other) const
{
    // Numbers decide before texts, and the step before the node. For "03" against "3" both number
    // comparisons give 0, then the text comparison puts "03" first.
    for (const int order : {compareNumbers(m_major, other.m_major), compareNumbers(m_minor, other.m_minor),
                            std::strcmp(m_major, other.m_major), std::strcmp(m_minor, other.m_minor)})
        if (order != 0)
            return order;
    return 0;
}

bool tl_workflow_node_id::operator==(const tl_workflow_node_id& other) const
{
    return compare(other) == 0;
}

bool tl_workflow_node_id::operator!=(const tl_workflow_node_id& other) const
{
    return compare(other) != 0;
}

bool tl_workflow_node_id::operator>(const tl_workflow_node_id& other) const
{
    return compare(other) > 0;
}

bool tl_workflow_node_id::operator>=(const tl_workflow_node_id& other) const
{
    return compare(other) >= 0;
}

bool tl_workflow_node_id::operator<(const tl_workflow_node_id& other) const
{
    return compare(other) < 0;
}

bool tl_workflow_node_id::operator<=(const tl_workflow_node_id& other) const
{
    return compare(other) <= 0;
}

bool tl_workflow_node_id::operator==(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this == other; });
}

// Not the negation of ==: for a text that is no valid id, both operators return false.
bool tl_workflow_node_id::operator!=(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this != other; });
}

bool tl_workflow_node_id::operator>(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this > other; });
}

bool tl_workflow_node_id::operator>=(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this >= other; });
}

bool tl_workflow_node_id::operator<(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this < other; });
}

bool tl_workflow_node_id::operator<=(const std::string& text) const
{
    return againstText(text, [this](const tl_workflow_node_id& other) { return *this <= other; });
}

bool tl_workflow_node_id::isInSameStep(const tl_workflow_node_id& first, const tl_workflow_node_id& second)
{
    // Compares by number, so "03.1" and "3.2" share a step. Two empty ids count as the same step
    // too.
    return compareNumbers(first.m_major, second.m_major) == 0;
}

tl_workflow_node_id& tl_workflow_node_id::toNextNode()
{
    // Drops the node part, so 2.3 goes on to 3, and rewrites the step as plain digits, so "03"
    // goes on to "4". An empty id makes stoi throw std::invalid_argument.
    const std::string next = std::to_string(std::stoi(m_major) + 1);
    // Tested before assign, which would silently empty the id. Going on from step 999 therefore
    // throws and leaves the id at 999.
    if (next.size() >= partWidth)
        throw std::out_of_range("tl_workflow_node_id: step " + next + " needs more than three characters");
    assign(next, "");
    return *this;
}

std::uint32_t tl_workflow_node_id::getMajorNumber() const
{
    return readUnsigned32(m_major);
}

std::uint32_t tl_workflow_node_id::getMinorNumber() const
{
    return readUnsigned32(m_minor);
}

std::int32_t tl_workflow_node_id::toInt32() const
{
    // Both parts have at most three digits, so this stays far inside 32 bits.
    return static_cast<std::int32_t>(getMajorNumber() * 1000 + getMinorNumber());
}

std::ostream& operator<<(std::ostream& stream, const tl_workflow_node_id& id)
{
    return stream << id.to_stdString();
}

// These constants are created during static initialisation, so static objects in other source
// files cannot count on finding them ready.
const tl_workflow_node_id tl_workflow_node_id::m_node_1("1");
const tl_workflow_node_id tl_workflow_node_id::m_node_2("2");
const tl_workflow_node_id tl_workflow_node_id::m_node_2_1("2.1");
const tl_workflow_node_id tl_workflow_node_id::m_node_2_2("2.2");
const tl_workflow_node_id tl_workflow_node_id::m_node_2_3("2.3");
const tl_workflow_node_id tl_workflow_node_id::m_node_2_4("2.4");
const tl_workflow_node_id tl_workflow_node_id::m_node_2_5("2.5");
const tl_workflow_node_id tl_workflow_node_id::m_node_3("3");
const tl_workflow_node_id tl_workflow_node_id::m_node_3_1("3.1");
const tl_workflow_node_id tl_workflow_node_id::m_node_3_2("3.2");
const tl_workflow_node_id tl_workflow_node_id::m_node_3_3("3.3");
const tl_workflow_node_id tl_workflow_node_id::m_node_3_4("3.4");
const tl_workflow_node_id tl_workflow_node_id::m_node_3_5("3.5");
const tl_workflow_node_id tl_workflow_node_id::m_node_4("4");
const tl_workflow_node_id tl_workflow_node_id::m_node_4_1("4.1");
const tl_workflow_node_id tl_workflow_node_id::m_node_4_2("4.2");
const tl_workflow_node_id tl_workflow_node_id::m_node_4_3("4.3");
const tl_workflow_node_id tl_workflow_node_id::m_node_4_4("4.4");
const tl_workflow_node_id tl_workflow_node_id::m_node_4_5("4.5");
const tl_workflow_node_id tl_workflow_node_id::m_node_5("5");
const tl_workflow_node_id tl_workflow_node_id::m_node_5_1("5.1");
const tl_workflow_node_id tl_workflow_node_id::m_node_5_2("5.2");
const tl_workflow_node_id tl_workflow_node_id::m_node_5_3("5.3");
const tl_workflow_node_id tl_workflow_node_id::m_node_5_4("5.4");
const tl_workflow_node_id tl_workflow_node_id::m_node_5_5("5.5");
const tl_workflow_node_id tl_workflow_node_id::m_node_6("6");
const tl_workflow_node_id tl_workflow_node_id::m_node_6_1("6.1");
const tl_workflow_node_id tl_workflow_node_id::m_node_6_2("6.2");
const tl_workflow_node_id tl_workflow_node_id::m_node_6_3("6.3");
const tl_workflow_node_id tl_workflow_node_id::m_node_6_4("6.4");
const tl_workflow_node_id tl_workflow_node_id::m_node_6_5("6.5");

// ---------------------------------------------------------------------------

const std::string tl_workflow_node::m_key_node_id = "node_id";
const std::string tl_workflow_node::m_key_node_name = "node_name";
const std::string tl_workflow_node::m_key_node_description = "node_description";
// The only node key that may be missing or null when a node is read; readNode demands the other
// three.
const std::string tl_workflow_node::m_key_node_executor = "node_executor";

// Made from the literal and not from m_node_1, so it does not depend on that constant having been
// initialised.
tl_workflow_node::tl_workflow_node() : m_node_id("1")
{
}

tl_workflow_node::tl_workflow_node(const tl_workflow_node_id& id) : m_node_id(id)
{
}

tl_workflow_node::tl_workflow_node(const tl_workflow_node_id& id, const std::string& name,
                                   const std::string& description, const std::string& executor)
    : m_node_id(id), m_node_name(name), m_node_description(description), m_node_executor(executor)
{
}

tl_workflow_node::~tl_workflow_node() = default;

std::string tl_workflow_node::getNodeName() const
{
    return m_node_name;
}

tl_workflow_node_id tl_workflow_node::getNodeId() const
{
    return m_node_id;
}

// ---------------------------------------------------------------------------

const std::string tl_workflow_template::m_key_workflow_template_id = "workflow_template_id";
const std::string tl_workflow_template::m_key_workflow_template_name = "workflow_template_name";
const std::string tl_workflow_template::m_key_workflow_nodes = "workflow_nodes";

namespace
{
using json = nlohmann::json;

// Runs one stage of reading a document; whatever it throws leaves as a
// runtime_error naming the kind of error and the stage.
template <typename Read>
void readStage(const char* stage, Read read)
{
    // Builds the exception and leaves the throwing to the handlers. The stage text follows the
    // message directly, which is why the stage names begin with a comma.
    const auto fail = [stage](const char* kind, const std::exception& error) {
        return std::runtime_error(std::string(kind) + error.what() + stage);
    };
    try
    {
        read();
    }
    catch (const json::parse_error& error)
    {
        // The two library types must be caught before std::exception, their base class, which
        // would otherwise take them. Other library errors, such as the one at() throws for a
        // missing key, end up in that last handler.
        throw fail("nlohmann::json::parse_error:", error);
    }
    catch (const json::type_error& error)
    {
        throw fail("nlohmann::json::type_error:", error);
    }
    catch (const std::exception& error)
    {
        throw fail("std::exception:", error);
    }
}

// A member that is present and not null.
const json* optionalMember(const json& object, const std::string& key)
{
    // A document that is no object passes as having no optional members; the at() call for the
    // node list then reports it.
    if (!object.is_object())
        return nullptr;
    const auto member = object.find(key);
    // The pointer refers into the object passed in, so it is valid only while that object lives
    // unchanged.
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

// The library's own conversion would wrap a number beyond 32 bits into a
// wrong template number; such a number is refused instead, and so is a value
// that holds no number at all (NaN, which only a parsed value can carry).
std::int32_t templateNumber(const json& value)
{
    // Here the library's conversion either turns a boolean into 0 or 1 or throws the type error
    // that readStage labels.
    if (!value.is_number())
        return value.get<std::int32_t>();
    // Truncating first means that the range is checked on the number that will be stored: 7.9
    // gives 7, and 2147483647.5 still fits while 2147483648 does not. A double holds every 32-bit
    // integer exactly.
    const double number = std::trunc(value.get<double>());
    // Written as a negated range test because every comparison with NaN is false, so NaN lands in
    // this branch as well.
    if (!(number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()))
    {
        // The library writes NaN and infinities as null.
        const std::string shown = std::isfinite(number) ? value.dump() : std::to_string(number);
        throw std::out_of_range("template number " + shown + " is outside the 32-bit range");
    }
    return static_cast<std::int32_t>(number);
}

tl_workflow_node readNode(const json& element)
{
    tl_workflow_node node;
    // A text that is no valid id does not throw here; the node is kept with an empty id.
    node.m_node_id = tl_workflow_node_id(element.at(tl_workflow_node::m_key_node_id).get<std::string>());
    node.m_node_name = element.at(tl_workflow_node::m_key_node_name).get<std::string>();
    node.m_node_description = element.at(tl_workflow_node::m_key_node_description).get<std::string>();
    if (const json* executor = optionalMember(element, tl_workflow_node::m_key_node_executor))
        node.m_node_executor = executor->get<std::string>();
    return node;
}
} // namespace

tl_workflow_template::tl_workflow_template() = default;

tl_workflow_template::tl_workflow_template(int id, const std::string& name, const std::vector<tl_workflow_node>& nodes)
    : m_template_id(id), m_template_name(name), m_nodes(nodes)
{
}

tl_workflow_template::tl_workflow_template(const json& document)
{
    // Absent or null numbers and names leave the member at its initial value, while the node list
    // is demanded by at(). An error in any stage abandons the whole template.
    readStage(",when get m_template_id", [&] {
        if (const json* number = optionalMember(document, m_key_workflow_template_id))
            m_template_id = templateNumber(*number);
    });
    readStage(",when get m_key_workflow_template_name", [&] {
        if (const json* name = optionalMember(document, m_key_workflow_template_name))
            m_template_name = name->get<std::string>();
    });
    readStage(",when get workflow_nodes", [&] {
        // Iterating null gives nothing, an object its member values in key
        // order, and any other single value itself, which then fails as a node.
        for (const json& element : document.at(m_key_workflow_nodes))
            m_nodes.push_back(readNode(element));
    });
}

// Parsing happens before the delegated constructor starts, so its errors leave without the stage
// text that readStage adds.
tl_workflow_template::tl_workflow_template(const std::string& text) : tl_workflow_template(kx_parseJson(text))
{
}

json tl_workflow_template::to_json() const
{
    // Made an array up front so that a template without nodes writes [] and not null.
    json nodes = json::array();
    for (const tl_workflow_node& node : m_nodes)
        nodes.push_back({
            {tl_workflow_node::m_key_node_id, node.m_node_id.to_stdString()},
            {tl_workflow_node::m_key_node_name, node.m_node_name},
            {tl_workflow_node::m_key_node_description, node.m_node_description},
            {tl_workflow_node::m_key_node_executor, node.m_node_executor},
        });
    json document = json::object();
    // Number 0 and an empty name stand for "not set" and are written as null, which the reading
    // constructor skips.
    document[m_key_workflow_template_id] = m_template_id == 0 ? json(nullptr) : json(m_template_id);
    document[m_key_workflow_template_name] = m_template_name.empty() ? json(nullptr) : json(m_template_name);
    document[m_key_workflow_nodes] = std::move(nodes);
    return document;
}

// An indent of 0 still puts each member on its own line, since the library writes a single line
// only for a negative indent.
std::string tl_workflow_template::to_jsonString(std::uint32_t indent) const
{
    // Text that is not valid UTF-8 must not make the display fail.
    return to_json().dump(static_cast<int>(indent), ' ', false, json::error_handler_t::replace);
}
