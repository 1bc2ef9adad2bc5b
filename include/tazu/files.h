// DOS files and directories, listings, file selection boxes.
#pragma once

#include <cstdint>
