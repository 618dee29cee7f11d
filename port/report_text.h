// SPDX-License-Identifier: GPL-3.0-or-later
// The report shown in the text box Tx1: the modelled engine, the diagram, the loads, the
// energy and the formulas, in Italian.
#pragma once

namespace quindara {

// UTF-8, lines separated by '\n'.
extern const char kReportText[];

}  // namespace quindara
