/*
 * Turns the exceptions of a JSON read into a value that the caller can log and show separately.
 * kx_catchJsonFault sorts the exception into a kind, which then selects the box's message or the
 * log format.
 */
#include "kx_jsonFault.h"

#include "kx_messageBox.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>

namespace
{
wxString messageOf(tp_jsonFaultKind kind)
{
    switch (kind)
    {
    case tp_jsonFaultKind::parse:
        return wxS("特有属性解析错误");
    case tp_jsonFaultKind::type:
        return wxS("读取特有属性时发生类型错误");
    case tp_jsonFaultKind::other:
        break;
    }
    return wxS("解析或读取特有属性时发生未知错误");
}
} // namespace

std::optional<tp_jsonFault> kx_catchJsonFault(const std::function<void()>& read)
{
    // Both JSON errors derive from std::exception, so their handlers must come before the general
    // one, which would otherwise take them as `other`.
    try
    {
        read();
        return std::nullopt;
    }
    catch (const nlohmann::json::parse_error& error)
    {
        return tp_jsonFault{tp_jsonFaultKind::parse, error.what(), error.byte};
    }
    catch (const nlohmann::json::type_error& error)
    {
        // The byte is left at its default of 0, since only a parse error carries a position.
        return tp_jsonFault{tp_jsonFaultKind::type, error.what()};
    }
    catch (const std::exception& error)
    {
        return tp_jsonFault{tp_jsonFaultKind::other, error.what()};
    }
}

void kx_showJsonFault(tp_jsonFaultKind kind)
{
    kx_showBox(messageOf(kind), wxS("解析错误"), tp_boxIcon::none, nullptr);
}

std::string kx_jsonFaultLine(const tp_jsonFault& fault, const tp_jsonFaultLines& lines)
{
    switch (fault.kind)
    {
    case tp_jsonFaultKind::parse:
        // The format is known only at run time, so a malformed one raises fmt::format_error here
        // instead of failing to compile.
        return fmt::format(fmt::runtime(lines.parse), fault.what, fault.byte);
    case tp_jsonFaultKind::type:
        return fmt::format(fmt::runtime(lines.type), fault.what);
    case tp_jsonFaultKind::other:
        break;
    }
    return fmt::format(fmt::runtime(lines.other), fault.what);
}
