#pragma once

#include "utility_export.h"

#include <memory>

namespace spdlog { class logger; }

// The library's own default logger (it writes to the console). The library
// compiles its logging privately, so this is the only way in from outside,
// e.g. for a test that listens to what the library reports.
UTILITY_EXPORT std::shared_ptr<spdlog::logger> utilityLogger();
