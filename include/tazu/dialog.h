// Dialog messages, ScrollWindow, ListWindow, LineEditor, Fields2, tag lists, Calendar.
#pragma once

#include <cstdint>
