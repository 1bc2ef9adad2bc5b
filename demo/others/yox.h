#pragma once

// Others / YOX Demo: a slide show of the YOX screen designer, drawn with
// the library's screen functions and paced by DemoPause.
void YoxDemo();
