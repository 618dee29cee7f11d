// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/pv_trace.h"

namespace quindara {

void KeepTracePoint(SimState& s) {
  s.TraceX = DiagramX(s.VolTotal);
  // TraceY is an integer field: a PressY of -3000.5 becomes -3000.
  s.TraceY = RoundTiesToEven(s.PressY);
}

}  // namespace quindara
