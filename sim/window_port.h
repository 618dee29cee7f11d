// The main window as the simulation sees it: its three drawing surfaces, the few properties of
// its controls that the simulation changes, closing, and the event pump of the frame loop.
#pragma once

#include <string>

#include "render/surface.h"

namespace quindara {

// Every control of the main window, in stacking order: a control listed earlier lies above the
// controls listed after it. Indexed controls drop the parentheses: LabM0 is LabM(0), Label44 is
// Label4(4).
enum class Control {
  Frame1,
  OptL,
  OptR,
  BtRel,
  Tx1,
  PcC,
  Sp1,
  BtStepb,
  BtStep,
  Pct,
  BtPp,
  BtPm,
  Frm2,
  OpV3,
  OpV2,
  OpV1,
  OpV0,
  Lb1,
  Frm1,
  OpT3,
  OpT2,
  OpT1,
  OpT0,
  BtClear,
  Label21,
  Label20,
  Label2,
  Label44,
  Label43,
  Label1,
  Spy,
  Spx,
  Sp0,
  Label42,
  Label41,
  Label40,
  Label3,
  Lb2,
  btexit,
  BtStop,
  BtGo,
  LabM0,
  Label22,
  LabVf,
  Label19,
  LabS,
  Label18,
  Label17,
  Label16,
  Label15,
  LabF,
  LabP,
  LabEI,
  LabE,
  Label14,
  Image1,
  Label13,
  Label6,
  Label5,
  LabM2,
  LabM1,
  kCount
};

class Window {
 public:
  virtual ~Window() = default;

  virtual Surface& Frm() = 0;
  virtual Surface& Pct() = 0;
  virtual Surface& PcC() = 0;

  virtual void SetCaption(Control control, const std::string& text) = 0;
  virtual void SetTextColour(Control control, Rgb colour) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  // Position in twips, relative to the control's container.
  virtual void Move(Control control, float left, float top) = 0;
  virtual void MoveTop(Control control, float top) = 0;
  virtual void SetGeometry(Control control, float left, float top, float width, float height) = 0;
  // Shows an option button as selected without raising its click.
  virtual void ShowSelected(Control option) = 0;
  // Asks the window to close; the request goes through Form_Unload.
  virtual void RequestClose() = 0;
  // Processes the pending events, sleeping until at least one has arrived. With holdUserInput,
  // clicks and keys stay queued; timer ticks, repaints and close requests still pass.
  virtual void PumpEvents(bool holdUserInput) = 0;
};

}  // namespace quindara
