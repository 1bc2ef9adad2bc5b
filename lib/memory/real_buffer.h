// A caller's buffer as a manager reaches it: through a segment:offset in
// the real-mode image.  A buffer already in the image is passed as it is;
// any other is copied into a DOS block for the call and back after it, as
// a DOS extender's transfer buffer did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "pc.h"

namespace tazu::memory {

// The segment:offset of a host pointer into the image, if it is one.
bool ImageAddress(const void* p, pc::FarPtr* where);

// Runs call(where) with a buffer of `room` bytes at `where` that starts
// with the first `in` bytes of data; copies back into data as many bytes
// as call returns (what the manager wrote).  False, and no call, when DOS
// had no room for the copy.
bool WithRealBuffer(void* data, size_t in, size_t room, const std::function<size_t(pc::FarPtr where)>& call);

}  // namespace tazu::memory
