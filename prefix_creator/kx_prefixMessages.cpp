/*
 * Shows the prefix editor's read and bind failures in boxes, and runs reads of stored attribute
 * JSON so that a fault it catches ends as a box and a log line with a false result.
 */
#include "kx_prefixMessages.h"

#include "kx_jsonFault.h"
#include "kx_messageBox.h"

#include <spdlog/spdlog.h>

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
const tp_jsonFaultLines attributeFaultLines{"Parse error:{}.Error at position:{}", "Type error:{}",
                                            "Standard exception:{}"};
} // namespace

bool readReportingFaults(const std::function<void()>& read)
{
    const std::optional<tp_jsonFault> fault = kx_catchJsonFault(read);
    if (!fault)
        return true;
    // The box is chosen by the kind alone; the details of the fault go to the log.
    kx_showJsonFault(fault->kind);
    SPDLOG_ERROR("{}", kx_jsonFaultLine(*fault, attributeFaultLines));
    return false;
}
