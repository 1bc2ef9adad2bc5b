// A window destroyed from outside (xdotool windowclose, a window manager
// that kills it) makes Xlib report errors about it, and Xlib's own handler
// ends the program at once with exit status 1.  Watched here instead, so
// the program ends as a close request ends it, through its normal way out.
#pragma once

namespace tazu::host {

// Called before SDL starts its video: from then on X errors about a window
// that is gone are noted, not fatal, also while SDL shuts down (it puts
// back the handler it found); other errors go to Xlib's handler as before.
// Nothing where there is no Xlib.
void CatchDestroyedWindowErrors();
// An X error said a window is gone.
bool WindowDestroyed();

}  // namespace tazu::host
