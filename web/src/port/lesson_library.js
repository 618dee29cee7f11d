// SPDX-License-Identifier: GPL-3.0-or-later
// The module's imports of the lesson tools: each hands its call to the engine through
// QuindaraEngine (worker/main.js), which sends it to the page's lesson tools (page/lesson/), or
// takes from it what the page sent (the address's query, the pointer).
mergeInto(LibraryManager.library, {
  quindara_address_query: function (buffer, size) {
    const query = QuindaraEngine.addressQuery();
    const length = lengthBytesUTF8(query);
    if (size > length) stringToUTF8(query, buffer, size);
    return length;
  },
  quindara_page_language: function (buffer, size) {
    const code = QuindaraEngine.pageLanguage();
    const length = lengthBytesUTF8(code);
    if (size > length) stringToUTF8(code, buffer, size);
    return length;
  },
  quindara_preset_notice: function (messages) {
    QuindaraEngine.presetNotice(UTF8ToString(messages));
  },
  quindara_preset_applied: function () { QuindaraEngine.presetApplied(); },
  quindara_data_ready: function (csv, length) {
    QuindaraEngine.dataReady(HEAPU8.slice(csv, csv + length));
  },
  quindara_link_ready: function (query) {
    QuindaraEngine.linkReady(UTF8ToString(query));
  },
  quindara_pointer_at: function (twipsX, twipsY) {
    const at = QuindaraEngine.pointer();
    HEAPF64[twipsX >> 3] = at.x;
    HEAPF64[twipsY >> 3] = at.y;
  },
  quindara_readout_ready: function (text) {
    QuindaraEngine.readoutReady(UTF8ToString(text));
  },
  quindara_views_changed: function (axisValues, slowMotion, status) {
    QuindaraEngine.viewsChanged(axisValues !== 0, slowMotion, UTF8ToString(status));
  }
});
