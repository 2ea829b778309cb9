// The shell's calls into the editor pages are watched through the linker: the
// window tests are linked with --wrap for each page operation (see
// CMakeLists.txt beside this file), so a call the shell makes reaches
// __wrap_<linker name> below, which records it and runs the page's own code
// as __real_<linker name>. Calls the page libraries make among themselves are
// not wrapped. An operation wrapped on one side only fails the link. The
// prefix page's constructor is watched the same way.
#include "page_spy.h"

#include "kx_prefixCreator.h"
#include "kx_templateCreator.h"
#include "kx_workflowCreator.h"

#include <utility>

std::vector<PageCall>& pageCalls()
{
    static std::vector<PageCall> calls;
    return calls;
}

// LINKER_NAME_<class>_<operation> is defined by the build as the operation's
// linker name.
#define LINKER_NAME(Page, operation) LINKER_NAME_##Page##_##operation
#define WATCH(Page, operation, recorded) WATCH_NAMED(LINKER_NAME(Page, operation), Page, recorded)
#define WATCH_NAMED(name, Page, recorded) WATCH_LINKER_NAME(name, Page, recorded)
#define WATCH_LINKER_NAME(name, Page, recorded)                                                                     \
    extern "C" void __real_##name(Page* page);                                                                      \
    extern "C" void __wrap_##name(Page* page)                                                                       \
    {                                                                                                               \
        pageCalls().push_back({page, recorded});                                                                    \
        __real_##name(page);                                                                                        \
    }

WATCH(kx_templateCreator, reloadDataIntoList, "reload")
WATCH(kx_prefixCreator, reloadDataIntoList, "reload")
WATCH(kx_prefixCreator, clearTemplateCtrl, "clear")
WATCH(kx_prefixCreator, fillTemplateCtrl, "fill")
WATCH(kx_workflowCreator, reloadDataIntoList, "reload")

namespace
{
// Every prefix page made, latest last: an address can come back for a later page.
std::vector<std::pair<const wxWindow*, tp_partType>>& prefixPagesMade()
{
    static std::vector<std::pair<const wxWindow*, tp_partType>> made;
    return made;
}
} // namespace

tp_partType partTypeOf(const wxWindow* page)
{
    const auto& made = prefixPagesMade();
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (it->first == page)
            return it->second;
    return NOTHING;
}

// The constructor's linker name is LINKER_NAME_kx_prefixCreator_constructor.
#define WATCH_CONSTRUCTOR(name) WATCH_CONSTRUCTOR_NAMED(name)
#define WATCH_CONSTRUCTOR_NAMED(name)                                                                               \
    extern "C" void __real_##name(kx_prefixCreator* page, wxWindow* parent, tp_partType partType, wxWindowID id,    \
                                  const wxPoint& pos, const wxSize& size, long style, const wxString& windowName); \
    extern "C" void __wrap_##name(kx_prefixCreator* page, wxWindow* parent, tp_partType partType, wxWindowID id,    \
                                  const wxPoint& pos, const wxSize& size, long style, const wxString& windowName)  \
    {                                                                                                               \
        __real_##name(page, parent, partType, id, pos, size, style, windowName);                                    \
        prefixPagesMade().emplace_back(page, partType);                                                             \
    }

WATCH_CONSTRUCTOR(LINKER_NAME_kx_prefixCreator_constructor)
