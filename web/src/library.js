// SPDX-License-Identifier: GPL-3.0-or-later
// The module's imports: each hands its call to the page (QuindaraPage in page.js). The event
// pump's sleep is the one Asyncify import: the module unwinds there and is rewound when the
// page queues an event that may pass.
mergeInto(LibraryManager.library, {
  quindara_create_control: function (index, name, kind, container, left, top, width, height,
                                      visible, tabIndex, text, fontPixels, bold, backgroundRole,
                                      background, foregroundRole, foreground) {
    QuindaraPage.createControl({
      index: index, name: UTF8ToString(name), kind: kind, container: container, left: left,
      top: top, width: width, height: height, visible: !!visible, tabIndex: tabIndex,
      text: UTF8ToString(text), fontPixels: fontPixels, bold: !!bold,
      backgroundRole: backgroundRole, background: background, foregroundRole: foregroundRole,
      foreground: foreground
    });
  },
  quindara_describe_control: function (index, name, unit, description) {
    QuindaraPage.describeControl(index, UTF8ToString(name), UTF8ToString(unit),
                                 UTF8ToString(description));
  },
  quindara_describe_pictures: function (engineName, engineDescription, windowDescription) {
    QuindaraPage.describePictures(UTF8ToString(engineName), UTF8ToString(engineDescription),
                                  UTF8ToString(windowDescription));
  },
  quindara_controls_built: function (caption, width, height) {
    QuindaraPage.controlsBuilt(UTF8ToString(caption), width, height);
  },
  quindara_set_caption: function (index, text) {
    QuindaraPage.setCaption(index, UTF8ToString(text));
  },
  quindara_set_text_colour: function (index, rgb) { QuindaraPage.setTextColour(index, rgb); },
  quindara_set_visible: function (index, visible) { QuindaraPage.setVisible(index, !!visible); },
  quindara_set_position: function (index, left, top) {
    QuindaraPage.setPosition(index, left, top);
  },
  quindara_set_geometry: function (index, left, top, width, height) {
    QuindaraPage.setGeometry(index, left, top, width, height);
  },
  quindara_show_selected: function (index) { QuindaraPage.showSelected(index); },
  quindara_clear: function (surface) { QuindaraPage.clear(surface); },
  quindara_line: function (surface, x1, y1, x2, y2, rgb) {
    QuindaraPage.line(surface, x1, y1, x2, y2, rgb);
  },
  quindara_rect: function (surface, x1, y1, x2, y2, rgb, filled) {
    QuindaraPage.rect(surface, x1, y1, x2, y2, rgb, !!filled);
  },
  quindara_circle: function (surface, cx, cy, radius, rgb) {
    QuindaraPage.circle(surface, cx, cy, radius, rgb);
  },
  quindara_arc: function (surface, cx, cy, radius, start, end, rgb) {
    QuindaraPage.arc(surface, cx, cy, radius, start, end, rgb);
  },
  quindara_save_snapshot: function (surface, key) {
    QuindaraPage.saveSnapshot(surface, UTF8ToString(key));
  },
  quindara_restore_snapshot: function (surface, key) {
    return QuindaraPage.restoreSnapshot(surface, UTF8ToString(key)) ? 1 : 0;
  },
  quindara_next_event: function (hold) { return QuindaraPage.nextEvent(!!hold); },
  quindara_wait_event: function (hold) {
    return Asyncify.handleSleep(function (wakeUp) { QuindaraPage.sleep(!!hold, wakeUp); });
  },
  quindara_report: function (framesDrawn, running, loopDepth, crankAngle, cycleCount, dispX,
                             slideX, atmY) {
    QuindaraPage.report(framesDrawn, !!running, loopDepth, crankAngle, cycleCount, dispX,
                        slideX, atmY);
  },
  quindara_closed: function () { QuindaraPage.closed(); }
});
