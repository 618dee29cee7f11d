// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the real window: frame cost at device pixel ratio 1 and 2, live animation
// (frames per second, CPU share) with our sleeping pump and with a busy pump, idle CPU,
// start-up time and peak memory, and the frame cost after an hour of frames.
//
// `quindara_bench all` runs every measurement, each in a fresh process of its own, and prints
// one table. The other commands are those processes: each prints one line of "key=value".
// `live-frames SECONDS` is driven by `scripts/bench slow` instead: the time of each frame of a
// run of Go.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "run/frame_loop.h"
#include "run/slow_motion.h"
#include "ui/main_window.h"
#include "ui/platform.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace quindara {
namespace {

using Clock = std::chrono::steady_clock;

double NowSeconds() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The window as programs of this kind often pump their events: in a loop, never sleeping.
class BusyPumpWindow : public MainWindow {
 public:
  void PumpEvents(bool holdUserInput) override {
    PrepareWait();
    QCoreApplication::processEvents(holdUserInput ? QEventLoop::ExcludeUserInputEvents
                                                  : QEventLoop::AllEvents);
  }
};

// Runs the event loop for ms milliseconds, sleeping between events.
void ProcessFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until the window's start-up has finished, then paints the whole window
// once, so that the first complete picture is on the screen when this returns.
void WaitForFirstPicture(MainWindow& w) {
  QElapsedTimer timer;
  timer.start();
  while (!w.StartUpDone() && timer.elapsed() < 20000) ProcessFor(5);
  if (!w.StartUpDone()) {
    std::fprintf(stderr, "start-up did not finish\n");
    std::exit(1);
  }
  w.repaint();
}

// Steps 1-15 of one frame, painted into the surfaces' images (which paint what a frame drew
// when they are next shown).
void DrawAndPaint(MainWindow& w, LatchCounters& counters) {
  DrawFrame(w.Sim(), counters);
  w.Frm().PaintQueued();
  w.Pct().PaintQueued();
  w.PcC().PaintQueued();
}

// Per-frame cost of steps 1-15 into the real backing images; the repaints they ask for are
// processed between frames, outside the timing.
// With a pause, each frame is drawn after that long a busy wait: the time a live frame has
// between ticks, without the sleep.
std::vector<double> FrameCosts(MainWindow& w, int frames, Clock::duration pause = {}) {
  std::vector<double> costs;
  costs.reserve(static_cast<size_t>(frames));
  LatchCounters counters;
  w.Sim().st.Running = true;
  for (int i = 0; i < frames; ++i) {
    const auto pauseEnd = Clock::now() + pause;
    while (Clock::now() < pauseEnd) {
    }
    const auto t0 = Clock::now();
    DrawAndPaint(w, counters);
    const auto t1 = Clock::now();
    costs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    QCoreApplication::processEvents();
  }
  w.Sim().st.Running = false;
  return costs;
}

int CommandFrame() {
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  std::vector<double> medians;
  for (int run = 0; run < 5; ++run) medians.push_back(Median(FrameCosts(w, 2000)));
  std::sort(medians.begin(), medians.end());
  std::vector<double> paused;
  for (int run = 0; run < 3; ++run)
    paused.push_back(Median(FrameCosts(w, 500, std::chrono::milliseconds(9))));
  std::sort(paused.begin(), paused.end());
  std::printf(
      "median=%.4f min=%.4f max=%.4f paused_median=%.4f paused_min=%.4f paused_max=%.4f dpr=%.0f\n",
      Median(medians), medians.front(), medians.back(), Median(paused), paused.front(),
      paused.back(), w.devicePixelRatioF());
  return 0;
}

constexpr int kLongWarmUpFrames = 1000;

int CommandLong() {
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  // The first frames of a process pay for cold caches and first touches of the images; they
  // are drawn before the hour starts, so that the hour compares like with like.
  FrameCosts(w, kLongWarmUpFrames);
  const std::vector<double> costs = FrameCosts(w, 361000);
  const std::vector<double> first(costs.begin(), costs.begin() + 1000);
  const std::vector<double> last(costs.begin() + 360000, costs.end());
  // The two windows of 1000 frames are minutes apart, and the machine's speed drifts between
  // them. So the window after its hour is also compared with a fresh one side by side, in
  // alternating blocks of 50 frames: whatever the machine does, it does to both.
  MainWindow fresh;
  fresh.show();
  WaitForFirstPicture(fresh);
  FrameCosts(fresh, kLongWarmUpFrames);
  std::vector<double> aged, young;
  for (int block = 0; block < 20; ++block) {
    for (double c : FrameCosts(w, 50)) aged.push_back(c);
    for (double c : FrameCosts(fresh, 50)) young.push_back(c);
  }
  std::printf("first=%.4f last=%.4f aged=%.4f fresh=%.4f\n", Median(first), Median(last),
              Median(aged), Median(young));
  return 0;
}

// The window whose frames are shown one after another, without waiting for the timer.
class BackToBackWindow : public MainWindow {
 public:
  void ShowFrame() {
    PrepareWait();
    QCoreApplication::sendPostedEvents();
  }
};

// CPU time per frame drawn and shown back to back: every step of a live frame but the sleep,
// so that the cost of the pause between live frames shows, and a change to the drawing or
// repainting can be compared with less noise than the live figures have.
int CommandBackToBack() {
  BackToBackWindow w;
  w.show();
  WaitForFirstPicture(w);
  LatchCounters counters;
  w.Sim().st.Running = true;
  std::vector<double> perFrame;
  for (int run = 0; run < 7; ++run) {
    constexpr int kFrames = 1000;
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < kFrames; ++i) {
      DrawFrame(w.Sim(), counters);
      w.ShowFrame();
    }
    perFrame.push_back((CpuSeconds() - cpu0) * 1000 / kFrames);
  }
  w.Sim().st.Running = false;
  std::sort(perFrame.begin(), perFrame.end());
  std::printf("median=%.4f min=%.4f max=%.4f\n", Median(perFrame), perFrame.front(),
              perFrame.back());
  return 0;
}

// Where a cold frame's time goes: the window as the core sees it, every call timed by its kind
// and forwarded to the real window's surfaces and controls.
class TimedWindow : public Window {
 public:
  enum Call {
    kClear,
    kLine,
    kRect,
    kFilledRect,
    kCircle,
    kArc,
    kRestore,
    kSave,
    kCaption,
    kColour,
    kVisible,
    kMove,
    kPaintQueued,
    kCalls
  };
  static constexpr const char* kNames[kCalls] = {"Clear",
                                                 "Line",
                                                 "Rect",
                                                 "filled Rect",
                                                 "Circle",
                                                 "Arc",
                                                 "RestoreSnapshot",
                                                 "SaveSnapshot",
                                                 "SetCaption",
                                                 "SetTextColour",
                                                 "SetVisible",
                                                 "Move, MoveTop, SetGeometry",
                                                 "painting what was drawn"};
  struct Tally {
    double ms = 0;
    int64_t calls = 0;
  };
  // Per surface (Frm, Pct, PcC, and the controls) and call.
  Tally tallies[4][kCalls];

  explicit TimedWindow(MainWindow& real)
      : real_(real),
        frm_(*this, real.Frm(), 0),
        pct_(*this, real.Pct(), 1),
        pcc_(*this, real.PcC(), 2) {}

  Surface& Frm() override { return frm_; }
  Surface& Pct() override { return pct_; }
  Surface& PcC() override { return pcc_; }
  void SetCaption(Control c, const std::string& text) override {
    Time(3, kCaption, [&] { real_.SetCaption(c, text); });
  }
  void SetTextColour(Control c, Rgb colour) override {
    Time(3, kColour, [&] { real_.SetTextColour(c, colour); });
  }
  void SetVisible(Control c, bool visible) override {
    Time(3, kVisible, [&] { real_.SetVisible(c, visible); });
  }
  void Move(Control c, float left, float top) override {
    Time(3, kMove, [&] { real_.Move(c, left, top); });
  }
  void MoveTop(Control c, float top) override {
    Time(3, kMove, [&] { real_.MoveTop(c, top); });
  }
  void SetGeometry(Control c, float left, float top, float width, float height) override {
    Time(3, kMove, [&] { real_.SetGeometry(c, left, top, width, height); });
  }
  void ShowSelected(Control option) override { real_.ShowSelected(option); }
  // The surfaces paint the primitives a frame drew when they are next shown.
  void PaintQueued() {
    Time(0, kPaintQueued, [&] { real_.Frm().PaintQueued(); });
    Time(1, kPaintQueued, [&] { real_.Pct().PaintQueued(); });
    Time(2, kPaintQueued, [&] { real_.PcC().PaintQueued(); });
  }
  void RequestClose() override {}
  void PumpEvents(bool) override {}

  template <typename F>
  void Time(int where, Call call, F f) {
    const auto t0 = Clock::now();
    f();
    Tally& t = tallies[where][call];
    t.ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    ++t.calls;
  }

 private:
  class TimedSurface : public Surface {
   public:
    TimedSurface(TimedWindow& w, Surface& real, int where) : w_(w), real_(real), where_(where) {}
    const std::string& Name() const override { return real_.Name(); }
    void Clear() override {
      w_.Time(where_, kClear, [&] { real_.Clear(); });
    }
    void Line(float x1, float y1, float x2, float y2, Rgb c) override {
      w_.Time(where_, kLine, [&] { real_.Line(x1, y1, x2, y2, c); });
    }
    void Rect(float x1, float y1, float x2, float y2, Rgb c, bool filled) override {
      w_.Time(where_, filled ? kFilledRect : kRect, [&] { real_.Rect(x1, y1, x2, y2, c, filled); });
    }
    void Circle(float cx, float cy, float r, Rgb c) override {
      w_.Time(where_, kCircle, [&] { real_.Circle(cx, cy, r, c); });
    }
    void Arc(float cx, float cy, float r, float a, float b, Rgb c) override {
      w_.Time(where_, kArc, [&] { real_.Arc(cx, cy, r, a, b, c); });
    }
    bool RestoreSnapshot(const std::string& key) override {
      bool restored = false;
      w_.Time(where_, kRestore, [&] { restored = real_.RestoreSnapshot(key); });
      return restored;
    }
    void SaveSnapshot(const std::string& key) override {
      w_.Time(where_, kSave, [&] { real_.SaveSnapshot(key); });
    }

   private:
    TimedWindow& w_;
    Surface& real_;
    int where_;
  };

  MainWindow& real_;
  TimedSurface frm_, pct_, pcc_;
};

// The cold frames' time per kind of call, each frame drawn after 9 ms of busy waiting as in the
// frame cost's row, its repaints shown outside the timing.
int CommandPrimitives() {
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  TimedWindow timed(w);
  Simulator sim(timed);
  sim.st = w.Sim().st;
  sim.st.Running = true;
  LatchCounters counters;
  constexpr int kFrames = 1500;
  double total = 0;
  for (int i = 0; i < kFrames; ++i) {
    const auto pauseEnd = Clock::now() + std::chrono::milliseconds(9);
    while (Clock::now() < pauseEnd) {
    }
    const auto t0 = Clock::now();
    DrawFrame(sim, counters);
    timed.PaintQueued();
    total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    QCoreApplication::processEvents();
  }
  const char* where[] = {"Frm", "Pct", "PcC", "controls"};
  std::printf("frame %.4f ms in all\n", total / kFrames);
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < TimedWindow::kCalls; ++c) {
      const TimedWindow::Tally& t = timed.tallies[s][c];
      if (t.calls == 0) continue;
      std::printf("%-9s %-28s calls/frame=%7.2f us/frame=%8.2f us/call=%7.3f\n", where[s],
                  TimedWindow::kNames[c], static_cast<double>(t.calls) / kFrames,
                  1000 * t.ms / kFrames, 1000 * t.ms / static_cast<double>(t.calls));
    }
  return 0;
}

// The pictures to compare before and after a change to drawing or repainting: the screen's copy
// of the window (what the display server holds) and the window rendered afresh, after start-up
// and after exactly 400 frames drawn and shown back to back, at the zoom QUINDARA_BENCH_ZOOM.
// Writes DIR/start-screen.png, start-render.png, 400-screen.png and 400-render.png.
int CommandShots(const char* dir) {
  BackToBackWindow w;
  w.show();
  WaitForFirstPicture(w);
  if (const char* zoom = std::getenv("QUINDARA_BENCH_ZOOM")) w.SetZoom(std::atof(zoom));
  auto save = [&](const char* when) {
    ProcessFor(100);
    const QString prefix = QString::fromUtf8(dir) + '/' + QString::fromUtf8(when);
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(w.winId()).save(prefix + "-screen.png") &&
           w.grab().save(prefix + "-render.png");
  };
  if (!save("start")) return 1;
  LatchCounters counters;
  w.Sim().st.Running = true;
  for (int i = 0; i < 400; ++i) {
    DrawFrame(w.Sim(), counters);
    w.ShowFrame();
  }
  w.Sim().st.Running = false;
  if (!save("400")) return 1;
  std::printf("frames=%lld\n", static_cast<long long>(w.Sim().framesDrawn));
  return 0;
}

// slowMotion: the run in slow motion, each frame's wait that many ticks (run/slow_motion.h).
int CommandLive(bool busy, int slowMotion = 1) {
  std::unique_ptr<MainWindow> w =
      busy ? std::make_unique<BusyPumpWindow>() : std::make_unique<MainWindow>();
  w->show();
  WaitForFirstPicture(*w);
  Simulator& sim = w->Sim();
  SetSlowMotion(sim, slowMotion);
  constexpr int kWarmUpMs = 500;
  constexpr int kMeasureMs = 10000;
  double wall0 = 0, cpu0 = 0, wall1 = 0, cpu1 = 0;
  int64_t frames0 = 0, frames1 = 0;
  QTimer::singleShot(kWarmUpMs, [&] {
    wall0 = NowSeconds();
    cpu0 = CpuSeconds();
    frames0 = sim.framesDrawn;
  });
  QTimer::singleShot(kWarmUpMs + kMeasureMs, [&] {
    wall1 = NowSeconds();
    cpu1 = CpuSeconds();
    frames1 = sim.framesDrawn;
    BtStop_Click(sim);
  });
  // Go does not return until the run has ended.
  QTimer::singleShot(0, [&] { BtGo_Click(sim); });
  while (wall1 == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ProcessFor(100);
  const double wall = wall1 - wall0;
  std::printf("fps=%.3f cpu=%.4f rss=%.1f\n", static_cast<double>(frames1 - frames0) / wall,
              (cpu1 - cpu0) / wall, PeakRssMb());
  return 0;
}

// The window that notes the time of each frame it has drawn, when its wait for the next tick
// begins (the frame is shown then), while recording is on.
class FrameTimingWindow : public MainWindow {
 public:
  void PumpEvents(bool holdUserInput) override {
    if (Sim().framesDrawn != seen_) {
      seen_ = Sim().framesDrawn;
      if (recording) times.push_back(NowSeconds() * 1000);
    }
    MainWindow::PumpEvents(holdUserInput);
  }
  bool recording = false;
  std::vector<double> times;

 private:
  int64_t seen_ = -1;
};

// Go under the control of another program (`scripts/bench slow`, which holds this process in a
// slowed-down control group): after the first picture it prints "ready" and waits for a line on
// its input; then Go, a second of warm-up, "start", the given seconds, "end", and the time of
// every frame of those seconds in milliseconds ("frame_ms=t1,t2,...").
int CommandLiveFrames(double seconds) {
  FrameTimingWindow w;
  w.show();
  WaitForFirstPicture(w);
  std::printf("ready\n");
  std::fflush(stdout);
  char line[64];
  if (std::fgets(line, sizeof line, stdin) == nullptr) return 1;
  constexpr int kWarmUpMs = 1000;
  bool ended = false;
  QTimer::singleShot(kWarmUpMs, [&] {
    w.recording = true;
    std::printf("start\n");
    std::fflush(stdout);
  });
  QTimer::singleShot(kWarmUpMs + static_cast<int>(seconds * 1000), [&] {
    w.recording = false;
    std::printf("end\n");
    std::fflush(stdout);
    ended = true;
    BtStop_Click(w.Sim());
  });
  QTimer::singleShot(0, [&] { BtGo_Click(w.Sim()); });
  while (!ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::printf("frame_ms=");
  for (size_t i = 0; i < w.times.size(); ++i) std::printf(i == 0 ? "%.3f" : ",%.3f", w.times[i]);
  std::printf("\n");
  return 0;
}

// The toolkit's own floor on this machine: a bare window of the same size whose only change per
// frame is one label's text, on the same precise 10 ms timer and sleeping event loop.
int CommandLiveBare() {
  QWidget w;
  w.setFixedSize(MainWindow().size());
  QLabel label(&w);
  label.setGeometry(200, 16, 49, 25);
  w.show();
  ProcessFor(500);
  int64_t ticks = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout,
                   [&] { label.setText(QString::number(++ticks % 2000)); });
  timer.start(10);
  ProcessFor(500);
  const double wall0 = NowSeconds(), cpu0 = CpuSeconds();
  const int64_t ticks0 = ticks;
  ProcessFor(10000);
  const double wall = NowSeconds() - wall0;
  std::printf("fps=%.3f cpu=%.4f\n", static_cast<double>(ticks - ticks0) / wall,
              (CpuSeconds() - cpu0) / wall);
  return 0;
}

// Counts the paint events each widget receives, and the pixels they cover.
class PaintCounter : public QObject {
 public:
  struct Count {
    int64_t events = 0, rects = 0, pixels = 0;
  };
  std::map<std::string, Count> counts;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      Count& c = counts[object->objectName().toStdString() + " (" +
                        object->metaObject()->className() + ")"];
      ++c.events;
      c.rects += region.rectCount();
      for (const QRect& r : region) c.pixels += static_cast<int64_t>(r.width()) * r.height();
    }
    return false;
  }
};

// Which widgets repaint while animating, per frame: a diagnostic, not part of the table.
int CommandPaints() {
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  PaintCounter counter;
  Simulator& sim = w.Sim();
  int64_t frames0 = 0;
  QTimer::singleShot(500, [&] {
    frames0 = sim.framesDrawn;
    qApp->installEventFilter(&counter);
  });
  bool done = false;
  QTimer::singleShot(5500, [&] {
    qApp->removeEventFilter(&counter);
    done = true;
    BtStop_Click(sim);
  });
  QTimer::singleShot(0, [&] { BtGo_Click(sim); });
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double frames = static_cast<double>(sim.framesDrawn - frames0);
  ProcessFor(100);
  std::printf("frames=%.0f\n", frames);
  for (const auto& [name, c] : counter.counts)
    std::printf("%-40s events/frame=%6.3f rects/event=%6.2f pixels/frame=%9.1f\n", name.c_str(),
                static_cast<double>(c.events) / frames,
                static_cast<double>(c.rects) / static_cast<double>(c.events),
                static_cast<double>(c.pixels) / frames);
  return 0;
}

int CommandIdle() {
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  ProcessFor(1000);
  const double wall0 = NowSeconds(), cpu0 = CpuSeconds();
  ProcessFor(10000);
  const double wall = NowSeconds() - wall0;
  std::printf("cpu=%.4f\n", (CpuSeconds() - cpu0) / wall);
  return 0;
}

int CommandStartUp() {
  const char* t0 = std::getenv("QUINDARA_BENCH_T0");
  const double start = t0 != nullptr ? std::atof(t0) : NowSeconds();
  MainWindow w;
  w.show();
  WaitForFirstPicture(w);
  std::printf("ms=%.2f rss=%.1f\n", (NowSeconds() - start) * 1000, PeakRssMb());
  return 0;
}

// Runs this program again with a command and extra environment; returns its key=value line.
std::map<std::string, double> RunChild(const char* self, const std::string& command,
                                       const std::vector<std::string>& env) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  char t0[64];
  std::snprintf(t0, sizeof t0, "%.6f", NowSeconds());
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    close(pipeFds[1]);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    setenv("QUINDARA_BENCH_T0", t0, 1);
    execl(self, self, command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::map<std::string, double> values;
  size_t pos = 0;
  while (pos < out.size()) {
    const size_t eq = out.find('=', pos);
    if (eq == std::string::npos) break;
    size_t end = out.find_first_of(" \n", eq);
    if (end == std::string::npos) end = out.size();
    values[out.substr(pos, eq - pos)] = std::atof(out.substr(eq + 1, end - eq - 1).c_str());
    pos = end + 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || values.empty()) {
    std::fprintf(stderr, "%s failed: %s\n", command.c_str(), out.c_str());
    std::exit(1);
  }
  return values;
}

struct Stat {
  double median, min, max;
};

Stat Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {Median(v), v.front(), v.back()};
}

// A child's figure reported as prefix + "median", "min" and "max", times a factor.
Stat Reported(const std::map<std::string, double>& values, const std::string& prefix = "",
              double factor = 1) {
  return {values.at(prefix + "median") * factor, values.at(prefix + "min") * factor,
          values.at(prefix + "max") * factor};
}

void Row(const char* what, const Stat& s, const char* unit, int decimals) {
  std::printf("| %-46s | %10.*f | %10.*f | %10.*f | %-5s |\n", what, decimals, s.median, decimals,
              s.min, decimals, s.max, unit);
}

int CommandAll(const char* self, bool withLong) {
  const char* display = std::getenv("DISPLAY");
  const std::string live =
      display != nullptr && *display != '\0' ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen";
  const std::string offscreen = "QT_QPA_PLATFORM=offscreen";
  constexpr int kRuns = 3;

  std::fprintf(stderr, "frame cost...\n");
  const auto dpr1 = RunChild(self, "frame", {offscreen, "QT_SCALE_FACTOR=1"});
  const auto dpr2 = RunChild(self, "frame", {offscreen, "QT_SCALE_FACTOR=2"});

  std::vector<double> fps, cpu, busyCpu, ratio, bareCpu, bareRatio, frameCpu, idle, startUp, rss;
  for (int run = 0; run < kRuns; ++run) {
    std::fprintf(stderr, "live run %d of %d...\n", run + 1, kRuns);
    const auto ours = RunChild(self, "live", {live});
    const auto busy = RunChild(self, "live-busy", {live});
    fps.push_back(ours.at("fps"));
    cpu.push_back(100 * ours.at("cpu"));
    busyCpu.push_back(100 * busy.at("cpu"));
    ratio.push_back(ours.at("cpu") / busy.at("cpu"));
    const auto bare = RunChild(self, "live-bare", {live});
    bareCpu.push_back(100 * bare.at("cpu"));
    bareRatio.push_back(ours.at("cpu") / bare.at("cpu"));
    frameCpu.push_back(1000 * ours.at("cpu") / ours.at("fps"));
    rss.push_back(ours.at("rss"));
    idle.push_back(100 * RunChild(self, "idle", {live}).at("cpu"));
  }
  for (int run = 0; run < 5; ++run) startUp.push_back(RunChild(self, "startup", {live}).at("ms"));
  const auto backToBack = RunChild(self, "back-to-back", {live});
  // Slow motion: 10 s of frames at half and at a quarter of the rate, one run each.
  std::fprintf(stderr, "slow motion...\n");
  const double slowPeriods[] = {300.0 / RunChild(self, "live-slow2", {live}).at("fps"),
                                300.0 / RunChild(self, "live-slow4", {live}).at("fps")};

  std::vector<double> period;
  for (double f : fps) period.push_back(300.0 / f);
  std::printf("| %-46s | %10s | %10s | %10s | %-5s |\n", "measure", "median", "min", "max", "unit");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(12, '-').c_str(),
              std::string(12, '-').c_str(), std::string(12, '-').c_str(),
              std::string(7, '-').c_str());
  Row("frame cost, device pixel ratio 1", Reported(dpr1), "ms", 4);
  Row("frame cost, device pixel ratio 2", Reported(dpr2), "ms", 4);
  Row("frame cost after 9 ms of busy waiting, ratio 1", Reported(dpr1, "paused_"), "ms", 4);
  Row("share of the 10 ms budget, ratio 1", Reported(dpr1, "", 10), "%", 2);
  Row("share of the 10 ms budget, ratio 2", Reported(dpr2, "", 10), "%", 2);
  Row("frames per second while animating", Summarise(fps), "1/s", 2);
  Row("revolution period (300 frames)", Summarise(period), "s", 3);
  Row("revolution period, slow motion 1/2 (6 s)", Summarise({slowPeriods[0]}), "s", 3);
  Row("revolution period, slow motion 1/4 (12 s)", Summarise({slowPeriods[1]}), "s", 3);
  Row("CPU while animating", Summarise(cpu), "%", 2);
  Row("CPU while animating, busy pump", Summarise(busyCpu), "%", 2);
  Row("CPU ratio ours / busy pump", Summarise(ratio), "", 4);
  Row("CPU of a bare window changing one label", Summarise(bareCpu), "%", 2);
  Row("CPU ratio ours / bare window", Summarise(bareRatio), "", 3);
  Row("CPU time per frame while animating", Summarise(frameCpu), "ms", 4);
  Row("CPU time per frame, frames back to back", Reported(backToBack), "ms", 4);
  Row("CPU while idle (stopped)", Summarise(idle), "%", 2);
  Row("start-up to the first complete picture", Summarise(startUp), "ms", 1);
  Row("peak resident memory", Summarise(rss), "MB", 1);
  if (withLong) {
    // A window of 1000 frames lasts a fifth of a second, short enough for a busy neighbour on
    // the machine to move it: the hour is run three times, each in a fresh process.
    std::vector<double> first, last, growth, aged, fresh, agedGrowth;
    for (int run = 0; run < kRuns; ++run) {
      std::fprintf(stderr, "an hour of frames, run %d of %d (after %d frames of warm-up)...\n",
                   run + 1, kRuns, kLongWarmUpFrames);
      const auto longRun = RunChild(self, "long", {offscreen, "QT_SCALE_FACTOR=1"});
      first.push_back(longRun.at("first"));
      last.push_back(longRun.at("last"));
      growth.push_back(longRun.at("last") / longRun.at("first"));
      aged.push_back(longRun.at("aged"));
      fresh.push_back(longRun.at("fresh"));
      agedGrowth.push_back(longRun.at("aged") / longRun.at("fresh"));
    }
    Row("frame cost, first 1000 frames of the hour", Summarise(first), "ms", 4);
    Row("frame cost, frames 360000-361000 of the hour", Summarise(last), "ms", 4);
    Row("frame cost after the hour / at its start", Summarise(growth), "", 3);
    Row("side by side: after the hour", Summarise(aged), "ms", 4);
    Row("side by side: a fresh window", Summarise(fresh), "ms", 4);
    Row("side by side: after the hour / fresh", Summarise(agedGrowth), "", 3);
  }
  std::printf("live figures on %s\n", live.c_str() + std::strlen("QT_QPA_PLATFORM="));
  return 0;
}

}  // namespace
}  // namespace quindara

int main(int argc, char** argv) {
  using namespace quindara;
  const std::string command = argc > 1 ? argv[1] : "all";
  if (command == "all" || command == "quick") return CommandAll(argv[0], command == "all");
  ConfigurePlatform();
  QApplication app(argc, argv);
  if (command == "frame") return CommandFrame();
  if (command == "long") return CommandLong();
  if (command == "live") return CommandLive(false);
  if (command == "live-busy") return CommandLive(true);
  if (command == "live-bare") return CommandLiveBare();
  if (command == "live-slow2") return CommandLive(false, 2);
  if (command == "live-slow4") return CommandLive(false, 4);
  if (command == "live-frames" && argc > 2) return CommandLiveFrames(std::atof(argv[2]));
  if (command == "idle") return CommandIdle();
  if (command == "paints") return CommandPaints();
  if (command == "back-to-back") return CommandBackToBack();
  if (command == "startup") return CommandStartUp();
  if (command == "primitives") return CommandPrimitives();
  if (command == "shots" && argc > 2) return CommandShots(argv[2]);
  std::fprintf(stderr,
               "usage: quindara_bench "
               "[all|quick|frame|long|live|live-busy|live-bare|live-slow2|live-slow4|"
               "live-frames SECONDS|idle|startup|paints|back-to-back|shots DIR]\n");
  return 2;
}
