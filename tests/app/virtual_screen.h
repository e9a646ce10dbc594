#pragma once

namespace kit {

/// Starts an X server of 1280 x 720 pixels and points DISPLAY at it. It ends with its last client.
/// Throws when Xvfb cannot be run.
void startVirtualScreen();

}  // namespace kit
