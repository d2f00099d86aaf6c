#pragma once

// The placement buttons' icons are drawn with the widget kit's other painted icons.
#include "ui/kiticons.h"
