/*
 * Holds, for materials, documents and suppliers, the texts and logging choices in which their
 * kind-list panels differ. Each builder fills one entry and ties it to its catalogue, and
 * kindListTraitsOf looks the entry up by part type. The entries are static, so the returned
 * reference stays valid while the program runs.
 */
#include "kx_kindListTraits.h"

#include "kx_catalogue.h"

#include <wx/debug.h>

namespace
{
KindListTraits materialTraits()
{
    KindListTraits kind;
    kind.catalogue = kx_catalogueOf(MATERIAL);
    kind.heading = "物料模板";
    kind.prepareFailureLog = FailureLog::library;
    kind.bindFailureLog = FailureLog::library;
    kind.bindFailureBox = "绑定物料编码模板信息失败";
    kind.writeFailureBox = "写入物料模板信息失败";
    kind.logsReceivedItems = true;
    // The panel passes this through fmt::runtime, so the compiler does not check the placeholder.
    kind.readFailureLine = "Fail to inquire material template infomation:{}";
    kind.readFailureBox = "读取物料模板信息失败";
    kind.parseFailureLine = "Fail to parse material template:{}";
    return kind;
}

KindListTraits documentTraits()
{
    KindListTraits kind;
    kind.catalogue = kx_catalogueOf(DOCUMENT);
    kind.heading = "文档模板";
    kind.prepareFailureLog = FailureLog::both;
    kind.bindFailureLog = FailureLog::toolkit;
    kind.bindFailureBox = "绑定文档编码模板信息失败";
    kind.writeFailureBox = "写入文档模板信息失败";
    kind.logsReceivedItems = false;
    kind.readFailureLine = "Fail to inquire document template infomation:{}";
    kind.readFailureBox = "读取文档模板信息失败";
    kind.parseFailureLine = "Fail to parse document template:{}";
    return kind;
}

KindListTraits supplierTraits()
{
    KindListTraits kind;
    kind.catalogue = kx_catalogueOf(SUPPLIER);
    kind.heading = "供应商模板";
    kind.prepareFailureLog = FailureLog::library;
    kind.bindFailureLog = FailureLog::toolkit;
    kind.bindFailureBox = "绑定供应商编码模板信息失败";
    kind.writeFailureBox = "写入供应商模板信息失败";
    kind.logsReceivedItems = false;
    kind.readFailureLine = "Fail to inquire supplyer template infomation:{}";
    kind.readFailureBox = "读取供应商模板信息失败";
    kind.parseFailureLine = "Fail to parse supplyer template:{}";
    return kind;
}
} // namespace

bool logsToLibrary(FailureLog log)
{
    // Testing for the opposite value lets both pass here and in logsToToolkit: library gives true
    // and false, toolkit false and true, both true and true.
    return log != FailureLog::toolkit;
}

bool logsToToolkit(FailureLog log)
{
    return log != FailureLog::library;
}

const KindListTraits& kindListTraitsOf(tp_partType partType)
{
    // Built on the first call and reused afterwards. Materials must stay first, because the
    // fallback below returns kinds[0].
    static const KindListTraits kinds[] = {materialTraits(), documentTraits(), supplierTraits()};
    if (const KindListTraits* kind = kx_entryOf(kinds, partType))
        return *kind;
    // The assertion only reports; when it is ignored or compiled out, control goes on to the
    // fallback.
    wxFAIL_MSG("a kind-list panel serves materials, documents or suppliers");
    return kinds[0];
}
