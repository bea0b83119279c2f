// SPDX-License-Identifier: MIT
// Decodes a baseline JPEG with libjpeg into a raster. A corrupt or truncated picture
// raises Exception instead of ending the process, as libjpeg's own error handler would.
#pragma once

#include "Raster.h"

#include <cstddef>
#include <string>

// name: what the error messages call the picture.
TRasterBuffer DecodeJpeg(const unsigned char *data, std::size_t size, const std::string &name);
