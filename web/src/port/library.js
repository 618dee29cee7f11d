// SPDX-License-Identifier: GPL-3.0-or-later
// The module's imports: each hands its call to the engine's side of the page through
// QuindaraEngine, the one global the engine's bundle sets for them (worker/main.js; the calls
// are worker/engine.js's `imports`). The event pump's sleep is the one Asyncify import: the
// module unwinds there and is rewound when an event that may pass is queued.
mergeInto(LibraryManager.library, {
  quindara_create_control: function (index, name, kind, container, left, top, width, height,
                                      visible, tabIndex, text, fontPixels, bold, backgroundRole,
                                      background, foregroundRole, foreground) {
    QuindaraEngine.createControl({
      index: index, name: UTF8ToString(name), kind: kind, container: container, left: left,
      top: top, width: width, height: height, visible: !!visible, tabIndex: tabIndex,
      text: UTF8ToString(text), fontPixels: fontPixels, bold: !!bold,
      backgroundRole: backgroundRole, background: background, foregroundRole: foregroundRole,
      foreground: foreground
    });
  },
  quindara_describe_control: function (index, name, unit, description) {
    QuindaraEngine.describeControl(index, UTF8ToString(name), UTF8ToString(unit),
                                 UTF8ToString(description));
  },
  quindara_describe_pictures: function (engineName, engineDescription, windowDescription) {
    QuindaraEngine.describePictures(UTF8ToString(engineName), UTF8ToString(engineDescription),
                                  UTF8ToString(windowDescription));
  },
  quindara_controls_built: function (caption, width, height) {
    QuindaraEngine.controlsBuilt(UTF8ToString(caption), width, height);
  },
  quindara_set_caption: function (index, text) {
    QuindaraEngine.setCaption(index, UTF8ToString(text));
  },
  quindara_set_text_colour: function (index, rgb) { QuindaraEngine.setTextColour(index, rgb); },
  quindara_set_visible: function (index, visible) { QuindaraEngine.setVisible(index, !!visible); },
  quindara_set_position: function (index, left, top) {
    QuindaraEngine.setPosition(index, left, top);
  },
  quindara_set_geometry: function (index, left, top, width, height) {
    QuindaraEngine.setGeometry(index, left, top, width, height);
  },
  quindara_show_selected: function (index) { QuindaraEngine.showSelected(index); },
  quindara_clear: function (surface) { QuindaraEngine.clear(surface); },
  quindara_line: function (surface, x1, y1, x2, y2, rgb) {
    QuindaraEngine.line(surface, x1, y1, x2, y2, rgb);
  },
  quindara_rect: function (surface, x1, y1, x2, y2, rgb, filled) {
    QuindaraEngine.rect(surface, x1, y1, x2, y2, rgb, !!filled);
  },
  quindara_circle: function (surface, cx, cy, radius, rgb) {
    QuindaraEngine.circle(surface, cx, cy, radius, rgb);
  },
  quindara_arc: function (surface, cx, cy, radius, start, end, rgb) {
    QuindaraEngine.arc(surface, cx, cy, radius, start, end, rgb);
  },
  quindara_save_snapshot: function (surface, key) {
    QuindaraEngine.saveSnapshot(surface, UTF8ToString(key));
  },
  quindara_restore_snapshot: function (surface, key) {
    return QuindaraEngine.restoreSnapshot(surface, UTF8ToString(key)) ? 1 : 0;
  },
  quindara_next_event: function (hold) { return QuindaraEngine.nextEvent(!!hold); },
  quindara_wait_event: function (hold) {
    return Asyncify.handleSleep(function (wakeUp) { QuindaraEngine.sleep(!!hold, wakeUp); });
  },
  quindara_report: function (framesDrawn, running, loopDepth, crankAngle, cycleCount, dispX,
                             slideX, atmY) {
    QuindaraEngine.report(framesDrawn, !!running, loopDepth, crankAngle, cycleCount, dispX,
                        slideX, atmY);
  },
  quindara_closed: function () { QuindaraEngine.closed(); }
});
