#pragma once
// Huge pages for a large fresh buffer, where the system allows them: filling it then costs a few
// hundred page faults instead of tens of thousands. Only the whole 2 MB stretches inside the
// buffer are advised, so nothing outside it changes; a buffer under 8 MB is left alone.
#include <cstddef>

void adviseHugePages(void *start, size_t bytes);
