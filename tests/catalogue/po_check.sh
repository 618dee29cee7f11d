#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every po file given passes gettext's own check (formats, plural forms, header), with its
# statistics printed. Usage: po_check.sh FILE.po...
set -euo pipefail
status=0
for po in "$@"; do
  echo "$po:"
  msgfmt --check --statistics -o /dev/null "$po" || status=1
done
exit $status
