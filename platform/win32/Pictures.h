// SPDX-License-Identifier: MIT
// The stored layouts' pictures: resources of the executable (RCDATA, resources/windows.rc),
// named as on Linux (":/heading.jpg" is the resource HEADING.JPG), decoded into rasters.
#pragma once

#include "Raster.h"

// Raises Exception for a picture that is missing or cannot be read.
TRasterBuffer LoadPicture(const char *path);
