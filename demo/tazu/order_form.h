// The order form: what to order, on which diskettes, and where to send it.
#pragma once

namespace ordering {

// Runs the form and prints it when the user chose PRINT.  What the user
// entered stays in the form for its next opening in the same run.
void OrderForm();

}  // namespace ordering
