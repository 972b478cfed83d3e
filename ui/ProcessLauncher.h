#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/ProgramLauncher.h"

class QSocketNotifier;
class QTimer;

namespace velmora {

class ChildProgram;

// How long a started browser command has to take an address over. One that ends with an error
// within this time did not open it; one still running then has taken it over (xdg-open hands
// it to the browser and ends; a browser started directly runs on), whatever comes later.
inline constexpr std::chrono::milliseconds kHandOverTime{10000};

// Starts programs directly (no shell) and watches them from the event loop, never waiting for
// one: a program that ends with an error within the hand-over time is reported through its
// Failure. The programs run on when the launcher goes. Linux only: on Windows nothing starts
// (addresses go through the shell's handler there).
class WatchingProcessLauncher final : public QObject, public ProgramLauncher {
 public:
  explicit WatchingProcessLauncher(std::chrono::milliseconds handOver = kHandOverTime,
                                   QObject* parent = nullptr);
  ~WatchingProcessLauncher() override;

  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             Failure failed) override;

  // How many started programs have not been seen to end yet. A program's failure has been
  // reported by the time it no longer counts here.
  int Running() const { return static_cast<int>(watches_.size()); }

 private:
  struct Watch {
    std::unique_ptr<ChildProgram> program;
    Failure failed;
    QElapsedTimer started;
    QSocketNotifier* ended = nullptr;  // none where the system offers no descriptor for it
  };

  // Collects the programs that have ended and reports those that failed in time.
  void Check();

  std::chrono::milliseconds handOver_;
  std::vector<std::unique_ptr<Watch>> watches_;
  // Asks after the programs that have no descriptor for their end.
  QTimer* poll_;
};

}  // namespace velmora
