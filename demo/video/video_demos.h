// The demonstrations of the Video title: boxes and frame types, the text
// modes, saved windows, and writing straight into the video buffer.
#pragma once

void BoxesDemo();
void VideoModesDemo();
void WindowsDemo();
void WritingDemo();
