#include "ui/ProcessLauncher.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/ChildProgram.h"

namespace velmora {

namespace {

constexpr std::chrono::milliseconds kPollInterval{100};

}  // namespace

WatchingProcessLauncher::WatchingProcessLauncher(std::chrono::milliseconds handOver,
                                                 QObject* parent)
    : QObject(parent), handOver_(handOver), poll_(new QTimer(this)) {
  poll_->setInterval(kPollInterval);
  connect(poll_, &QTimer::timeout, this, &WatchingProcessLauncher::Check);
}

WatchingProcessLauncher::~WatchingProcessLauncher() {
  for (const std::unique_ptr<Watch>& watch : watches_) delete watch->ended;
}

bool WatchingProcessLauncher::Start(const std::string& program,
                                    const std::vector<std::string>& arguments, Failure failed) {
  std::unique_ptr<ChildProgram> started = ChildProgram::Start(program, arguments);
  if (!started) return false;
  auto watch = std::make_unique<Watch>();
  watch->started.start();
  watch->failed = std::move(failed);
  if (const int descriptor = started->EndDescriptor(); descriptor >= 0) {
    QSocketNotifier* ended = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    // Checked from the event loop afterwards, never while the notifier is being emitted: the
    // check deletes it.
    connect(ended, &QSocketNotifier::activated, this, [this, ended] {
      ended->setEnabled(false);
      QMetaObject::invokeMethod(this, &WatchingProcessLauncher::Check, Qt::QueuedConnection);
    });
    watch->ended = ended;
  } else {
    poll_->start();
  }
  watch->program = std::move(started);
  watches_.push_back(std::move(watch));
  return true;
}

void WatchingProcessLauncher::Check() {
  // Reported once the list is settled: a report may open a box, whose own event loop may come
  // back here.
  std::vector<Failure> failures;
  std::erase_if(watches_, [&](const std::unique_ptr<Watch>& watch) {
    const ChildProgram::State state = watch->program->Poll();
    if (state == ChildProgram::State::kRunning) {
      if (watch->ended) watch->ended->setEnabled(true);  // woken early: watch on
      return false;
    }
    if (state == ChildProgram::State::kFailed && watch->started.elapsed() < handOver_.count() &&
        watch->failed)
      failures.push_back(std::move(watch->failed));
    delete watch->ended;  // before the program's watch closes its descriptor
    return true;
  });
  if (std::none_of(watches_.begin(), watches_.end(),
                   [](const std::unique_ptr<Watch>& watch) { return !watch->ended; }))
    poll_->stop();
  for (Failure& failed : failures) failed();
}

}  // namespace velmora
