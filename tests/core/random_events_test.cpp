// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of clicks, ticks and close requests at random moments: during runs, during
// single frames and during start-up. After every event the simulator must still be sound.
//
// QUINDARA_RANDOM_EVENTS=N and QUINDARA_RANDOM_SEED=S run a longer sequence set; a failure
// prints the seed and the sequence so it can be replayed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "run/dispatch.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

// The enum's integer value is the index, so the table must keep the order of Ev's values and have
// an entry for every kind that can be described.
const char* Name(Ev e) {
  static const char* const kNames[] = {"Tick",  "Go",  "Stop", "Step", "StepBack",
                                       "Clear", "Pp",  "Pm",   "OptL", "OptR",
                                       "OpT",   "OpV", "Rel",  "Exit", "Close"};
  return kNames[static_cast<int>(e)];
}

std::string Describe(const std::vector<Event>& events) {
  std::ostringstream out;
  for (const Event& e : events) {
    out << Name(e.kind);
    // The index is printed for these two kinds only; RandomEvent fills it in for the other pool
    // events too, where it would only clutter the replay text.
    if (e.kind == Ev::OpT || e.kind == Ev::OpV) out << '(' << e.index << ')';
    out << ' ';
  }
  return out.str();
}

// One draw r from 0 to 199 picks the kind: 0 gives Close, 1 gives Exit, and the other 198 values
// are taken modulo the 18 pool slots. As 198 is 11 times 18, every slot has the same chance, 11 in
// 200, and Tick with its five slots gets 55 in 200.
Event RandomEvent(std::mt19937_64& rng) {
  // Ticks are the commonest event; close requests rare, so that most sequences run long.
  static const Ev kPool[] = {Ev::Tick, Ev::Tick, Ev::Tick, Ev::Tick,     Ev::Tick,  Ev::Go,
                             Ev::Go,   Ev::Stop, Ev::Step, Ev::StepBack, Ev::Clear, Ev::Pp,
                             Ev::Pm,   Ev::OpT,  Ev::OpV,  Ev::OptL,     Ev::OptR,  Ev::Rel};
  constexpr size_t kPoolSize = sizeof(kPool) / sizeof(kPool[0]);
  std::uniform_int_distribution<int> pick(0, 199);
  const int r = pick(rng);
  if (r == 0) return {Ev::Close};
  if (r == 1) return {Ev::Exit};
  const Ev kind = kPool[static_cast<size_t>(r) % kPoolSize];
  // The index 0 to 3 comes from a second draw, which Close and Exit skip. Adding or removing a
  // draw anywhere here changes every later sequence of a given seed.
  return {kind, static_cast<int>(rng() % 4)};
}

// Accepts decimal digits with an optional leading minus, such as "-12". The empty string, a lone
// "-", "1.5", "+3" and the negative zero "-0" are refused.
bool IsInteger(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return text != "-0";
}

// Plays one sequence on a fresh simulator; returns an empty string or the first broken rule.
std::string PlaySequence(const std::vector<Event>& beforeStartUp,
                         const std::vector<Event>& events) {
  // With false the rig leaves start-up undone, so the hook and the early clicks are in place
  // before WindowActivated runs.
  Rig rig(false);
  FakeWindow& win = rig.win;
  Simulator& sim = rig.sim;
  win.frm.keep = win.pct.keep = win.pcc.keep = false;
  win.stopWhenEmpty = true;
  win.pumpLimit = 1'000'000;
  std::string broken;
  int lastCheckedFrame = -1;

  auto check = [&](const char* where) {
    // The first broken rule is kept and later checks return at once, so the message names the
    // place where the trouble began.
    if (!broken.empty()) return;
    std::ostringstream why;
    const SimState& s = sim.st;
    // Two levels are the legitimate maximum: a run, and a single frame drawn from inside that
    // run's wait.
    if (sim.loopDepth > 2) why << "loop depth " << sim.loopDepth;
    if (s.CrankAngle != s.Crank2Angle) why << "crank angles differ";
    // The displacer is tested once per frame count and not before the first frame. The limits
    // equal the DispHotStop and DispColdStop values that start-up sets.
    if (win.Frames() > 0 && win.Frames() != lastCheckedFrame) {
      if (s.DispX < 1170 || s.DispX > 1600 || s.DispUsed < 1170 || s.DispUsed > 1600)
        why << "displacer at " << s.DispX << "/" << s.DispUsed;
    }
    // LabE is judged only when no loop is active. It must then show either the red waiting text or
    // a black whole number; a right text in the wrong colour also fails.
    if (sim.started && sim.loopDepth == 0) {
      const ControlProps& e = win.Props(Control::LabE);
      const bool calcolo = e.caption == "calcolo..." && e.colour == kRed;
      const bool number = IsInteger(e.caption) && e.colour == kBlack;
      if (!calcolo && !number) why << "LabE reads '" << e.caption << "'";
    }
    lastCheckedFrame = win.Frames();
    if (!why.str().empty()) broken = std::string(where) + ": " + why.str();
  };
  win.onPump = [&] { check("during a wait"); };

  // Clicks that arrive while start-up draws its frames.
  for (const Event& e : beforeStartUp) win.script.push_back(e);
  WindowActivated(sim);
  check("after start-up");

  // Early clicks that start-up held back are still at the front of the queue, so they are played
  // before these.
  for (const Event& e : events) win.script.push_back(e);
  while (!win.script.empty() && broken.empty() && !win.windowClosed) {
    const Event e = win.script.front();
    // The event leaves the queue before it is delivered, because a run started by Deliver takes
    // its own events from the same queue. One pass of this loop can therefore use up many events.
    win.script.pop_front();
    // Read before delivery, since the handler may change Running itself.
    const bool wasRunning = sim.st.Running;
    win.Deliver(e);
    check("after an event");
    if ((e.kind == Ev::Close || e.kind == Ev::Exit) && wasRunning && win.windowClosed)
      broken = "a close request was accepted during a run";
  }
  if (!broken.empty() || win.windowClosed) return broken;

  // Stop and two ticks: nothing draws any more, and the window may close.
  win.script.clear();
  win.stopWhenEmpty = false;
  win.Deliver({Ev::Stop});
  win.Deliver({Ev::Tick});
  win.Deliver({Ev::Tick});
  // Frames drawn up to the second tick are allowed; the count is taken here, so only a frame
  // caused by the third tick fails.
  const int frames = win.Frames();
  win.Deliver({Ev::Tick});
  if (win.Frames() != frames) return "a frame was drawn after Stop";
  if (sim.loopDepth != 0) return "a loop is still active after Stop";
  win.Deliver({Ev::Close});
  if (!win.windowClosed) return "the close request after Stop was refused";
  return broken;
}

// An unset variable gives the fallback. Text that doesn't start with a number becomes 0 through
// atoll.
int64_t EnvOr(const char* name, int64_t fallback) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::atoll(v) : fallback;
}

TEST(RandomEvents, NoSequenceBreaksTheSimulator) {
  const uint64_t seed = static_cast<uint64_t>(EnvOr("QUINDARA_RANDOM_SEED", 20261222));
  const int64_t totalEvents = EnvOr("QUINDARA_RANDOM_EVENTS", 100000);
  // One generator feeds all sequences, so replaying sequence n means starting from the seed and
  // generating the ones before it again.
  std::mt19937_64 rng(seed);
  int64_t played = 0;
  int64_t sequences = 0;
  while (played < totalEvents) {
    std::vector<Event> early;
    std::vector<Event> events;
    const int earlyCount = static_cast<int>(rng() % 4);
    for (int i = 0; i < earlyCount; ++i) early.push_back(RandomEvent(rng));
    // At least one event is added per sequence, so the loop is sure to end. A sequence has at most
    // 3 + 40 events, so the total can overshoot by up to 42.
    const int count = 1 + static_cast<int>(rng() % 40);
    for (int i = 0; i < count; ++i) events.push_back(RandomEvent(rng));
    played += earlyCount + count;
    ++sequences;
    const std::string broken = PlaySequence(early, events);
    ASSERT_TRUE(broken.empty()) << broken << "\nseed " << seed << ", sequence " << sequences
                                << "\nduring start-up: " << Describe(early)
                                << "\nthen: " << Describe(events);
  }
  std::cout << "seed " << seed << ": " << sequences << " sequences, " << played << " events\n";
}

}  // namespace
}  // namespace quindara::test
