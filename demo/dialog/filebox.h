#pragma once

// Dialog / Filebox: the three file selection boxes one after the other,
// each on the current directory.
void FileboxDemo();
