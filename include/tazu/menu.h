// Menu, MouseMenu, MenuSystem.
#pragma once

#include <cstdint>
