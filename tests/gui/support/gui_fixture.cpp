#include "tests/gui/support/gui_fixture.h"
