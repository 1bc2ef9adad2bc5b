#pragma once

// TAZU / Ordering Information: how to get the full library, and the order
// form that can be printed.
void OrderingInfo();
