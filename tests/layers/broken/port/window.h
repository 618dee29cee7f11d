// The port includes only itself.
#include "port/surface.h"
