/*
 * Makes a clip's samples on a worker thread or on the thread that needs them now, with one maker
 * at a time. An atomic state goes from idle, perhaps through queued, to making and ready, and
 * whoever wins claim() runs the make function. Dropping a queued clip or releasing a ready one
 * leads back to idle, from where it can be asked for again.
 */
#include "platform/audio/clip_making.hpp"

#include <algorithm>

namespace tt {

bool ClipData::ready() const { return !making || making->ready(); }

ClipMaking::ClipMaking(ClipData& clip, Make make, std::weak_ptr<ClipWorkers> workers)
    : clip_(clip), make_(std::move(make)), workers_(std::move(workers)) {}

bool ClipMaking::claim() {
  int s = state_.load(std::memory_order_acquire);
  // A failed exchange reloads s, so the loop ends with this thread as the maker or with the clip
  // being made or ready.
  while (s == kIdle || s == kQueued)
    if (state_.compare_exchange_weak(s, kMaking, std::memory_order_acq_rel)) return true;
  return false;
}

void ClipMaking::makeClaimed() {
  std::vector<std::int16_t> samples = make_();
  {
    // Samples are in place before kReady is published. The mutex keeps the notification from
    // falling between a waiter's test in await() and its sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    clip_.samples = std::move(samples);
    state_.store(kReady, std::memory_order_release);
  }
  madeCv_.notify_all();
}

void ClipMaking::request(const AudioClip& self, bool urgent) {
  int s = state_.load(std::memory_order_acquire);
  if (s == kIdle && !state_.compare_exchange_strong(s, kQueued, std::memory_order_acq_rel)) return;
  // An urgent request for a queued clip adds a second entry at the front; the older one does
  // nothing if it finds the clip being made or ready.
  if (s != kIdle && !(s == kQueued && urgent)) return;  // on its way already
  if (auto w = workers_.lock()) {
    w->push(self, urgent);
  } else {
    unqueue();  // nobody to make it: the next await will
  }
}

void ClipMaking::await() {
  if (ready()) return;
  if (claim()) {
    makeClaimed();
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  madeCv_.wait(lock, [this] { return ready(); });
}

void ClipMaking::unqueue() {
  int queued = kQueued;
  state_.compare_exchange_strong(queued, kIdle, std::memory_order_acq_rel);
}

void ClipMaking::makeIfUnclaimed() {
  if (claim()) makeClaimed();
}

bool ClipMaking::release() {
  if (!ready() || uses() > 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  state_.store(kIdle, std::memory_order_release);
  // Swapping with an empty vector gives the memory back, which clear() would not.
  std::vector<std::int16_t>().swap(clip_.samples);
  return true;
}

ClipWorkers::ClipWorkers(int threads) : threads_(std::max(1, threads)) {}

ClipWorkers::~ClipWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& t : pool_) t.join();
}

int ClipWorkers::defaultThreads() {
  unsigned n = std::thread::hardware_concurrency();
  // Eight cores give 3 threads, two give 1, and an unknown count of 0 also gives 1.
  return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 3u));
}

void ClipWorkers::push(AudioClip clip, bool urgent) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    if (urgent)
      queue_.push_front(std::move(clip));
    else
      queue_.push_back(std::move(clip));
    if (pool_.empty())
      for (int i = 0; i < threads_; ++i) pool_.emplace_back([this] { run(); });
  }
  wake_.notify_one();
}

void ClipWorkers::dropQueued() {
  std::deque<AudioClip> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(queue_);
  }
  // Dropped clips go back to waiting for whoever needs them first.
  for (auto& c : dropped)
    if (c->making) c->making->unqueue();
}

void ClipWorkers::run() {
  for (;;) {
    AudioClip clip;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      clip = std::move(queue_.front());
      queue_.pop_front();
    }
    clip->making->makeIfUnclaimed();
  }
}

void requestSamples(const AudioClip& clip, bool urgent) {
  if (clip && clip->making) clip->making->request(clip, urgent);
}

void awaitSamples(const AudioClip& clip) {
  if (clip && clip->making) clip->making->await();
}

}  // namespace tt
