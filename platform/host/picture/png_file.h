// Pictures of the screen as PNG files (libpng), for screenshots.
#pragma once

#include <string>

#include "picture/rasterizer.h"

namespace tazu::host {

// False when the program was built without libpng or without the font:
// then screenshots cannot be taken, and SnapshotUnavailable says why.
bool CanWritePng();
std::string SnapshotUnavailable();

// Writes the picture as an 8-bit RGB PNG.  False, with the reason in
// *error, when the file cannot be written.
bool WritePng(const Picture& picture, const std::string& path, std::string* error);

// The current screen as the adapter shows it, written to path.
bool WriteScreenPng(const std::string& path, std::string* error);

}  // namespace tazu::host
