// The texts of the ordering screen and of the printed order form: who sells
// the library, where to write, what it costs.
#pragma once

#include <span>

namespace ordering {

extern const char* const kTitle;
// What can be ordered, in the order of the form: the Borland version, the
// Microsoft version, the source code.
extern const char* const kItemNames[3];
extern const char* const kOrderingLines[6];
extern const char* const kVendorLines[3];  // on the screen: name and online address, then the post
extern const char* const kClosingLines[5];
// The vendor's name and postal address as the order form prints them.
extern const char* const kPayeeLines[3];

}  // namespace ordering
