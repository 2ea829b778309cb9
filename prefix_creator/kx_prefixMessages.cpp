#include "kx_prefixMessages.h"

#include "kx_messageBox.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <exception>

void showPrefixReadFailure(wxWindow* parent)
{
    kx_showBox(wxS("读取编码信息失败"), wxS("读取失败"), tp_boxIcon::error, parent);
}

void showPrefixBindFailure(wxWindow* parent)
{
    kx_showCheckFailure(wxS("绑定编码前缀失败"), tp_boxIcon::error, parent);
}

namespace
{
void showReadFault(const wxString& message)
{
    kx_showBox(message, wxS("解析错误"), tp_boxIcon::none, nullptr);
}
} // namespace

void showUnreadableAttributes()
{
    showReadFault(wxS("特有属性解析错误"));
}

bool readReportingFaults(const std::function<void()>& read)
{
    try
    {
        read();
        return true;
    }
    catch (const nlohmann::json::parse_error& e)
    {
        showUnreadableAttributes();
        SPDLOG_ERROR("Parse error:{}.Error at position:{}", e.what(), e.byte);
    }
    catch (const nlohmann::json::type_error& e)
    {
        showReadFault(wxS("读取特有属性时发生类型错误"));
        SPDLOG_ERROR("Type error:{}", e.what());
    }
    catch (const std::exception& e)
    {
        showReadFault(wxS("解析或读取特有属性时发生未知错误"));
        SPDLOG_ERROR("Standard exception:{}", e.what());
    }
    return false;
}
