/*
 * Gives the prefix record its out-of-line constructor and destructor, both defaulted.
 */
#include "kx_prefixInfo.h"

kx_prefixInfo::kx_prefixInfo() = default;
kx_prefixInfo::~kx_prefixInfo() = default;
