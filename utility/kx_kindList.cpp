#include "kx_kindList.h"

#include "kx_storedJson.h"

#include <nlohmann/json.hpp>

#include <utility>

using nlohmann::json;

namespace
{
std::uint8_t codeOf(const json& id)
{
    if (id.is_number_unsigned())
        return static_cast<std::uint8_t>(id.get<std::uint64_t>() & 0xFFu);
    if (id.is_number_integer())
        return static_cast<std::uint8_t>(static_cast<std::uint64_t>(id.get<std::int64_t>()) & 0xFFu);
    const double value = id.get<double>();  // raises the type error for a non-number, a boolean too
    // Kept clear of 2^63, where converting to a 64-bit integer is undefined.
    constexpr double int64Range = 9.2e18;
    if (!(value > -int64Range && value < int64Range))
        throw json::type_error::create(302, "kind id out of range: " + id.dump(), &id);
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) & 0xFFu);
}

// Raises the JSON library's type error for an element that is no kind.
tp_kind kindOf(const json& element)
{
    std::string name = kx_storedJson::member(element, "name").get<std::string>();
    return {std::move(name), codeOf(kx_storedJson::member(element, "id"))};
}

// The template panels' words for an element that kindOf refused.
std::string describedFault(const json& element, std::size_t index)
{
    const std::string where = "element " + std::to_string(index);
    if (!element.is_object())
        return where + " is not an object";
    const auto name = element.find("name");
    if (name == element.end() || !name->is_string())
        return where + " has no string \"name\"";
    const auto id = element.find("id");
    if (id == element.end() || !id->is_number())
        return where + " has no numeric \"id\"";
    return where + " has an \"id\" beyond 64 bits";
}

tp_kindListReading refused(const std::string& jsonError, std::string description)
{
    return {{}, tp_kindListFault{jsonError, std::move(description)}};
}
} // namespace

tp_kindListReading kx_readKindList(const std::string& text)
{
    json document;
    try
    {
        document = kx_storedJson::parse(text);
    }
    catch (const json::exception& error)
    {
        return refused(error.what(), error.what());
    }
    const bool scalar = !document.is_array() && !document.is_object() && !document.is_null();

    tp_kindListReading reading;
    std::size_t index = 0;
    // A scalar document is iterated as its own single element.
    for (const json& element : document)
    {
        try
        {
            reading.kinds.push_back(kindOf(element));
        }
        catch (const json::exception& error)
        {
            return refused(error.what(),
                           scalar ? std::string("the document is a ") + document.type_name()
                                  : describedFault(element, index));
        }
        ++index;
    }
    return reading;
}
