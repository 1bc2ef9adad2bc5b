// Reads of variables that interrupt routines maintain are safe points.
#include "pc.h"
#include "tazu.h"

namespace tazu::runtime {

void SharedSafePoint() { pc::SafePoint(); }
void SharedPolled(bool changed) { pc::Polled(changed); }

}  // namespace tazu::runtime
