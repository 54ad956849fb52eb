#pragma once

namespace engine {

/// Keeps the display's refusal of a part outside a window that was just resized from ending the program, on the X
/// display (an Xlib `Display*`) through which the renderer shows parts of its frames.
void forgivePartsOutsideTheWindow(void* display);

}  // namespace engine
