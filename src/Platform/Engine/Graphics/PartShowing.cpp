#include "Platform/Engine/Graphics/PartShowing.h"

// Xlib's macros (None, Bool, Status) would clash with the engine's names: it is spoken to only here.
#include <X11/Xlib.h>
#include <X11/Xmd.h>
#include <X11/Xproto.h>
#include <X11/extensions/shmproto.h>

#include "Platform/Engine/Base/Log.h"

namespace engine {
namespace {

/// The opcode of the display's shared-memory extension, through which a software driver shows its pictures.
int sharedMemoryOpcode = -1;
XErrorHandler earlierHandler = nullptr;

// A window resized after its frame was drawn, before a part of that frame is shown, can leave the part outside the
// buffer that the driver has since sized to the window: the display refuses that one copy, and Xlib's own handler
// would end the program for it. Nothing is lost but the part, and the resized window is drawn whole again.
int forgiveAPartOutsideTheWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadValue && error->request_code == sharedMemoryOpcode &&
      error->minor_code == X_ShmPutImage) {
    log("Renderer >>> the display refused to show a part outside the resized window");
    return 0;
  }
  return earlierHandler ? earlierHandler(display, error) : 0;
}

}  // namespace

void forgivePartsOutsideTheWindow(void* display) {
  int firstEvent = 0, firstError = 0;
  if (sharedMemoryOpcode >= 0 ||
      !XQueryExtension(static_cast<Display*>(display), "MIT-SHM", &sharedMemoryOpcode, &firstEvent, &firstError))
    return;
  earlierHandler = XSetErrorHandler(forgiveAPartOutsideTheWindow);
}

}  // namespace engine
