// Reads of variables that interrupt routines maintain are safe points.
#include "pc.h"
#include "tazu/runtime.h"

void SharedSafePoint() { tazu::pc::SafePoint(); }
void SharedPolled(bool changed, const void* which) { tazu::pc::Polled(changed, which); }

int16_t* SharedWord(IsrSharedWord* variable) { return variable->Use(); }
uint8_t* SharedByte(IsrSharedByte* variable) { return variable->Use(); }
