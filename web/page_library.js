// The page's side of the C++ front end's calls, linked into the module with --js-library: each
// hands its plain values to the page object that main.js passes in (Module.page).
// Texts come as UTF-8 in the module's memory; no eval, no dynamic code.

function qvText(ptr) {
    var end = ptr;
    while (HEAPU8[end] !== 0) ++end;
    return new TextDecoder('utf-8').decode(HEAPU8.subarray(ptr, end));
}

mergeInto(LibraryManager.library, {
    $qvText: qvText,
    qv_page_show_face: function (slot, value, tileSet) { Module['page'].showFace(slot, value, tileSet); },
    qv_page_show_back: function (slot) { Module['page'].showBack(slot); },
    qv_page_set_tile_enabled: function (slot, on) { Module['page'].setTileEnabled(slot, !!on); },
    qv_page_set_tile_visible: function (slot, on) { Module['page'].setTileVisible(slot, !!on); },
    qv_page_set_caption__deps: ['$qvText'],
    qv_page_set_caption: function (control, text) { Module['page'].setCaption(control, qvText(text)); },
    qv_page_set_text_colour: function (control, word) { Module['page'].setTextColour(control, word >>> 0); },
    qv_page_set_nokori_visible: function (on) { Module['page'].setNokoriVisible(!!on); },
    qv_page_set_timer: function (on) { Module['page'].setTimer(!!on); },
    qv_page_now_ms: function () { return performance.now(); },
    qv_page_set_restart_enabled: function (on) { Module['page'].setRestartEnabled(!!on); },
    qv_page_focus: function (slot) { Module['page'].focus(slot); },
    qv_page_set_agari_action__deps: ['$qvText'],
    qv_page_set_agari_action: function (name) { Module['page'].setAgariAction(qvText(name)); },
    qv_page_beep: function () { Module['page'].beep(); },
    qv_page_show_game_over__deps: ['$qvText'],
    qv_page_show_game_over: function (message) { Module['page'].showGameOver(qvText(message)); },
    qv_page_show_clear__deps: ['$qvText'],
    qv_page_show_clear: function (caption, message) { Module['page'].showClear(qvText(caption), qvText(message)); },
    qv_page_show_scores__deps: ['$qvText'],
    qv_page_show_scores: function (rowLabels, values) { Module['page'].showScores(qvText(rowLabels), qvText(values)); },
    qv_page_show_version: function () { Module['page'].showVersion(); },
    qv_page_save_record__deps: ['$qvText'],
    qv_page_save_record: function (text) { return Module['page'].saveRecord(qvText(text)) ? 1 : 0; },
});
