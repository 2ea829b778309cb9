// The window tests define the pages' refresh operations themselves, so they
// see which page the shell refreshes, and when. The pages are otherwise the
// real ones from the editor libraries: definitions in the program take
// precedence over those of the shared libraries it links.
#include "page_spy.h"

#include "kx_prefixCreator.h"
#include "kx_templateCreator.h"
#include "kx_workflowCreator.h"

std::vector<PageCall>& pageCalls()
{
    static std::vector<PageCall> calls;
    return calls;
}

void kx_templateCreator::reloadDataIntoList()
{
    pageCalls().push_back({this, "reload"});
}

void kx_prefixCreator::reloadDataIntoList()
{
    pageCalls().push_back({this, "reload"});
}

void kx_prefixCreator::clearTemplateCtrl()
{
    pageCalls().push_back({this, "clear"});
}

void kx_prefixCreator::fillTemplateCtrl()
{
    pageCalls().push_back({this, "fill"});
}

void kx_workflowCreator::reloadDataIntoList()
{
    pageCalls().push_back({this, "reload"});
}
