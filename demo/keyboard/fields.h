#pragma once

// Keyboard / Fields: the EMPLOYEE DATA form built with Fields2.
void FieldsDemo();
