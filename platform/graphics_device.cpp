// PLACEHOLDER until the graphics device lands: closed for good.
#include "platform/graphics_device.h"

#include "platform/devices.h"
#include "platform/host.h"

namespace {
Framebuffer theFramebuffer;
}

const Framebuffer& framebuffer() { return theFramebuffer; }
bool graphicsIsOpen() { return false; }
void resetGraphicsDevice() {}
void setGraphicsFontPath(const char*) {}
void closeGraphics() {}
