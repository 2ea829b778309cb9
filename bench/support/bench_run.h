#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

class wxWindow;

// The dialogs that nobody expected, which the benchmarks' main has answered
// with Cancel so far.
int cancelledDialogs();

// One run of a benchmark function, which ends with an error instead of a
// figure when what it measures did not happen as meant: its setup failed,
// the toolkit did not settle, a button could not be clicked, or a dialog
// that nobody expected was cancelled meanwhile (checked when the run ends).
// After a false or none from any of these, the benchmark leaves its loop at
// once.
class BenchRun
{
public:
    // A non-empty `setupFailure` ends the run before it starts.
    explicit BenchRun(benchmark::State& state, const std::string& setupFailure = std::string());
    ~BenchRun();
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

    // Whether the run still goes on.
    bool ok() const { return !m_state.error_occurred(); }
    // Ends the run with `why`; gives false.
    bool fail(const std::string& why);
    // settle() (bench_settle.h); none when the toolkit did not settle.
    std::optional<int> settle();
    // A user's click on `button`, named `name` in the error: false when it
    // is missing or disabled, and nothing is sent.
    bool clicked(wxWindow* button, const std::string& name);

private:
    benchmark::State& m_state;
    int m_cancelledBefore;
};
