#pragma once

// TAZU / Function Reference: the library's catalogue, a topic list, the
// functions of the current topic and a description box, on a form that
// only its "< EXIT >" button or Esc ends.
void FunctionReference();
