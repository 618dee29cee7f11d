// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing file that calls up into the behaviour, and reads more of sim/ than the state.
#include "run/frame_loop.h"
#include "sim/kinematics.h"
#include "sim/sim_state.h"
