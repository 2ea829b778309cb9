/*
 * Hands out spdlog's default logger as this library sees it.
 */
#include "utility_log.h"

#include <spdlog/spdlog.h>

std::shared_ptr<spdlog::logger> utilityLogger()
{
    return spdlog::default_logger();
}
