#pragma once

// Others / Error Messages: the library's error boxes, one after another.
void ErrorMessagesDemo();
