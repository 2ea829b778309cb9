#pragma once

#include "tp_partType.h"

struct kx_catalogue;

// Where a failure of a panel's save is written.
enum class FailureLog
{
    library,  // the library's log
    toolkit,  // the toolkit's error log
    both,
};

bool logsToLibrary(FailureLog log);
bool logsToToolkit(FailureLog log);

// What tells the three catalogues' kind-list panels apart. The texts are
// UTF-8; the lines are log formats with one {} for the reason.
struct KindListTraits
{
    const kx_catalogue* catalogue = nullptr;
    const char* heading = nullptr;
    FailureLog prepareFailureLog = FailureLog::library;
    FailureLog bindFailureLog = FailureLog::library;
    const char* bindFailureBox = nullptr;
    const char* writeFailureBox = nullptr;
    bool logsReceivedItems = false;
    const char* readFailureLine = nullptr;
    const char* readFailureBox = nullptr;
    const char* parseFailureLine = nullptr;
};

// The traits of the panel of `partType`. Only the three catalogues have a
// panel: any other value fails an assertion and gets the material panel's.
const KindListTraits& kindListTraitsOf(tp_partType partType);
