/*
 * Every failure of a run goes through fail(), which records it in the benchmark's state, where
 * ok() reads it back.
 */
#include "bench_run.h"

#include "bench_settle.h"
#include "button_event.h"

BenchRun::BenchRun(benchmark::State& state, const std::string& setupFailure)
    : m_state(state), m_cancelledBefore(cancelledDialogs())
{
    if (!setupFailure.empty())
        fail("setup: " + setupFailure);
}

BenchRun::~BenchRun()
{
    // The count is never reset between runs, so only a rise since construction belongs to this
    // one: 2 then 3 fails, 2 then 2 passes.
    if (cancelledDialogs() != m_cancelledBefore)
        fail("a dialog that nobody expected was cancelled");
}

bool BenchRun::fail(const std::string& why)
{
    // Only the first reason is kept.
    if (ok())
        m_state.SkipWithError(why.c_str());
    return false;
}

std::optional<int> BenchRun::settle()
{
    // Without the :: this member would call itself endlessly.
    const std::optional<int> dispatched = ::settle();
    if (!dispatched)
        fail("the toolkit did not settle within a minute");
    return dispatched;
}

bool BenchRun::clicked(wxWindow* button, const std::string& name)
{
    if (!canBeClicked(button))
        return fail("the button " + name + (button ? " is disabled" : " is missing"));
    sendButtonEvent(button);
    return true;
}
