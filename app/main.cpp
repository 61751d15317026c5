// velarn: the read-aloud window. Process start, the created handler, the message loop.
#include <SDL.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "app/BackgroundControls.h"
#include "app/CacheUse.h"
#include "app/Display.h"
#include "app/EndSignals.h"
#include "app/ReadingWorkers.h"
#include "base/ProgramDirectory.h"
#include "app/Shutdown.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "base/Waits.h"
#include "engine/EngineFiles.h"
#include "engine/LoadedEngine.h"
#include "engine/PrepareEngine.h"
#include "reading/Session.h"
#include "reading/BrowseButton.h"
#include "reading/SaveButton.h"
#include "reading/PlayControl.h"
#include "reading/ReaderContext.h"
#include "reading/ReaderState.h"
#include "sound/SdlSoundOutput.h"
#include "resources/CarriedEngine.h"
#include "ui/qt/ClipboardWatch.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtEventPump.h"
#include "ui/qt/QtView.h"
#include "ui/qt/StallMonitor.h"

namespace {

constexpr const char* kUsage =
    "Usage: velarn [--help]\n"
    "Reads aloud every text copied on the desktop, in a window of its own.\n"
    "\n"
    "  Ctrl+Alt+S   play or stop reading, whichever program has the focus\n"
    "               (another key: VELARN_SHORTCUT=\"Super+F9\" velarn)\n"
    "\n"
    "The tray menu switches the reading of copies off and on (\"朗读复制的文字\").\n"
    "Copies that a password manager marks as secret are never read.\n"
    "A second start shows the running window instead.\n";

bool AskedForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velarn;
  if (AskedForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  ChooseDisplayPlatform();
  if (const std::optional<std::string> problem = DisplayProblem()) {
    std::fprintf(stderr, "velarn: %s\n", problem->c_str());
    return 2;
  }
  // WORKAROUND: SDL turns SIGTERM and SIGINT into events of its own, which nobody here reads:
  // the program would not end on `kill`. Our own handlers below take them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  // Process start: relative paths resolve in the program's directory.
  const std::string program_directory = ProgramDirectory();
  if (!program_directory.empty()) (void)::chdir(program_directory.c_str());

  QApplication app(argc, argv);

  // One program per user and display: a later start shows the first one's window and goes.
  const std::optional<std::string> engine_directory = EngineDirectory();
  std::optional<InstanceLock> instance;
  std::optional<InstancePlaces> places;
  if (engine_directory) {
    const char* display = std::getenv("DISPLAY");
    places = PlacesFor(display != nullptr ? display : "", *engine_directory);
    bool lock_failed = false;
    instance = InstanceLock::TryTake(places->lock_path, &lock_failed);
    if (!instance && !lock_failed) {
      // The first one may still be starting (the engine's server probes take up to 12 s).
      if (AskRunningInstanceToShow(places->socket_path, std::chrono::seconds(20))) return 0;
      std::fprintf(stderr, "velarn: Velarn already runs on this display but does not answer\n");
      return 1;
    }
  }
  std::optional<CacheUse> cache_use;
  if (engine_directory) cache_use = CacheUse::Begin(program_directory, *engine_directory);
  const auto cache_is_ours = [&cache_use] { return cache_use && cache_use->TakeAlone(); };

  ReaderState state;  // the empty clip queues among it
  Waits waits(state);
  QtEventPump pump;
  waits.AttachWindowThread(pump);
  QtDialogs dialogs;
  SdlSoundOutput sound;
  LoadedEngine engine(ReportAndExit(dialogs));
  EngineSession session;
  ReaderContext context{state, waits, sound, engine, dialogs, session};

  std::optional<BackgroundControls> background;  // the tray icon and the global shortcut
  // Every planned end: the close request, an end signal, the tray's 退出, the session's end.
  const auto end_program = [&] {
    MarkEndStarted();
    if (background) background->ReleaseShortcut();
    RunShutdownSequence(cache_is_ours());
  };
  // An exit the toolkit chooses (the X server gone) removes the cache all the same.
  RemoveCacheOnUnplannedExit(cache_is_ours);

  MainWindow window;  // hidden and centred
  WindowHandlers handlers;
  handlers.speed_changed = [&context] { OnSpeedBoxChanged(context); };
  handlers.voice_selected = [&context] { OnVoiceSelected(context); };
  handlers.browse_clicked = [&context] { OnBrowseButtonClicked(context); };
  handlers.save_clicked = [&context] { OnSaveButtonClicked(context); };
  handlers.close_requested = end_program;
  QtView view(context, window, handlers);
  // Load tests and benchmarks only: where to note the window thread's stalls.
  std::optional<StallMonitor> stalls;
  if (const char* stall_log = std::getenv("VELARN_STALL_LOG")) stalls.emplace(stall_log);
  // The window destroyed without a close request (the session ends) takes the same way out.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, end_program);

  // SIGTERM, SIGINT and SIGHUP: the handler only wakes this thread, which ends as a close does.
  std::optional<QSocketNotifier> end_signals;
  if (const int fd = InstallEndSignals(); fd >= 0) {
    end_signals.emplace(fd, QSocketNotifier::Read);
    QObject::connect(&*end_signals, &QSocketNotifier::activated, [fd, &end_program] {
      TakeEndSignal(fd);
      end_program();
    });
  }

  bool started = false;
  const auto show_window = [&] {
    if (!started) return;  // it shows itself once the engine is ready
    window.showNormal();
    window.raise();
    window.activateWindow();
  };
  std::optional<ShowRequests> show_requests;
  if (instance) show_requests.emplace(places->socket_path, show_window);
  // The PlayButton's action from outside the window: not while the button is disabled.
  const auto play_stop = [&] {
    if (started && state.Read([](const SharedFields& f) { return f.play_enabled; })) {
      TogglePlay(context);
    }
  };

  std::optional<ClipboardWatch> clipboard;
  ReadingWorkers workers;
  EngineStartup startup{dialogs, engine, {CarriedMscDll(), CarriedSpeexDll()}, program_directory};
  const CreatedHandlerSteps steps{
      .watch_clipboard = [&] { clipboard.emplace(context); },
      .select_first_voice = [&] { state.SetVoiceIndex(0); },
      .prepare_engine = [&] { return PrepareEngine(startup); },
      .show_window = [&] { window.show(); },
      .start_player = [&] { workers.StartPlayer(context); },
      .start_synth = [&] { workers.StartSynth(context); },
  };
  if (!RunCreatedHandler(steps)) {
    // The user has seen why. Not a return from main: the exit hook above reads main's locals.
    if (cache_is_ours()) RemoveEngineCache(program_directory + "/" + std::string(EngineCacheDirName()));
    EndOwnProcess(1);
  }
  started = true;

  background.emplace(*clipboard, TrayActions{play_stop, show_window, end_program});
  app.exec();
  end_program();  // the loop ends only through aboutToQuit, which has ended the process already
  return 0;
}
