// SPDX-License-Identifier: GPL-3.0-or-later
// The module's imports of the lesson tools: each hands its call to QuindaraLesson
// (lesson_tools.js), or takes from it what the page holds (the address's query, the pointer).
mergeInto(LibraryManager.library, {
  quindara_address_query: function (buffer, size) {
    const query = QuindaraLesson.addressQuery();
    const length = lengthBytesUTF8(query);
    if (size > length) stringToUTF8(query, buffer, size);
    return length;
  },
  quindara_preset_notice: function (messages) {
    QuindaraLesson.presetNotice(UTF8ToString(messages));
  },
  quindara_preset_applied: function () { QuindaraLesson.presetApplied(); },
  quindara_data_ready: function (csv, length) {
    QuindaraLesson.dataReady(HEAPU8.slice(csv, csv + length));
  },
  quindara_link_ready: function (query) { QuindaraLesson.linkReady(UTF8ToString(query)); },
  quindara_pointer_at: function (twipsX, twipsY) {
    const at = QuindaraLesson.pointer();
    HEAPF64[twipsX >> 3] = at.x;
    HEAPF64[twipsY >> 3] = at.y;
  },
  quindara_readout_ready: function (text) {
    QuindaraLesson.readoutReady(UTF8ToString(text));
  }
});
