#pragma once

#include <cstdint>

// Dialog / Tag List: fifteen items to tag; the tags confirmed with Enter
// or OK are shown again the next time it runs.  Returns TagList's result.
int16_t TagListDemo();
