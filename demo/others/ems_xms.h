#pragma once

// Others / EMS/XMS: the conventional, expanded and extended memory as the
// library's functions report it.
void EmsXmsDemo();
