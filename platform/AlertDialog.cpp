/*
 * Shows queued alerts one after another as SDL message boxes and runs the callback of the pressed
 * button, and lets a scripted dialog answer its oldest alert without a window.
 */
#include "platform/AlertDialog.h"

#include <SDL.h>

#include "runtime/Trace.h"

namespace platform {

void SdlAlertDialog::advance(double) {
  while (!queue_.empty()) {
    // The request leaves the queue before its callback runs, so a callback may queue another
    // alert, which this same loop then shows.
    AlertRequest r = std::move(queue_.front());
    queue_.pop_front();
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, r.yesLabel.c_str()};
    if (r.cancelLabel) buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, r.cancelLabel->c_str()};
    SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, nullptr, r.title.c_str(), r.message.c_str(), count, buttons, nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
      rt::trace("platform.SdlAlertDialog", std::string("could not show the alert: ") + SDL_GetError());
      continue;
    }
    // A box closed without a button yields neither 1 nor 0, so no callback runs.
    if (pressed == 1 && r.onYes)
      r.onYes();
    else if (pressed == 0 && r.onCancel)
      r.onCancel();
  }
}

bool ScriptedAlertDialog::press(bool yes) {
  if (shown_.empty()) return false;
  if (!yes && !shown_.front().cancelLabel) return false;
  // Removed before the callback, which may then show or press another alert without meeting this
  // one again.
  AlertRequest r = std::move(shown_.front());
  shown_.pop_front();
  auto& fn = yes ? r.onYes : r.onCancel;
  if (fn) fn();
  return true;
}

}  // namespace platform
