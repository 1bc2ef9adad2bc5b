#pragma once

// Dialog / About Dialog Functions: a laboratory of the dialog message
// protocol around one ScrollWindow.
void AboutDialogDemo();
