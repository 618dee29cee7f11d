// SPDX-License-Identifier: GPL-3.0-or-later
// The full-screen control at the right end of the title bar: the page fills the screen (and
// fit.js enlarges the window to fill it); the control again, or Esc, gives the page back.
// Where the browser offers no full screen to pages, the control stays hidden.

function Toggle() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else {
    document.documentElement.requestFullscreen().catch((e) => console.log(`full screen: ${e}`));
  }
}

// Once the page's shell is there.
export function Init() {
  const button = document.getElementById('fullscreen');
  if (!document.fullscreenEnabled) return;
  button.hidden = false;
  button.addEventListener('click', Toggle);
  document.addEventListener('fullscreenchange', () => {
    button.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
  });
  // Browsers leave full screen on Esc themselves; this is for those that hand the key on.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && document.fullscreenElement) document.exitFullscreen();
  });
}
