// Reads of variables that interrupt routines maintain are safe points.
#include "pc.h"
#include "tazu.h"

namespace tazu::runtime {

void SharedSafePoint() { pc::SafePoint(); }
void SharedPolled(bool changed, const void* which) { pc::Polled(changed, which); }

}  // namespace tazu::runtime
